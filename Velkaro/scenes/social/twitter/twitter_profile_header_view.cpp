/*
 * Builds a profile header as one view tree and drives its scroll effects from two callbacks. setUp
 * creates the views, ties them together with constraints and fills them from the public fields;
 * reloadData repeats the filling and restarts the banner measurement. After a layout,
 * contentViewDidLayoutSubviews records the banner's full height and flips headerImageOnTop when
 * the banner collapses or reopens. didChangeStretchFactor then turns the stretch factor and the
 * laid-out frames into fades, the title's position and the avatar's size. It does nothing of its
 * own until initialHeaderImageHeight has been measured, so the measurement has to come first.
 */
#include "Velkaro/scenes/social/twitter/twitter_profile_header_view.h"

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/round_views.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/values/font.h"

#include <cmath>
#include <limits>

namespace velkaro {

namespace {

using Look = TwitterProfileLook;

constexpr float lowPriority = 100;
// One below the required priority of 1000, so a constraint at this strength holds until a required
// one contradicts it.
constexpr float pinPriority = 999;
constexpr double avatarCornerRadius = 32;
constexpr double avatarBorder = 4;
constexpr double followHeight = 32;

// The banner takes whatever height the content leaves it, whatever its picture's size.
class BannerImageView : public ui::ImageView {
public:
    ui::Size intrinsicContentSize() const override { return {noIntrinsicMetric, noIntrinsicMetric}; }
};

// Creates a view ready for constraints and adds it on top of the parent's earlier subviews, so the
// order of calls is also the stacking order. The autoresizing mask is switched off because it
// would otherwise produce constraints from the frame that compete with the ones in
// makeConstraints.
template <class View, class... Args>
std::shared_ptr<View> placed(const std::shared_ptr<ui::View>& parent, Args&&... args) {
    auto view = ui::make<View>(std::forward<Args>(args)...);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(view);
    return view;
}

std::shared_ptr<ui::Label> label(const std::shared_ptr<ui::View>& parent, const ui::Font& font,
                                 const ui::Color& color = ui::Color::black()) {
    auto made = placed<ui::Label>(parent);
    made->setFont(font);
    made->setTextColor(color);
    return made;
}

// Sets both directions at once: how strongly the view resists growing and how strongly it resists
// shrinking vertically. With a low value the view takes up whatever slack the other views leave.
void hugVertically(ui::View& view, float priority) {
    ui::setContentHuggingPriority(view, priority, ui::LayoutAxis::Vertical);
    ui::setContentCompressionResistancePriority(view, priority, ui::LayoutAxis::Vertical);
}

// Attributes for one stretch of the counts line. The 15 point font set here takes the place of the
// label's own 14 point font for that text.
ui::TextAttributes run(const ui::Color& color, ui::FontWeight weight) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFont(15, weight);
    attributes.foregroundColor = color;
    return attributes;
}

}  // namespace

// The order matters: the base class is set up before contentView() is filled, the constraints need
// the views to exist, and fillSubviews writes into those same views. buildViews calls
// shared_from_this(), so the header must already be held by a shared_ptr, which rules out calling
// this from a constructor.
void TwitterProfileHeaderView::setUp() {
    StretchyHeaderView::setUp();
    setBackgroundColor(ui::Color::whiteColor());
    buildViews();
    makeConstraints();
    fillSubviews();
}

