/*
 * Builds, fills and lays out a row of the newest look. Setup makes the views once, configure fills
 * them from a post, and one layout routine serves both for measuring the row and for placing its
 * parts. Subclasses supply the media through mediaHeight and placeMedia, and the rest flows below
 * it. The post is shared, so a like set by a tap is kept in the post and not in the row.
 */
#include "Velkaro/scenes/social/instagram/instagram_home26_table_view_cell.h"

#include "Velkaro/scenes/social/instagram/instagram_post_texts.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/font.h"

#include <algorithm>

namespace velkaro {

namespace {

using namespace instagram_cells;

constexpr double margin = 12, headerHeight = 54, iconRowHeight = 44, iconSide = 24, countGap = 6, iconGap = 16;
constexpr double arrowSide = 10, arrowGap = 4, likedThumbnailSize = 20, lineGap = 4;
// Base sizes: configure adds the post's extraSize to those it uses.
constexpr double nameSize = 14, locationSize = 12, countSize = 14, captionSize = 14, dateSize = 12;
const ui::Color greyText = ui::Color::white(0.6);

// Zero lines means no limit, so a long text wraps and the height measured in layoutFor grows with
// it.
std::shared_ptr<ui::Label> makeLabel() {
    auto label = ui::make<ui::Label>();
    label->setNumberOfLines(0);
    return label;
}

// A count beside its icon: its own width at one line.
double countWidth(const ui::Label& label) { return label.text().isEmpty() ? 0 : label.sizeThatFits({1e4, 1e4}).width; }

}  // namespace

// Runs before any configure, which uses these views without checking them. Subclasses call it
// first in their own setUp, because they insert their media below likeImageView.
void InstagramHome26TableViewCell::setUp() {
    InstagramPostCell::setUp();
    profileImageView = ui::make<ui::ImageView>();
    profileImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    profileImageView->setClipsToBounds(true);
    locationDisclosureImageView = ui::make<ui::ImageView>();
    locationDisclosureImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    likedThumbnailsView = ui::make<ui::ImageView>();
    likedThumbnailsView->setContentMode(ui::ContentMode::ScaleAspectFill);
    likedThumbnailsView->setClipsToBounds(true);
    // Half the side gives a circle; it fits because layoutFor shows the thumbnail at exactly this
    // size or not at all.
    likedThumbnailsView->layer()->setCornerRadius(likedThumbnailSize / 2);
    // The loop goes over the members' addresses, since a loop over their values would fill copies
    // and leave the members null.
    for (auto* icon : {&likeImageView, &commentImageView, &shareImageView, &bookmarkImageView}) {
        *icon = ui::make<ui::ImageView>();
        (*icon)->setContentMode(ui::ContentMode::ScaleAspectFit);
    }
    for (auto* label : {&nameLabel, &nameForLocationLabel, &locationLabel, &likeCountLabel, &commentCountLabel, &messageCountLabel, &dateLabel}) {
        *label = makeLabel();
    }
    // The counts keep to one line beside their icons.
    for (const auto& count : {likeCountLabel, commentCountLabel, messageCountLabel}) count->setNumberOfLines(1);
    messageCountLabel->setFont(ui::Font::systemFont(countSize, ui::FontWeight::Semibold));
    locationRootView = ui::make<ui::View>();
    for (const std::shared_ptr<ui::View>& part :
         std::initializer_list<std::shared_ptr<ui::View>>{nameForLocationLabel, locationLabel, locationDisclosureImageView}) {
        // These three share a parent so that configure can hide the whole location block with one
        // call. Their frames are therefore relative to locationRootView and not to the content
        // view.
        locationRootView->addSubview(part);
    }
    captionView = ui::make<NantesLabel>();
    captionView->setNumberOfLines(0);
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             profileImageView, nameLabel, locationRootView, likeImageView, likeCountLabel, commentImageView, commentCountLabel,
             shareImageView, messageCountLabel, bookmarkImageView, likedThumbnailsView, captionView, dateLabel}) {
        contentView()->addSubview(part);
    }
    // The cell owns the heart, the heart its recognizer, and that one the action. A strong pointer
    // in the action would close the circle and keep the cell alive for good. The cell must already
    // be held by a shared pointer here, so setUp can't be called from a constructor.
    const std::weak_ptr weak = std::static_pointer_cast<InstagramHome26TableViewCell>(shared_from_this());
    const auto heartTap = std::make_shared<ui::TapGestureRecognizer>();
    heartTap->addAction(foundation::guard(weak, [](InstagramHome26TableViewCell& cell, ui::GestureRecognizer&) { cell.toggleLike(); }));
    likeImageView->setUserInteractionEnabled(true);
    likeImageView->addGestureRecognizer(heartTap);
    // The comment icon takes its taps and does nothing with them.
    commentImageView->setUserInteractionEnabled(true);
    commentImageView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>());
}

