/*
 * Builds, fills and lays out a feed row in either icon set, with isV2 deciding pictures, fonts and
 * sizes. Setup makes the views, configure fills them from a post, and layoutFor both measures and
 * places them. A tap on the heart flips the flag in the shared post and refreshes the likes from
 * it. The media goes through two virtual methods, so a subclass can put something else in place of
 * the picture.
 */
#include "Velkaro/scenes/social/instagram/instagram_home_table_view_cell.h"

#include "Velkaro/scenes/social/instagram/instagram_post_texts.h"
#include "Velkaro/uikit/image_zoom_overlay.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/font.h"

#include <algorithm>

namespace velkaro {

namespace {

using namespace instagram_cells;

constexpr double margin = 12, headerHeight = 58, iconRowHeight = 48, lineGap = 4, likedThumbnailSize = 20;
// Base sizes in points, to which configure adds the post's extraSize.
constexpr double nameSize = 14, captionSize = 15, smallSize = 14, dateSize = 12;
const ui::Color greyText = ui::Color::white(0.6);

// Zero lines lets the text wrap without limit, and layoutFor then makes the row as tall as the
// text needs.
std::shared_ptr<ui::Label> makeLabel() {
    auto label = ui::make<ui::Label>();
    label->setNumberOfLines(0);
    return label;
}

// With v2 set, "instagram_icon_send" becomes "instagram_icon_send_v2"; without it the name stays
// as it is.
QString suffixed(const QString& name, bool v2) { return v2 ? name + QStringLiteral("_v2") : name; }

}  // namespace

// Has to run once before configure, which uses the views unchecked. A subclass that places its own
// media relative to postImageView must call this first.
void InstagramHomeTableViewCell::setUp() {
    InstagramPostCell::setUp();
    profileImageView = ui::make<ui::ImageView>();
    profileImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    profileImageView->setClipsToBounds(true);
    postImageView = ui::make<ui::ImageView>();
    postImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    likeImageView = ui::make<ui::ImageView>();
    commentImageView = ui::make<ui::ImageView>();
    shareImageView = ui::make<ui::ImageView>();
    bookmarkImageView = ui::make<ui::ImageView>();
    nameLabel = makeLabel();
    locationLabel = makeLabel();
    likeCountLabel = makeLabel();
    likedThumbnailsView = ui::make<ui::ImageView>();
    likedThumbnailsView->setContentMode(ui::ContentMode::ScaleAspectFill);
    likedThumbnailsView->setClipsToBounds(true);
    // Half of the fixed side, which makes the thumbnail a circle.
    likedThumbnailsView->layer()->setCornerRadius(likedThumbnailSize / 2);
    commentCountLabel = makeLabel();
    dateLabel = makeLabel();
    locationDisclosureImageView = ui::make<ui::ImageView>();
    captionView = ui::make<NantesLabel>();
    captionView->setNumberOfLines(0);
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             profileImageView, nameLabel, locationLabel, locationDisclosureImageView, postImageView, likeImageView, commentImageView, shareImageView,
             bookmarkImageView, likedThumbnailsView, likeCountLabel, captionView, commentCountLabel, dateLabel}) {
        contentView()->addSubview(part);
    }
    const auto heartTap = std::make_shared<ui::TapGestureRecognizer>();
    // Both gesture actions hold the cell weakly. The cell owns the views and through them the
    // recognizers, so a strong pointer would form a cycle and the row would never be freed.
    const std::weak_ptr weak = std::static_pointer_cast<InstagramHomeTableViewCell>(shared_from_this());
    heartTap->addAction(foundation::guard(weak, [](InstagramHomeTableViewCell& cell, ui::GestureRecognizer&) { cell.toggleLike(); }));
    likeImageView->setUserInteractionEnabled(true);
    likeImageView->addGestureRecognizer(heartTap);
    // A pinch lifts the picture over the whole screen while the feed still scrolls.
    const auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    pinch->addAction(foundation::guard(weak, [](InstagramHomeTableViewCell& cell, ui::GestureRecognizer& recognizer) {
        // The overlay is one shared object, so the picture view to lift is passed along with each
        // change of the gesture.
        ImageZoomOverlay::shared().gestureStateChanged(recognizer, cell.postImageView);
    }));
    postImageView->setUserInteractionEnabled(true);
    postImageView->addGestureRecognizer(pinch);
}

