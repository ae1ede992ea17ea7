/*
 * Builds the attachment menu, places it at an anchor view and animates it in and out in two forms:
 * a free column of rows, or a panel whose rows sit in a rounded clip view. setupItems has to run
 * first, since it creates the rows and the view tree that the other methods move. Opening starts
 * the views tiny and half faded, then runs a spring for the transforms beside keyframes for alpha;
 * hide runs its own pair. The list's alpha doubles as the open state, and generation_ ties a
 * hide's completion handlers to the latest call.
 */
#include "Velkaro/scenes/messages/conversation/messages_attachment_menu.h"

#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString& picturePrefix = AttachmentMenuLook::picturePrefix;
const QString& os26Suffix = AttachmentMenuLook::os26Suffix;
const QString& os27Suffix = AttachmentMenuLook::os27Suffix;
const QString stickersKey = QStringLiteral("stickers");

constexpr double os26IconEdge = 40;
constexpr double os26TitleGap = 20;
constexpr double os26ItemHeight = 60;
constexpr double os27IconEdge = 42;
constexpr double os27IconCentreX = 54;
constexpr double os27TitleLeft = 99;
constexpr double os27TitleRightInset = 16;
constexpr double os27ListTop = 21.33;
constexpr double os27CornerRadius = 34;
constexpr double os26GlassRadius = 32;
constexpr double springDuration = 0.7;
constexpr double hideSpringDuration = 0.8;
constexpr double keyframeDuration = 0.3;
constexpr double startScale = 0.01;
constexpr double hiddenScale = 0.15;
constexpr double stackWidth = 260;

}  // namespace

// --- items ---

const ui::Font& AttachmentPopupView::AttachmentPopupIitemView::panelTitleFont() {
    static const ui::Font font = ui::Font::systemFont(24, ui::FontWeight::Regular);
    return font;
}

void AttachmentPopupView::AttachmentPopupIitemView::fill(const ui::Image& icon, const QString& title, const AttachmentMenuLook& look) {
    iconView->setImage(icon);
    titleLabel->setText(title);
    if (look.panel) {
        layoutPanel();
    } else {
        layoutColumn(look.titleWeight);
    }
}

void AttachmentPopupView::AttachmentPopupIitemView::layoutPanel() {
    panel_ = true;
    // The copy matters, because removing a part changes the item's own list of subviews. Both
    // parts live on through the item's shared pointers, and this order of adding puts the icon
    // first.
    const auto parts = subviews();
    for (const auto& part : parts) part->removeFromSuperview();
    addSubview(iconView);
    addSubview(titleLabel);
    // The picture keeps its own size, so a 34-point icon sits in the middle of its 42-point frame
    // instead of being stretched.
    iconView->setContentMode(ui::ContentMode::Center);
    titleLabel->setFont(panelTitleFont());
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.1);
    setNeedsLayout();
}

void AttachmentPopupView::AttachmentPopupIitemView::layoutColumn(ui::FontWeight titleWeight) {
    // Switches sizeThatFits and layoutSubviews to the column's measures; the parts are then added
    // again with the title first.
    panel_ = false;
    const auto parts = subviews();
    for (const auto& part : parts) part->removeFromSuperview();
    addSubview(titleLabel);
    addSubview(iconView);
    titleLabel->setFont(ui::Font::systemFont(20, titleWeight));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.1);
    setNeedsLayout();
}

ui::Size AttachmentPopupView::AttachmentPopupIitemView::sizeThatFits(ui::Size size) const {
    return {size.width, panel_ ? os27Height : os26ItemHeight};
}