// Views added later lie over earlier ones while their z positions are equal. The banners therefore
// go in first, the avatar after them so that it can overlap, and the navigation bar last.
void TwitterProfileHeaderView::buildViews() {
    const auto& content = contentView();
    for (auto* banner : {&headerImageView, &headerBlurImageView}) {
        *banner = placed<BannerImageView>(content);
        (*banner)->setContentMode(ui::ContentMode::ScaleAspectFill);
        (*banner)->setClipsToBounds(true);
        hugVertically(**banner, lowPriority);
    }
    // Stays hidden until a stretch factor above 1 reveals it in didChangeStretchFactor.
    headerBlurImageView->setHidden(true);
    userImageView = placed<RoundImageView2>(content);
    userImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    userImageView->setClipsToBounds(true);
    userImageView->layer()->setCornerRadius(avatarCornerRadius);
    userImageView->layer()->setBorderColor(ui::Color::whiteColor());
    userImageView->layer()->setBorderWidth(avatarBorder);

    followButton = placed<ui::Button>(content, ui::ButtonType::Custom);
    followButton->setBackgroundColor(ui::Color::whiteColor());
    followButton->setTitleColor(Look::blue, ui::ControlStateNormal);
    followButton->layer()->setBorderColor(Look::blue);
    followButton->layer()->setBorderWidth(1);
    followButton->setContentEdgeInsets({4, 8, 4, 8});
    followButton->setClipsToBounds(true);
    followButton->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));

    realNameLabel = label(content, ui::Font::systemFont(20, ui::FontWeight::Heavy));
    verifiedIcon = placed<ui::ImageView>(content);
    nicknameLabel = label(content, ui::Font::systemFont(15), Look::grey);
    locationIconView = placed<ui::ImageView>(content);
    // The icon keeps its picture's width and the location label takes the rest of the row. Both
    // are chained between the content's side margins, so without a clear winner either one could
    // be stretched.
    ui::setContentHuggingPriority(*locationIconView, pinPriority, ui::LayoutAxis::Horizontal);
    ui::setContentCompressionResistancePriority(*locationIconView, pinPriority, ui::LayoutAxis::Horizontal);
    locationLabel = label(content, ui::Font::systemFont(15), Look::blue);
    locationLabel->setNumberOfLines(3);
    infoLabel = label(content, ui::Font::systemFont(14));
    // Zero means no limit on lines; bioExtraHeight makes the header taller to fit them.
    infoLabel->setNumberOfLines(0);
    infoLabel->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    statsLabel = label(content, ui::Font::systemFont(14));
    headerTabImageView = placed<ui::ImageView>(content);

    navigationBar = placed<ui::View>(content);
    // Clipping is what keeps the title out of sight: its top constraint can place it far below the
    // bar's bottom edge until the page has scrolled far enough.
    navigationBar->setClipsToBounds(true);
    navigationBackground = placed<ui::ImageView>(navigationBar);
    navigationBackground->setContentMode(ui::ContentMode::ScaleAspectFill);
    navigationBackground->setClipsToBounds(true);
    navigationBarTitle = label(navigationBar, ui::Font::systemFont(16, ui::FontWeight::Heavy), ui::Color::whiteColor());
    backButton = placed<ui::Button>(navigationBar, ui::ButtonType::Custom);
    backButton->titleLabel()->setFont(ui::Font::boldSystemFont(24));
    writeButton = placed<ui::Button>(navigationBar, ui::ButtonType::Custom);
    // The button belongs to the header and stores this action, so a strong pointer here would make
    // the two keep each other alive.
    const std::weak_ptr<TwitterProfileHeaderView> weak = std::static_pointer_cast<TwitterProfileHeaderView>(shared_from_this());
    writeButton->addAction(foundation::guard(weak,
                                             [](TwitterProfileHeaderView& header, ui::Control&) {
                                                 // Looked up at the moment of the tap, so tweetAction
                                                 // may be set or replaced after setUp, and an empty
                                                 // one makes the tap do nothing.
                                                 if (header.tweetAction) header.tweetAction();
                                             }),
                           ui::ControlEventTouchUpInside);
    searchButton = placed<ui::Button>(navigationBar, ui::ButtonType::Custom);
}

// Needs the views from buildViews, so it can only follow setUp. fillSubviews leaves these pictures
// alone, so a reload does not require calling it again.
void TwitterProfileHeaderView::setPictures(const ScreenLook& look) {
    backButton->setImage(look.picture(Look::back), ui::ControlStateNormal);
    writeButton->setImage(look.picture(Look::compose), ui::ControlStateNormal);
    searchButton->setImage(look.picture(Look::search), ui::ControlStateNormal);
    verifiedIcon->setImage(look.picture(Look::verified));
    locationIconView->setImage(look.picture(Look::pin));
    headerTabImageView->setImage(look.picture(Look::tabStrip));
}