// The post and look are stored before the null check, so after a null post a tap on the heart
// changes nothing. The views keep what they showed before.
void InstagramHome26TableViewCell::configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) {
    post_ = post;
    screenLook_ = look;
    if (!post) return;
    // Chosen again on each configure, so isV2 has to be set before the call to count for this row.
    look_ = InstagramPostCellLook::forNewestLook(isV2);
    const InstagramData& data = post->data;
    const double extra = post->extraSize;
    // The sizes come from the fixed base sizes, so configuring a row again never grows its text.
    const ui::Font nameFont = ui::Font::systemFont(nameSize + extra, ui::FontWeight::Semibold);
    nameLabel->setFont(nameFont);
    nameForLocationLabel->setFont(nameFont);
    locationLabel->setFont(ui::Font::systemFont(locationSize + extra));
    likeCountLabel->setFont(ui::Font::systemFont(countSize + extra, ui::FontWeight::Semibold));
    commentCountLabel->setFont(ui::Font::systemFont(countSize + extra, ui::FontWeight::Semibold));
    dateLabel->setFont(ui::Font::systemFont(dateSize + extra));

    likeImageView->setImage(look.picture(look_.heart));
    commentImageView->setImage(look.picture(look_.comment));
    shareImageView->setImage(look.picture(look_.share));
    bookmarkImageView->setImage(look.picture(look_.bookmark));
    locationDisclosureImageView->setImage(look.picture(look_.locationArrow));
    // Half the side that layoutFor gives the picture, so 32 points get a radius of 16 and a round
    // picture.
    profileImageView->layer()->setCornerRadius(look_.profileSide / 2);

    // Both name labels are filled but just one shows: nameLabel when the location is empty,
    // otherwise the one inside locationRootView.
    showName(*nameLabel, data.screenName, data.hasCheckmark, look);
    showName(*nameForLocationLabel, data.screenName, data.hasCheckmark, look);
    locationLabel->setText(data.location);
    locationRootView->setHidden(data.location.isEmpty());
    nameLabel->setHidden(!data.location.isEmpty());

    // The name in front of the caption copies the colour nameLabel has at this moment, so this has
    // to stay after showName.
    showCaption(*captionView, ui::AttributedString(data.screenName + QStringLiteral(" "), {.font = nameFont, .foregroundColor = nameLabel->textColor()}),
                data.caption, ui::Font::systemFont(captionSize + extra), look);
    setBackgroundColor(look.color(ui::Color::whiteColor()));
    commentCountLabel->setTextColor(ui::Color::black());
    dateLabel->setTextColor(look.color(greyText));
    likedThumbnailsView->setImage(postPicture(*post, data.customLikeImage));
    commentCountLabel->setText(QString::number(data.commentCount));
    messageCountLabel->setText(QString::number(data.messageCount));
    dateLabel->setText(data.date);
    // Has to come after the icons are set, because it replaces the heart with the one for the
    // post's like state.
    updateLikeState();
    profileImageView->setImage(postPicture(*post, data.thumbURL));
    setNeedsLayout();
}

// The count is worked out anew from the stored likeCount and the flag, and likeCount itself is
// never changed here, so tapping back and forth can't make the number drift.
void InstagramHome26TableViewCell::updateLikeState() {
    if (!post_ || !screenLook_) return;
    likeImageView->setImage(screenLook_->rawPicture(post_->isLiked ? look_.likedHeart : look_.unlikedHeart));
    likeCountLabel->setText(instagram_texts::groupedCount(instagram_texts::likesWithOwn(post_->data.likeCount, post_->isLiked)));
}

void InstagramHome26TableViewCell::toggleLike() {
    if (!post_) return;
    post_->isLiked = !post_->isLiked;
    updateLikeState();
    popHeart(likeImageView);
}