void AttachmentPopupView::AttachmentPopupIitemView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    const double midY = b.size.height / 2;
    if (panel_) {
        // The icon is placed by its centre: 54 - 42 / 2 puts its left edge at 33, and in a
        // 66-point row its top is at 33 - 21 = 12.
        iconView->setFrame({os27IconCentreX - os27IconEdge / 2, midY - os27IconEdge / 2, os27IconEdge, os27IconEdge});
        const ui::Size text = titleLabel->sizeThatFits({b.size.width, b.size.height});
        // The title may fill the room between its left edge and the right inset, 320.33 - 16 - 99
        // = 205.33 in a full row. A row narrower than 115 points makes this negative, hence the
        // floor of 0 below.
        const double width = std::min(text.width, b.size.width - os27TitleRightInset - os27TitleLeft);
        titleLabel->setFrame({os27TitleLeft, midY - 0.17 - text.height / 2, std::max(0.0, width), text.height});
    } else {
        iconView->setFrame({0, midY - os26IconEdge / 2, os26IconEdge, os26IconEdge});
        const ui::Size text = titleLabel->sizeThatFits({b.size.width, b.size.height});
        // 40 + 20 starts the title at 60, which leaves it 200 of the column's 260 points.
        const double left = os26IconEdge + os26TitleGap;
        titleLabel->setFrame({left, midY - text.height / 2, std::max(0.0, b.size.width - left), text.height});
    }
}

// --- the menu ---

std::optional<ui::Image> AttachmentPopupView::itemImage(const QString& key, const ScreenLook& shown) {
    // Stickers skip the first lookup even if a newer picture exists. For other keys a null picture
    // means the os26 one is tried next.
    if (key != stickersKey) {
        if (const ui::Image os27 = shown.optionalPicture(picturePrefix + key + os27Suffix); !os27.isNull()) return os27;
    }
    if (const ui::Image os26 = shown.optionalPicture(picturePrefix + key + os26Suffix); !os26.isNull()) return os26;
    return std::nullopt;
}

AttachmentPopupView::AttachmentPopupView(Appearance look)
    : backgroundBlurView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      stackView(ui::make<ui::View>()),
      stackBackgroundBlurView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      menuClipView(ui::make<ui::View>()),
      look_(AttachmentMenuLook::forLook(look, currentMetrics<AttachmentMenuLook::Metrics>())) {}

// Needs a menu already owned by a shared_ptr, because the tap below calls shared_from_this; it
// can't be called from the constructor. A repeated call returns at once, so the rows keep the
// pictures of the first ScreenLook.
void AttachmentPopupView::setupItems(const ScreenLook& shown) {
    if (built_) return;
    built_ = true;
    // Views are added from back to front: the full-size blur, then the list's background, then the
    // list or its clip view.
    addSubview(backgroundBlurView);
    backgroundBlurView->setFrame(bounds());
    backgroundBlurView->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    backgroundBlurView->setAlpha(0);
    for (const auto& entry : look_.entries) {
        // A panel row with no picture gets a null image but keeps its place, so items_ stays in
        // step with look_.entries, as item() requires.
        const ui::Image icon = look_.panel ? itemImage(entry.key, shown).value_or(ui::Image())
                                           : shown.rawPicture(look_.pictureName(entry.key));
        auto item = AttachmentPopupIitemView::makeItem(icon, entry.title, look_);
        items_.push_back(item);
        stackView->addSubview(item);
    }
    // isOpen reads this alpha, so the menu counts as closed until it is first shown.
    stackView->setAlpha(0);
    const double itemHeight = look_.panel ? AttachmentPopupIitemView::os27Height : os26ItemHeight;
    const double width = look_.panel ? os27PanelWidth : stackWidth;
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->setFrame({0, itemHeight * double(i), width, itemHeight});
    stackView->setFrame({0, 0, width, itemHeight * double(items_.size())});
    addSubview(stackBackgroundBlurView);
    if (look_.panel) {
        stackBackgroundBlurView->setFrame({0, 0, os27PanelWidth, os27PanelHeight});
        // Touches pass through the clip view and its rows but still land inside the menu, where
        // the recogniser takes them.
        menuClipView->setUserInteractionEnabled(false);
        menuClipView->setClipsToBounds(true);
        menuClipView->layer()->setCornerRadius(os27CornerRadius);
        addSubview(menuClipView);
        menuClipView->addSubview(stackView);
        // Seven rows of 66 make 462 points. Starting at 21.33 they end at 483.33, past the panel's
        // 457, so the clip view cuts the last row.
        stackView->setFrame({0, os27ListTop, os27PanelWidth, stackView->frame().size.height});
    } else {
        addSubview(stackView);
    }
    setAlpha(0);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    // The recogniser is added to the menu itself, so a strong pointer in its action could keep the
    // menu alive through a cycle.
    const std::weak_ptr<AttachmentPopupView> weak = std::static_pointer_cast<AttachmentPopupView>(shared_from_this());
    tap->addAction(foundation::guard(weak, [](AttachmentPopupView& menu, ui::GestureRecognizer&) {
        if (menu.didTap) menu.didTap();
    }));
    ui::GestureRecognizer::add(shared_from_this(), tap);
}