void TwitterProfileHeaderView::makeConstraints() {
    const auto content = ui::anchors(contentView()), bar = ui::anchors(navigationBar);
    const auto background = ui::anchors(navigationBackground), title = ui::anchors(navigationBarTitle);
    const auto back = ui::anchors(backButton), write = ui::anchors(writeButton), search = ui::anchors(searchButton);
    const auto tabs = ui::anchors(headerTabImageView), stats = ui::anchors(statsLabel);
    const auto pin = ui::anchors(locationIconView), place = ui::anchors(locationLabel), info = ui::anchors(infoLabel);
    const auto nickname = ui::anchors(nicknameLabel), name = ui::anchors(realNameLabel), badge = ui::anchors(verifiedIcon);
    const auto avatar = ui::anchors(userImageView), follow = ui::anchors(followButton);
    // These three are kept as members because their constants change while scrolling; the other
    // constraints activated here stay as they are.
    titleTop_ = title.top.constraintEqualTo(bar.top, metrics_.titleTopOffset);
    avatarWidth_ = avatar.width.constraintEqualToConstant(Look::avatarLargest);
    avatarHeight_ = avatar.height.constraintEqualToConstant(Look::avatarLargest);
    const double offset = metrics_.navigationButtonOffset;
    // The content hangs in a chain from the bottom edge: tab strip, counts, location, bio,
    // nickname, name, avatar. When the content gets shorter, the whole chain moves up at its own
    // size and the banner, tied to the top, loses the height. The buttons sit below the bar's
    // middle by the offset: with a bar of 64 and an offset of 6, their centre is at 38.
    ui::LayoutConstraint::activate({
        bar.top.constraintEqualTo(content.top), bar.left.constraintEqualTo(content.left),
        bar.right.constraintEqualTo(content.right), bar.height.constraintEqualToConstant(metrics_.navigationBarHeight),
        background.top.constraintEqualTo(bar.top), background.left.constraintEqualTo(bar.left),
        background.right.constraintEqualTo(bar.right), background.bottom.constraintEqualTo(bar.bottom),
        title.centerX.constraintEqualTo(bar.centerX), titleTop_,
        back.centerY.constraintEqualTo(bar.centerY, offset), back.left.constraintEqualTo(bar.left, 12),
        write.centerY.constraintEqualTo(bar.centerY, offset), write.right.constraintEqualTo(bar.right, -12),
        write.width.constraintEqualTo(back.width), write.height.constraintEqualTo(back.height),
        search.centerY.constraintEqualTo(write.centerY), search.width.constraintEqualTo(write.width),
        search.height.constraintEqualTo(write.height), search.right.constraintEqualTo(write.left, -12),
        tabs.bottom.constraintEqualTo(content.bottom), tabs.left.constraintEqualTo(content.left),
        tabs.right.constraintEqualTo(content.right),
        stats.bottom.constraintEqualTo(tabs.top, -4), stats.left.constraintEqualTo(content.left, 12),
        stats.right.constraintEqualTo(content.right, -12),
        pin.bottom.constraintEqualTo(stats.top, -12), pin.left.constraintEqualTo(content.left, 12),
        place.bottom.constraintEqualTo(stats.top, -12), place.left.constraintEqualTo(pin.right, 4),
        place.right.constraintEqualTo(content.right, -12),
        info.bottom.constraintEqualTo(place.top, -4), info.left.constraintEqualTo(content.left, 12),
        info.right.constraintEqualTo(content.right, -12),
        nickname.bottom.constraintEqualTo(info.top, -8), nickname.left.constraintEqualTo(content.left, 12),
        nickname.right.constraintEqualTo(content.right, -12),
        name.bottom.constraintEqualTo(nickname.top, -4), name.left.constraintEqualTo(content.left, 12),
        name.right.constraintLessThanOrEqualTo(content.right, -12),
        badge.left.constraintEqualTo(name.right, 4), badge.centerY.constraintEqualTo(name.centerY),
        badge.width.constraintEqualToConstant(16), badge.height.constraintEqualToConstant(16),
        avatarWidth_, avatarHeight_, avatar.bottom.constraintEqualTo(name.top, -10),
        avatar.centerX.constraintEqualTo(tabs.left, 48),
        follow.height.constraintEqualToConstant(followHeight), follow.right.constraintEqualTo(content.right, -12),
        follow.bottom.constraintEqualTo(avatar.bottom),
    });
    // Half the height gives the button fully rounded ends, 16 for a height of 32.
    followButton->layer()->setCornerRadius(followHeight / 2);
    remakeHeaderImageConstraints();
}