// Stores the post and look even when the post is null, which turns later taps on the heart into
// no-ops; the views then keep their earlier content. For a real post, all texts and pictures are
// set before the layout is asked for, since the row's height depends on them.
void InstagramHomeTableViewCell::configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) {
    post_ = post;
    look_ = look;
    if (!post) return;
    const InstagramData& data = post->data;
    const double extra = post->extraSize;
    // The sizes come from the fixed base sizes, so configuring a row again never grows its text.
    nameLabel->setFont(ui::Font::systemFont(nameSize + extra, ui::FontWeight::Semibold));
    locationLabel->setFont(ui::Font::systemFont(dateSize + extra, ui::FontWeight::Regular));
    // The newer set writes its likes line bold at the caption's size.
    likeCountLabel->setFont(isV2 ? ui::Font::systemFont(captionSize + extra, ui::FontWeight::Bold)
                                 : ui::Font::systemFont(smallSize + extra, ui::FontWeight::Semibold));
    commentCountLabel->setFont(ui::Font::systemFont(smallSize + extra, ui::FontWeight::Regular));
    dateLabel->setFont(ui::Font::systemFont(dateSize + extra, ui::FontWeight::Regular));
    // This heart stays in place when the post has a custom likes message, as updateLikes then
    // returns before it picks one.
    likeImageView->setImage(look.picture(suffixed(QStringLiteral("instagram_icon_favorite"), isV2)));
    commentImageView->setImage(look.picture(suffixed(QStringLiteral("instagram_icon_message"), isV2)));
    shareImageView->setImage(look.picture(suffixed(QStringLiteral("instagram_icon_send"), isV2)));
    bookmarkImageView->setImage(look.picture(suffixed(QStringLiteral("instagram_icon_bookmark"), isV2)));
    // Half of the 32 or 50 points layoutFor gives the picture; change both together or it is no
    // longer round.
    profileImageView->layer()->setCornerRadius(isV2 ? 16 : 25);
    showName(*nameLabel, data.screenName, data.hasCheckmark, look);
    locationLabel->setText(data.location);
    // The layout reads this flag too: a hidden location gets no height and its arrow no size.
    locationLabel->setHidden(data.location.isEmpty());
    locationDisclosureImageView->setImage(look.picture(QStringLiteral("instagram_icon_disclosure")));
    locationDisclosureImageView->setHidden(data.location.isEmpty());

    showCaption(*captionView,
                ui::AttributedString(data.screenName + QStringLiteral(" "), {.font = ui::Font::systemFont(captionSize + extra, ui::FontWeight::Semibold)}),
                data.caption, ui::Font::systemFont(captionSize + extra, ui::FontWeight::Regular), look);
    commentCountLabel->setTextColor(look.color(greyText));
    dateLabel->setTextColor(look.color(greyText));
    commentCountLabel->setText(instagram_texts::commentsLine(data.commentCount, isV2));
    dateLabel->setText(data.date);
    setBackgroundColor(look.color(ui::Color::whiteColor()));
    profileImageView->setImage(postPicture(*post, data.thumbURL));
    likedThumbnailsView->setImage(postPicture(*post, data.customLikeImage));
    postImageView->setImage(postPicture(*post, data.mediaURL));
    // Comes after the icons are set, because it may replace the heart with the one for the like
    // state.
    updateLikes();
    setNeedsLayout();
}

// Writes the likes line in one of three ways: a "liked by" message in styled runs, the count
// followed by another custom message, or the standard line that takes the viewer's own like into
// account. It does nothing until configure has stored a post and a look.
void InstagramHomeTableViewCell::updateLikes() {
    const auto& post = post_;
    if (!post || !look_) return;
    const InstagramData& data = post->data;
    const QString& message = data.customLikeMessage;
    if (!message.isEmpty()) {
        const double size = smallSize + post->extraSize;
        likeCountLabel->setAttributedText({});
        if (instagram_texts::isLikedBy(message)) {
            const auto runs = instagram_texts::likedByRuns(message);
            // A message that yields no runs is still shown, whole and in the label's own font.
            if (!runs.empty()) {
                ui::AttributedString line;
                for (const auto& run : runs) {
                    line.append(run.text, {.font = ui::Font::systemFont(size, run.semibold ? ui::FontWeight::Semibold
                                                                                           : ui::FontWeight::Regular)});
                }
                likeCountLabel->setAttributedText(line);
            } else {
                likeCountLabel->setText(message);
            }
        } else {
            // Uses the stored count alone, so the viewer's own like doesn't change this line.
            likeCountLabel->setText(instagram_texts::groupedCount(data.likeCount) + QStringLiteral(" ") + message);
        }
        return;
    }
    // The liked heart has one name for both icon sets; only the unliked one takes the suffix.
    likeImageView->setImage(look_->rawPicture(
        post->isLiked ? QStringLiteral("instagram_icon_favorite_on") : suffixed(QStringLiteral("instagram_icon_favorite"), isV2)));
    likeCountLabel->setText(instagram_texts::likesLine(data.likeCount, post->isLiked));
}

// The flag lives in the shared post, so a row configured later with the same post shows the same
// state.
void InstagramHomeTableViewCell::toggleLike() {
    const auto& post = post_;
    if (!post) return;
    post->isLiked = !post->isLiked;
    updateLikes();
    popHeart(likeImageView);
}