std::shared_ptr<ui::View> AttachmentPopupView::item(const QString& key) const {
    // An entry's position is also its row's index: "audio" is the fifth entry, so it gives
    // items_[4]. An unknown key gives the number of entries, which is past the last row, and
    // before setupItems there are no rows; both return null.
    const auto entry = std::ranges::find(look_.entries, key, &AttachmentMenuLook::Entry::key);
    const auto index = std::size_t(entry - look_.entries.begin());
    return index < items_.size() ? items_[index] : nullptr;
}

void AttachmentPopupView::placeStack(const std::shared_ptr<ui::View>& anchor) {
    // Converts from the anchor's superview to the menu's coordinates. A 32 by 32 anchor at (10,
    // 780) gives the point (26, 796) when the two share an origin. An anchor with no superview has
    // its frame used as it is.
    const ui::Rect a = anchor->superview() ? anchor->superview()->convertRect(anchor->frame(), this) : anchor->frame();
    anchorPoint_ = {a.midX(), a.midY()};
}

bool AttachmentPopupView::show(const std::shared_ptr<ui::View>& anchor) {
    if (look_.panel) return showPanel(anchor);
    if (isOpen()) return false;
    // Runs before the anchor check, so a call without an anchor returns false but leaves the
    // menu's own alpha at 1.
    setAlpha(1);
    if (!anchor) return false;
    // Outdates the handlers of an earlier hide: one that took number 3 does nothing once this
    // makes it 4.
    ++generation_;
    // dropStack takes the list out after a hide, so it goes back in here, above its background.
    if (!stackView->superview()) addSubview(stackView);
    placeStack(anchor);
    const ui::Size size = stackView->frame().size;
    // The list's left edge at the anchor's centre, its middle on the anchor's.
    stackView->setTransform(ui::AffineTransform::identity());
    // With seven rows of 60 and the anchor point (26, 796) the frame is (26, 586, 260, 420).
    stackView->setFrame({anchorPoint_.x, anchorPoint_.y - size.height / 2, size.width, size.height});
    // The background reaches past the list's left, top and right.
    const ui::Rect list = stackView->frame();
    stackBackgroundBlurView->setTransform(ui::AffineTransform::identity());
    // For that list the result is (6, 574, 400, 432): 20 past the left, 12 above, 120 past the
    // right and level with the bottom.
    stackBackgroundBlurView->setFrame({list.origin.x - 20, list.origin.y - 12, list.size.width + 140, list.size.height + 12});
    layer()->setShadowRadius(20);
    layer()->setShadowOffset({8, 8});
    layer()->setShadowColor(ui::Color::black());
    layer()->setShadowOpacity(0.2);
    stackView->setAlpha(0.5);
    if (look_.glassBackdrop) {
        backgroundBlurView->setHidden(true);
        auto effect = ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular);
        effect->setTintColor(ui::Color::whiteColor());
        stackBackgroundBlurView->setEffect(effect);
        stackBackgroundBlurView->setClipsToBounds(true);
        // Half the height caps the radius for a very short list; at 432 points high the full 32
        // applies.
        stackBackgroundBlurView->layer()->setCornerRadius(std::min(os26GlassRadius, stackBackgroundBlurView->frame().size.height / 2));
        stackBackgroundBlurView->setHidden(false);
    } else {
        stackBackgroundBlurView->setHidden(true);
    }
    // Settles the layout first, so that the animations below start from it and change just the
    // transforms and alpha.
    layoutIfNeeded();
    const auto shrunk = [](const ui::View& view) {
        // Moving left by half the width, 130 for the 260-point list, puts the tiny view at its own
        // left edge, so the list grows out of the anchor.
        return ui::AffineTransform::identity().translatedBy(-view.frame().size.width / 2, 0).scaledBy(startScale, startScale);
    };
    stackView->setTransform(shrunk(*stackView));
    stackBackgroundBlurView->setTransform(shrunk(*stackBackgroundBlurView));
    const auto self = std::static_pointer_cast<AttachmentPopupView>(shared_from_this());
    ui::View::animateWithSpring(springDuration, 0, 0.7, 1, 0, [self] { self->resetStackTransform(); });
    ui::View::animateKeyframes(keyframeDuration, 0, 0, [self] {
        self->look_.fadesListOnly ? self->addShowFadeKeyframes() : self->addShowKeyframes();
    });
    return true;
}