// Swaps the banners between two layouts according to headerImageOnTop: a fixed strip as high as
// the bar, or a picture reaching from the top to 12 above the follow button. Callers set the flag
// first.
void TwitterProfileHeaderView::remakeHeaderImageConstraints() {
    // Deactivated before the list is cleared, since the list is what this class uses to reach
    // them. Left active, the old fixed height and the new bottom edge would both apply.
    ui::LayoutConstraint::deactivate(bannerConstraints_);
    bannerConstraints_.clear();
    const auto content = ui::anchors(contentView()), follow = ui::anchors(followButton);
    for (const auto& banner : {headerImageView, headerBlurImageView}) {
        const auto edges = ui::anchors(banner);
        bannerConstraints_.push_back(edges.top.constraintEqualTo(content.top));
        bannerConstraints_.push_back(edges.left.constraintEqualTo(content.left));
        bannerConstraints_.push_back(edges.right.constraintEqualTo(content.right));
        if (headerImageOnTop) {
            bannerConstraints_.push_back(edges.height.constraintEqualToConstant(metrics_.navigationBarHeight));
        } else {
            // Below the bar's height the content no longer fits: the banner gives way, not the header.
            auto bottom = edges.bottom.constraintEqualTo(follow.top, -12);
            bottom->setPriority(pinPriority);
            bannerConstraints_.push_back(std::move(bottom));
        }
    }
    ui::LayoutConstraint::activate(bannerConstraints_);
}

void TwitterProfileHeaderView::updateNavigationTitleConstraints() {
    // The bar starts at the content's top, so the name's y can be used directly inside the bar.
    // The title thus rises level with the name and stops at its offset: with an offset of 30, a
    // name at 200 puts the title at 200, clipped by a bar of 64; a name at 45 puts it at 45, and a
    // name at 10 leaves it at 30.
    titleTop_->setConstant(std::max(realNameLabel->frame().minY(), metrics_.titleTopOffset));
}

void TwitterProfileHeaderView::reloadData() {
    fillSubviews();
    // Measured again at the content's next layout, which a page filled alike would not otherwise ask for.
    initialHeaderImageHeight = 0;
    relayOut();
    // The page comes back at full height: a banner that collapsed on the way lies under the content again.
    if (headerImageOnTop) {
        // stackBanner and remakeHeaderImageConstraints both read the flag, so it changes before
        // they run.
        headerImageOnTop = false;
        stackBanner();
        remakeHeaderImageConstraints();
    }
}

// Height the bio adds to the base height. A missing bio adds nothing and an empty one adds just
// the 8 point gap. Otherwise the text is measured at the label's width, the frame less two margins
// of 12: on a header 375 wide that is 351, and a measured 50.7 gives 50 + 8 = 58. It reads the
// label rather than the field, so the label must already hold the new text.
double TwitterProfileHeaderView::bioExtraHeight() const {
    if (!bio) return 0;
    const auto text = infoLabel->attributedText();
    if (text.length() == 0) return 8;
    const double width = std::trunc(frame().size.width - 24);
    const ui::Size measured = infoLabel->sizeThatFits({width, std::numeric_limits<double>::max()});
    return std::trunc(measured.height) + 8;
}

// Copies the public fields into the views; changing a field shows nothing until this runs. Missing
// texts become empty strings, which also clears what an earlier fill left behind.
void TwitterProfileHeaderView::fillSubviews() {
    navigationBackground->setImage(blurHeaderImage);
    navigationBarTitle->setText(userName.value_or(QString()));
    headerImageView->setImage(headerImage);
    headerBlurImageView->setImage(blurHeaderImage);
    userImageView->setImage(icon);
    followButton->setTitle(Look::editProfile, ui::ControlStateNormal);
    realNameLabel->setText(userName.value_or(QString()));
    nicknameLabel->setText(screenName.value_or(QString()));
    locationLabel->setText(location.value_or(QString()));
    // A missing and an empty location are treated alike: no text and no pin.
    locationIconView->setHidden(location.value_or(QString()).isEmpty());
    infoLabel->setText(bio.value_or(QString()));
    verifiedIcon->setHidden(!isVerified);
    setMinimumContentHeight(Look::minimumHeaderHeight);
    // Comes after the bio label is filled, because bioExtraHeight measures that label. A base of
    // 300 with a bio adding 58 gives a full height of 358.
    setMaximumContentHeight(metrics_.baseHeight + bioExtraHeight());
    ui::AttributedString stats;
    // The spacing is part of the fixed texts, so counts of 12 and 340 read "12 Following    340
    // Followers" with no separator added here.
    stats.append(followingCount, run(ui::Color::black(), ui::FontWeight::Semibold));
    stats.append(Look::following, run(Look::grey, ui::FontWeight::Regular));
    stats.append(followersCount, run(ui::Color::black(), ui::FontWeight::Semibold));
    stats.append(Look::followers, run(Look::grey, ui::FontWeight::Regular));
    statsLabel->setAttributedText(stats);
    setNeedsLayout();
}