// Runs y down the row and returns the total height; with apply false it only measures, so both
// uses follow the same sums. At width 390 the classic set's 50 point picture puts the text at 12 +
// 50 + 10 = 72 with 306 points of room, and the newer set's 32 point one at 54 with 324.
double InstagramHomeTableViewCell::layoutFor(double width, bool apply) const {
    const auto place = [apply](const std::shared_ptr<ui::View>& view, ui::Rect frame) {
        if (apply) view->setFrame(frame);
    };
    const double icon = isV2 ? 32 : 50;
    place(profileImageView, {margin, (headerHeight - icon) / 2, icon, icon});
    const double textLeft = margin + icon + 10, textWidth = std::max(0.0, width - textLeft - margin);
    const bool located = !locationLabel->isHidden();
    const double nameHeight = nameLabel->sizeThatFits({textWidth, 1e4}).height;
    const double locationHeight = located ? locationLabel->sizeThatFits({textWidth, 1e4}).height : 0;
    // Centres the name and location as one block. Heights of 17 and 15 start at (58 - 32) / 2 =
    // 13; the name alone starts at 20.5.
    const double nameTop = (headerHeight - nameHeight - locationHeight) / 2;
    place(nameLabel, {textLeft, nameTop, textWidth, nameHeight});
    const ui::Size arrow = located ? locationDisclosureImageView->image().size() : ui::Size();
    const double arrowGap = arrow.width > 0 ? 4 : 0;
    // The text gives way to the arrow: a long location is narrowed so that the gap and arrow still
    // end inside textWidth.
    const double locationWidth = std::min(locationLabel->sizeThatFits({textWidth, 1e4}).width, std::max(0.0, textWidth - arrow.width - arrowGap));
    place(locationLabel, {textLeft, nameTop + nameHeight, locationWidth, locationHeight});
    place(locationDisclosureImageView,
          {textLeft + locationWidth + arrowGap, nameTop + nameHeight + (locationHeight - arrow.height) / 2, arrow.width, arrow.height});
    double y = headerHeight;
    const double media = mediaHeight(width);
    // Placing the media is skipped while measuring, as placeMedia sets a frame without knowing
    // about apply.
    if (apply) placeMedia({0, y, width, media});
    y += media;
    // Icons of 28 points sit 10 below the top of the 48 point row and start at 12, 52 and 92;
    // those of 32 sit 8 below and start at 12, 56 and 100.
    const double iconSize = isV2 ? 28 : 32, iconTop = y + (iconRowHeight - iconSize) / 2;
    place(likeImageView, {margin, iconTop, iconSize, iconSize});
    place(commentImageView, {margin + iconSize + 12, iconTop, iconSize, iconSize});
    place(shareImageView, {margin + 2 * (iconSize + 12), iconTop, iconSize, iconSize});
    place(bookmarkImageView, {width - margin - iconSize, iconTop, iconSize, iconSize});
    y += iconRowHeight;
    const double lineWidth = std::max(0.0, width - 2 * margin);
    // A custom likes line starts after its small picture.
    const double thumbnail = likedThumbnailsView->image().size().width > 0 ? likedThumbnailSize : 0;
    // The line is as tall as the larger of thumbnail and text, so a 20 point thumbnail beside 17
    // points of text gives 20. With neither, the line and its gap take no room.
    const double likesHeight = std::max(thumbnail, likeCountLabel->sizeThatFits({lineWidth - thumbnail, 1e4}).height);
    place(likedThumbnailsView, {margin, y + (likesHeight - thumbnail) / 2, thumbnail, thumbnail});
    place(likeCountLabel, {margin + thumbnail, y, lineWidth - thumbnail, likesHeight});
    y += likesHeight + (likesHeight > 0 ? lineGap : 0);
    // The caption is cast to the base label so that the three fit one list. A line that measures
    // zero adds no gap, so an absent date leaves no hole.
    for (const std::shared_ptr<ui::Label>& line : {std::static_pointer_cast<ui::Label>(captionView), commentCountLabel, dateLabel}) {
        const double height = line->sizeThatFits({lineWidth, 1e4}).height;
        place(line, {margin, y, lineWidth, height});
        y += height + (height > 0 ? lineGap : 0);
    }
    return y + margin;
}

// Scales the picture to the full width: 400 by 500 at width 390 gives 487.5. A picture without
// width gives 0, which avoids the division and closes the space between header and icons.
double InstagramHomeTableViewCell::mediaHeight(double width) const {
    const ui::Size picture = postImageView->image().size();
    return picture.width > 0 ? width * picture.height / picture.width : 0;
}

// Ignores the offered height and answers with the one the content needs at that width.
ui::Size InstagramHomeTableViewCell::sizeThatFits(ui::Size size) const { return {size.width, layoutFor(size.width, false)}; }

void InstagramHomeTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // Matches the measured height only while the content view has the width that sizeThatFits was
    // asked about.
    layoutFor(contentView()->bounds().size.width, true);
}

}  // namespace velkaro