bool AttachmentPopupView::showPanel(const std::shared_ptr<ui::View>& anchor) {
    if (isOpen()) return false;
    setAlpha(1);
    if (!anchor) return false;
    ++generation_;
    placeStack(anchor);
    // shrinkMenuTransform leaves both views scaled down after a hide, and a frame should be set on
    // a view with an identity transform, so the resets come first.
    stackBackgroundBlurView->setTransform(ui::AffineTransform::identity());
    menuClipView->setTransform(ui::AffineTransform::identity());
    // The anchor point (26, 796) gives a left edge of -4 and a top of 796 - 0.33 - 228.5 = 567.17.
    // The background and the clip view share this frame and the same transforms, so their edges
    // stay together.
    const ui::Rect panel{anchorPoint_.x - 30, anchorPoint_.y - 0.33 - os27PanelHeight / 2, os27PanelWidth, os27PanelHeight};
    stackBackgroundBlurView->setFrame(panel);
    menuClipView->setFrame(panel);
    layer()->setShadowOpacity(0);
    stackBackgroundBlurView->setClipsToBounds(true);
    stackBackgroundBlurView->layer()->setCornerRadius(os27CornerRadius);
    if (look_.glassBackdrop) {
        backgroundBlurView->setHidden(true);
        auto effect = ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular);
        effect->setTintColor(ui::Color::whiteColor());
        stackBackgroundBlurView->setEffect(effect);
    }
    stackView->setAlpha(0.5);
    layoutIfNeeded();
    for (const auto& view : {std::static_pointer_cast<ui::View>(stackBackgroundBlurView), menuClipView})
        view->setTransform(ui::AffineTransform::identity().translatedBy(-view->frame().size.width / 2, 0).scaledBy(startScale, startScale));
    const auto self = std::static_pointer_cast<AttachmentPopupView>(shared_from_this());
    ui::View::animateWithSpring(springDuration, 0, 0.7, 1, 0, [self] { self->resetMenuTransform(); });
    ui::View::animateKeyframes(keyframeDuration, 0, 0, [self] { self->addPlacedShowKeyframes(); });
    return true;
}