void TwitterProfileHeaderView::contentViewDidLayoutSubviews() {
    StretchyHeaderView::contentViewDidLayoutSubviews();
    // The full banner height is taken only at a factor of exactly 1, since a pulled or shrunken
    // banner would give a wrong reference. Zero marks it as not yet measured.
    // didChangeStretchFactor returns early while it is zero, so it is called again here to apply
    // the effects it skipped.
    if (stretchFactor() == 1 && initialHeaderImageHeight == 0) {
        initialHeaderImageHeight = headerImageView->frame().size.height;
        didChangeStretchFactor(1);
    }
    // Reopening happens a little later than collapsing, which keeps the two from alternating. With
    // a bar of 64, the banner collapses when the avatar's bottom reaches 108, as the banner ends
    // 12 + 32 above it. An avatar shrunk to 48 then has its top at 60, and must come down past 64
    // before the banner reopens.
    if (headerImageOnTop && userImageView->frame().minY() > headerImageView->frame().maxY()) {
        headerImageOnTop = false;
        stackBanner();
        remakeHeaderImageConstraints();
        updateNavigationTitleConstraints();
        relayOut();
    } else if (!headerImageOnTop && metrics_.navigationBarHeight >= headerImageView->frame().size.height) {
        headerImageOnTop = true;
        stackBanner();
        remakeHeaderImageConstraints();
        updateNavigationTitleConstraints();
        relayOut();
    }
}

void TwitterProfileHeaderView::stackBanner() {
    // Collapsed, the banner lies over the content and under the bar; expanded, under everything.
    const double banner = headerImageOnTop ? 1 : 0;
    headerImageView->layer()->setZPosition(banner);
    headerBlurImageView->layer()->setZPosition(banner);
    // Collapsed, the bar gets 2, the banners 1 and the rest of the content stays at 0. Expanded,
    // all are 0 and the order in which buildViews added them decides.
    navigationBar->layer()->setZPosition(2 * banner);
}

void TwitterProfileHeaderView::relayOut() { contentView()->setNeedsLayout(); }

void TwitterProfileHeaderView::didChangeStretchFactor(double factor) {
    StretchyHeaderView::didChangeStretchFactor(factor);
    if (initialHeaderImageHeight == 0) return;
    const double barBottom = navigationBar->frame().maxY();
    if (headerImageOnTop) {
        headerBlurImageView->setHidden(true);
        updateNavigationTitleConstraints();
        // The bar's background fades in over the last 8 points as the avatar's bottom edge slides
        // under the bar. With the bar ending at 64, an avatar bottom at 64 gives 0, at 60 gives
        // 0.5, and at 56 or less gives 1.
        navigationBackground->setAlpha(clamp01(map(userImageView->frame().maxY(), barBottom, barBottom - 8, 0, 1)));
        return;
    }
    updateNavigationTitleConstraints();
    headerBlurImageView->setHidden(factor <= 1);
    // A factor of 1.05 is halfway to the end value of 1.1 and gives an alpha of 0.5; beyond 1.1 it
    // stays at 1.
    if (factor > 1) headerBlurImageView->setAlpha(clamp01(map(factor, 1, Look::blurStretchEnd, 0, 1)));
    navigationBackground->setAlpha(0);
    // The avatar's size follows the banner's laid-out height, not the factor. If the full height
    // is 160, a banner of 120 gives t = 0.5 and a side of 48 + 32 * 0.5 = 64; at 80 or below the
    // side stays 48.
    const double t = clamp01(map(headerImageView->frame().size.height, Look::collapsedBannerHeight, initialHeaderImageHeight, 0, 1));
    const double side = Look::avatarSmallest + (Look::avatarLargest - Look::avatarSmallest) * t;
    // At either end of the range the clamped t gives the same side every time, so further
    // scrolling there asks for no new layout.
    if (avatarWidth_->constant() == side) return;
    // Width and height are separate constraints and change together to keep the avatar square.
    avatarWidth_->setConstant(side);
    avatarHeight_->setConstant(side);
    relayOut();
}

}  // namespace velkaro
