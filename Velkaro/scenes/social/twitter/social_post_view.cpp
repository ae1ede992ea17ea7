/*
 * Builds the parts of one post and places them by hand, without constraints. framesFor is the
 * single source of geometry: sizeThatFits takes its height from it and layoutSubviews its frames,
 * so the measured and the drawn row agree as long as both go through it. The result depends on the
 * width, on the labels' text and on which parts are hidden, so a row has to be filled in before it
 * is measured. The action icons are created empty in setUp and get their pictures later, through
 * showActionPictures.
 */
#include "Velkaro/scenes/social/twitter/social_post_view.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/font.h"

#include <algorithm>
#include <utility>

namespace velkaro {

namespace {

// The text column starts at 16 + 48 + 10 = 74: the left edge, the avatar and the gap beside it.
constexpr double margin = 12, textLeft = 16 + SocialPostView::avatarSize + 10, lineGap = 4, countsHeight = 20;
constexpr double mediaAspect = 0.5625, actionSide = 18, actionGap = 4;
const ui::Color secondaryText(83 / 255.0, 100 / 255.0, 113 / 255.0, 1);

std::shared_ptr<ui::Label> makeLabel(double size, ui::FontWeight weight, const ui::Color& color) {
    auto label = ui::make<ui::Label>();
    label->setFont(ui::Font::systemFont(size, weight));
    label->setTextColor(color);
    return label;
}

}  // namespace

void SocialPostView::setUp() {
    ui::View::setUp();
    iconView = ui::make<ui::ImageView>();
    iconView->setContentMode(ui::ContentMode::ScaleAspectFill);
    iconView->setClipsToBounds(true);
    iconView->setBackgroundColor(ui::Color::white(0.9));
    userNameLabel = makeLabel(15, ui::FontWeight::Bold, ui::Color::black());
    screenNameLabel = makeLabel(15, ui::FontWeight::Regular, secondaryText);
    replyLabelRow = ui::make<ui::View>();
    replyLabel = makeLabel(13, ui::FontWeight::Regular, secondaryText);
    replyLabelRow->addSubview(replyLabel);
    contentLabel = makeLabel(15, ui::FontWeight::Regular, ui::Color::black());
    // Zero sets no limit on the number of lines, so the height measured in framesFor grows with
    // the text.
    contentLabel->setNumberOfLines(0);
    contentImageView = ui::make<ui::ImageView>();
    contentImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    contentImageView->setClipsToBounds(true);
    contentImageView->layer()->setCornerRadius(mediaCornerRadius);
    replyCount = makeLabel(13, ui::FontWeight::Regular, secondaryText);
    retweetCount = makeLabel(13, ui::FontWeight::Regular, secondaryText);
    favoriteCount = makeLabel(13, ui::FontWeight::Regular, secondaryText);
    for (const std::shared_ptr<ui::View>& part :
         std::initializer_list<std::shared_ptr<ui::View>>{iconView, userNameLabel, screenNameLabel, replyLabelRow, contentLabel,
                                                          contentImageView, replyCount, retweetCount, favoriteCount}) {
        addSubview(part);
    }
    for (std::size_t action = 0; action < actionIcons.size(); ++action) {
        actionIcons[action] = ui::make<ui::ImageView>();
        actionIcons[action]->setContentMode(ui::ContentMode::ScaleAspectFit);
        addSubview(actionIcons[action]);
    }
}

// exchange hands back the old flag, so only the first call sets the images. A reused row that has
// been calibrated since would otherwise be given the raw pictures again.
void SocialPostView::showActionPictures(const ScreenLook& look) {
    if (std::exchange(showsActionPictures_, true)) return;
    for (std::size_t action = 0; action < actionIcons.size(); ++action) actionIcons[action]->setImage(look.rawPicture(actionPictures[action]));
}

// Works down the text column with y as the running top edge, each part adding its height and a
// gap. At a width of 390 the column is 390 - 74 - 16 = 300 wide; a width too small for it gives 0
// rather than a negative size.
SocialPostView::Frames SocialPostView::framesFor(double width) const {
    Frames frames;
    const double textWidth = std::max(0.0, width - textLeft - 16);
    frames.icon = {16, margin, avatarSize, avatarSize};
    double y = margin;
    const double nameHeight = userNameLabel->sizeThatFits({textWidth, 1e6}).height;
    // A hidden name takes no width, so the handle moves to the left edge of the column. The line
    // keeps its height, which is measured either way.
    const double nameWidth = userNameLabel->isHidden() ? 0 : std::min(textWidth, userNameLabel->sizeThatFits({textWidth, 1e6}).width);
    frames.userName = {textLeft, y, nameWidth, nameHeight};
    const double handleLeft = textLeft + nameWidth + (nameWidth > 0 ? 4 : 0);
    // A name that fills the column leaves the handle a width of 0, as the 4 point gap would
    // otherwise make it -4.
    frames.screenName = {handleLeft, y, std::max(0.0, textLeft + textWidth - handleLeft), nameHeight};
    y += nameHeight + lineGap;
    if (!replyLabelRow->isHidden()) {
        const double replyHeight = replyLabel->sizeThatFits({textWidth, 1e6}).height;
        frames.replyRow = {textLeft, y, textWidth, replyHeight};
        y += replyHeight + lineGap;
    }
    const double contentHeight = contentLabel->sizeThatFits({textWidth, 1e6}).height;
    frames.content = {textLeft, y, textWidth, contentHeight};
    y += contentHeight + lineGap;
    if (!contentImageView->isHidden()) {
        const ui::Size picture = contentImageView->image().size();
        // An image without a width would divide by zero, so it falls back to mediaAspect: 300 *
        // 0.5625 = 168.75 high.
        const double aspect = picture.width > 0 ? picture.height / picture.width : mediaAspect;
        // A tall picture is capped at 1.25 times the column's width, 375 for 300, and the image
        // view's aspect fill crops the rest. A 40 by 30 picture stays under the cap at 225.
        const double mediaHeight = std::min(textWidth * aspect, textWidth * 1.25);
        frames.media = {textLeft, y + 4, textWidth, mediaHeight};
        // The 8 points are the 4 above the picture, already in its frame, and 4 below it.
        y += mediaHeight + 8;
    }
    frames.counts = {textLeft, y, textWidth, countsHeight};
    y += countsHeight + margin;
    // A short post is still high enough for the avatar with a margin above and below: 12 * 2 + 48
    // = 72.
    frames.height = std::max(y, margin * 2 + avatarSize);
    return frames;
}

ui::Size SocialPostView::sizeThatFits(ui::Size size) const { return {size.width, framesFor(size.width).height}; }

void SocialPostView::layoutSubviews() {
    ui::View::layoutSubviews();
    const Frames frames = framesFor(bounds().size.width);
    iconView->setFrame(frames.icon);
    // Half of the avatar's width makes it a circle, since its frame is square.
    iconView->layer()->setCornerRadius(frames.icon.size.width / 2);
    userNameLabel->setFrame(frames.userName);
    screenNameLabel->setFrame(frames.screenName);
    replyLabelRow->setFrame(frames.replyRow);
    replyLabel->setFrame({0, 0, frames.replyRow.size.width, frames.replyRow.size.height});
    contentLabel->setFrame(frames.content);
    contentImageView->setFrame(frames.media);
    // Reply, repost and like, each its count after its icon, and share alone in the last quarter.
    const ui::Rect row = frames.counts;
    // In a column 300 wide each action gets 75 points, which puts the icons at 74, 149, 224 and
    // 299. A count starts 18 + 4 = 22 after its icon and has 53 left.
    const double quarter = row.size.width / double(actionIcons.size());
    const std::shared_ptr<ui::Label> counts[] = {replyCount, retweetCount, favoriteCount};
    for (std::size_t action = 0; action < actionIcons.size(); ++action) {
        const double left = row.origin.x + quarter * double(action);
        actionIcons[action]->setFrame({left, row.midY() - actionSide / 2, actionSide, actionSide});
        if (action >= std::size(counts)) continue;
        const double countLeft = actionSide + actionGap;
        counts[action]->setFrame({left + countLeft, row.origin.y, std::max(0.0, quarter - countLeft), row.size.height});
    }
}

}  // namespace velkaro