void AttachmentPopupView::hide() {
    const auto self = std::static_pointer_cast<AttachmentPopupView>(shared_from_this());
    // A second hide also makes the first one's handlers stale and leaves the clean-up to its own.
    const int generation = ++generation_;
    // A later opening owns the menu's alpha: a stale hide leaves it alone.
    const auto gone = [self, generation](bool) {
        if (self->generation_ == generation) self->menuGone();
    };
    if (look_.panel) {
        ui::View::animateWithSpring(hideSpringDuration, 0, 0.6, 1, 0, [self] { self->shrinkMenuTransform(); });
        ui::View::animateKeyframes(keyframeDuration, 0, 0, [self] { self->addHideKeyframes(); }, gone);
        return;
    }
    // The list is dropped when the 0.8-second spring ends, after the 0.3-second fade has already
    // made it invisible.
    ui::View::animateWithSpring(hideSpringDuration, 0, 0.6, 1, 0, [self] { self->collapseStackSize(); }, [self, generation](bool) {
        if (self->generation_ == generation) self->dropStack();
    });
    ui::View::animateKeyframes(keyframeDuration, 0, 0, [self] { self->addCollapseKeyframes(); }, gone);
}

void AttachmentPopupView::resetStackTransform() {
    stackView->setTransform(ui::AffineTransform::identity());
    stackBackgroundBlurView->setTransform(ui::AffineTransform::identity());
    layoutIfNeeded();
}

void AttachmentPopupView::addShowKeyframes() {
    // Keyframe times are fractions of the whole: the list is opaque after 0.15 seconds, the blur
    // after the full 0.3.
    ui::View::addKeyframe(0, 0.5, [self = shared_from_this(), this] { stackView->setAlpha(1); });
    ui::View::addKeyframe(0, 1, [self = shared_from_this(), this] { backgroundBlurView->setAlpha(1); });
}

void AttachmentPopupView::addShowFadeKeyframes() {
    // backgroundBlurView is left at the alpha of 0 that setupItems gave it.
    ui::View::addKeyframe(0, 0.5, [self = shared_from_this(), this] { stackView->setAlpha(1); });
}

void AttachmentPopupView::resetMenuTransform() {
    stackBackgroundBlurView->setTransform(ui::AffineTransform::identity());
    menuClipView->setTransform(ui::AffineTransform::identity());
}

void AttachmentPopupView::addPlacedShowKeyframes() { addShowFadeKeyframes(); }

void AttachmentPopupView::shrinkMenuTransform() {
    // Measures the bounds because, unlike the frame, they don't change with the transform.
    for (const auto& view : {std::static_pointer_cast<ui::View>(stackBackgroundBlurView), menuClipView})
        view->setTransform(ui::AffineTransform::identity().translatedBy(-view->bounds().size.width / 2, 0).scaledBy(hiddenScale, hiddenScale));
}

void AttachmentPopupView::addHideKeyframes() {
    // This makes isOpen false again. The panel's background isn't faded here; it disappears when
    // menuGone clears the whole menu's alpha.
    ui::View::addKeyframe(0, 1, [self = shared_from_this(), this] { stackView->setAlpha(0); });
}

void AttachmentPopupView::collapseStackSize() {
    // The list shrinks towards its anchor corner.
    const ui::Rect frame = stackView->frame();
    // Keeps the left edge and the middle: (26, 586, 260, 420) becomes (26, 771, 50, 50), still
    // centred on 796. The minimum stops a smaller list from growing.
    stackView->setFrame({frame.origin.x, frame.midY() - 25, std::min(frame.size.width, 50.0), std::min(frame.size.height, 50.0)});
    layoutIfNeeded();
}

void AttachmentPopupView::addCollapseKeyframes() {
    ui::View::addKeyframe(0, 1, [self = shared_from_this(), this] {
        backgroundBlurView->setAlpha(0);
        stackView->setAlpha(0);
    });
}

void AttachmentPopupView::dropStack() {
    stackView->removeFromSuperview();
    // Its items keep their size for the next opening.
    const double itemHeight = items_.empty() ? 0 : items_.front()->frame().size.height;
    stackView->setFrame({0, 0, stackWidth, itemHeight * double(items_.size())});
}

void AttachmentPopupView::menuGone() { setAlpha(0); }

}  // namespace velkaro