// Walks down the row with y and returns the full height. With apply false no frame is touched, so
// measuring and placing can't disagree on the same width. At width 390 with a 32 point picture the
// text starts at 12 + 32 + 10 = 54 and has 390 - 54 - 12 = 324 points.
double InstagramHome26TableViewCell::layoutFor(double width, bool apply) const {
    const auto place = [apply](const std::shared_ptr<ui::View>& view, ui::Rect frame) {
        if (apply) view->setFrame(frame);
    };
    const double side = look_.profileSide;
    place(profileImageView, {margin, (headerHeight - side) / 2, side, side});
    const double textLeft = margin + side + 10, textWidth = std::max(0.0, width - textLeft - margin);
    const double nameHeight = nameLabel->sizeThatFits({textWidth, 1e4}).height;
    place(nameLabel, {textLeft, (headerHeight - nameHeight) / 2, textWidth, nameHeight});
    // The location block: the name above the location, whose arrow follows its text.
    const double locatedNameHeight = nameForLocationLabel->sizeThatFits({textWidth, 1e4}).height;
    // Keeps room for the arrow after the text: of 324 points the location may take at most 310,
    // and a shorter one pulls the arrow in behind it.
    const double locationWidth = std::min(std::max(0.0, textWidth - arrowGap - arrowSide), locationLabel->sizeThatFits({1e4, 1e4}).width);
    const double locationHeight = locationLabel->sizeThatFits({locationWidth, 1e4}).height;
    const double blockHeight = locatedNameHeight + locationHeight;
    place(locationRootView, {textLeft, (headerHeight - blockHeight) / 2, textWidth, blockHeight});
    place(nameForLocationLabel, {0, 0, textWidth, locatedNameHeight});
    place(locationLabel, {0, locatedNameHeight, locationWidth, locationHeight});
    place(locationDisclosureImageView, {locationWidth + arrowGap, locatedNameHeight + (locationHeight - arrowSide) / 2, arrowSide, arrowSide});

    double y = headerHeight;
    const double media = mediaHeight(width);
    if (apply) placeMedia({0, y, width, media});
    y += media;
    const double iconTop = y + (iconRowHeight - iconSide) / 2;
    double x = margin;
    // Each icon starts where the previous count ends. The heart is at 12 and its count at 42; a
    // count 20 wide puts the comment icon at 42 + 20 + 16 = 78, and an empty one at 58.
    for (const auto& [icon, count] : {std::pair{likeImageView, likeCountLabel}, std::pair{commentImageView, commentCountLabel},
                                      std::pair{shareImageView, messageCountLabel}}) {
        place(icon, {x, iconTop, iconSide, iconSide});
        x += iconSide + countGap;
        const double countWide = countWidth(*count), countHigh = count->sizeThatFits({countWide, 1e4}).height;
        place(count, {x, y + (iconRowHeight - countHigh) / 2, countWide, countHigh});
        x += countWide + iconGap;
    }
    place(bookmarkImageView, {width - margin - iconSide, iconTop, iconSide, iconSide});
    y += iconRowHeight;

    const double lineWidth = std::max(0.0, width - 2 * margin);
    // Without a picture the thumbnail takes neither height nor gap; with one it pushes the caption
    // down by 20 + 4 points.
    const double thumbnail = likedThumbnailsView->image().size().width > 0 ? likedThumbnailSize : 0;
    place(likedThumbnailsView, {margin, y, thumbnail, thumbnail});
    y += thumbnail + (thumbnail > 0 ? lineGap : 0);
    const double captionHeight = captionView->sizeThatFits({lineWidth, 1e4}).height;
    place(captionView, {margin, y, lineWidth, captionHeight});
    y += captionHeight + look_.captionBottomInset;
    const double dateHeight = dateLabel->sizeThatFits({lineWidth, 1e4}).height;
    place(dateLabel, {margin, y, lineWidth, dateHeight});
    return y + dateHeight + margin;
}

// Only the offered width matters; the height is whatever the content needs.
ui::Size InstagramHome26TableViewCell::sizeThatFits(ui::Size size) const { return {size.width, layoutFor(size.width, false)}; }

void InstagramHome26TableViewCell::layoutSubviews() {
    InstagramPostCell::layoutSubviews();
    // The frames fit the measured height as long as the content view is as wide as the width given
    // to sizeThatFits.
    layoutFor(contentView()->bounds().size.width, true);
}

}  // namespace velkaro
