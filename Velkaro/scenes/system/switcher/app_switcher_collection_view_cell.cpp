/*
 * Builds, lays out and moves one card of the app switcher. setUp() creates the views and attaches
 * a pan to the snapshot; layoutSubviews() places them from the cell's bounds and the aspect given
 * to fitSnapshotsTo(). A touch passes gestureRecognizerShouldBegin(), then didPan() turns it into
 * plain numbers for handlePan(), which moves the cell's frame. On release the card either returns
 * to initialY or flies off, hides and calls didRemoveCallback.
 */
#include "Velkaro/scenes/system/switcher/app_switcher_collection_view_cell.h"

#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

// The strip above the snapshot that holds the icon and the names.
constexpr double headerHeight = 56;
constexpr double iconSide = 40;
constexpr double snapshotCornerRadius = 32;
constexpr double labelGap = 8;

}  // namespace

// The nib is a factory under nibName: the views come from setUp(), not from a file.
void AppSwitcherCollectionViewCell::registerNib() {
    ui::StoryboardRegistry::shared().registerNib(nibName, [] { return ui::make<AppSwitcherCollectionViewCell>(); });
}

// Uses shared_from_this(), so a shared_ptr must already own the cell; it cannot run from the
// constructor.
void AppSwitcherCollectionViewCell::setUp() {
    ui::CollectionViewCell::setUp();
    containerView = ui::make<ui::View>();
    // The shadow belongs to the container because the image view inside it clips to its rounded
    // corners, and clipping would cut off a shadow of its own.
    containerView->layer()->setShadowColor(ui::Color::black());
    containerView->layer()->setShadowOpacity(0.5);
    containerView->layer()->setShadowOffset({0, 0});
    containerView->layer()->setShadowRadius(20);
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    iconView = ui::make<ui::ImageView>();
    iconView->setContentMode(ui::ContentMode::ScaleAspectFill);
    titleView = ui::make<ui::Label>();
    titleView->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    titleView->setTextColor(ui::Color::whiteColor());
    subtitleView = ui::make<ui::Label>();
    subtitleView->setFont(ui::Font::systemFont(12));
    subtitleView->setTextColor(ui::Color::white(0.8));
    centralTitleView = ui::make<ui::Label>();
    centralTitleView->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    centralTitleView->setTextColor(ui::Color::whiteColor());
    contentView()->addSubview(containerView);
    containerView->addSubview(imageView);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{iconView, titleView, subtitleView, centralTitleView}) {
        contentView()->addSubview(view);
    }
    ui::SharedElementModifiers container = ui::SharedElementModifiers::fade();
    ui::SharedElementTransition::setModifiers(*containerView, container);
    // The icon and central title start fading after 0.5 s and take 0.5 s, so they are done at 1 s.
    ui::SharedElementModifiers labels = ui::SharedElementModifiers::fade();
    labels.duration = 0.5;
    labels.delay = 0.5;
    ui::SharedElementTransition::setModifiers(*iconView, labels);
    ui::SharedElementTransition::setModifiers(*centralTitleView, labels);
    // The pan is attached to the image view, which therefore has to accept touches.
    imageView->setUserInteractionEnabled(true);
    // The cell owns the image view, which holds the recognizer; a strong pointer in this handler
    // would keep the cell alive through its own child.
    auto pan = std::make_shared<ui::PanGestureRecognizer>(foundation::guard(
        std::weak_ptr(std::static_pointer_cast<AppSwitcherCollectionViewCell>(shared_from_this())),
        [](AppSwitcherCollectionViewCell& cell, ui::GestureRecognizer& recognizer) { cell.didPan(recognizer); }));
    pan->setDelegate(std::static_pointer_cast<AppSwitcherCollectionViewCell>(shared_from_this()));
    imageView->addGestureRecognizer(pan);
}

// A zero height keeps the previous aspect and avoids dividing by zero. The new aspect shows at the
// next layout, which this does not request.
void AppSwitcherCollectionViewCell::fitSnapshotsTo(ui::Size screen) {
    if (screen.height > 0) snapshotAspect_ = screen.width / screen.height;
}

void AppSwitcherCollectionViewCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    // The shadow reaches beyond the cell's edges and would be cut off by clipping.
    setClipsToBounds(false);
    const ui::Rect bounds = this->bounds();
    const double height = std::max(0.0, bounds.height() - headerHeight);
    // The card is centred and never wider than the cell. For a 260 x 600 cell at aspect 0.5, the
    // height is 600 - 56 = 544 and the width min(260, 273) = 260.
    const double width = std::min(bounds.width(), height * snapshotAspect_ + 1);
    const ui::Rect card{(bounds.width() - width) / 2, headerHeight, width, height};
    containerView->setFrame(card);
    imageView->setFrame({0, 0, card.width(), card.height()});
    imageView->setClipsToBounds(true);
    imageView->layer()->setCornerRadius(snapshotCornerRadius);
    imageView->setBackgroundColor(ui::Color::whiteColor());
    // Follows the card's size, so it has to be set again whenever the frame changes.
    containerView->layer()->setShadowPath(ui::roundedRectPath({0, 0, card.width(), card.height()}, snapshotCornerRadius, ui::CornerCurve::Continuous));
    // The icon's top is (56 - 40) / 2 - 4 = 4, so it spans 4 to 44.
    iconView->setFrame({card.minX(), (headerHeight - iconSide) / 2 - 4, iconSide, iconSide});
    iconView->setClipsToBounds(true);
    iconView->layer()->setCornerRadius(iconSide / 5);
    const double textX = iconView->frame().maxX() + labelGap, textWidth = std::max(0.0, card.maxX() - textX);
    titleView->setFrame({textX, iconView->frame().minY(), textWidth, 20});
    subtitleView->setFrame({textX, iconView->frame().minY() + 20, textWidth, 18});
    // Centred on the icon, from 14 to 34, so it overlaps both lines above: title 4 to 24, subtitle
    // 24 to 42.
    centralTitleView->setFrame({textX, iconView->frame().midY() - 10, textWidth, 20});
}

// Maps the colours the labels have now, so a second pass would calibrate calibrated colours; the
// flag prevents that.
void AppSwitcherCollectionViewCell::calibrateColors(const std::function<ui::Color(const ui::Color&)>& calibrated) {
    if (isCalibrated) return;
    for (const auto& label : {titleView, subtitleView, centralTitleView}) label->setTextColor(calibrated(label->textColor()));
    isCalibrated = true;
}

// Any vertical part is enough: (10, -1) begins, (10, 0) does not. Other kinds of recognizer are
// refused.
bool AppSwitcherCollectionViewCell::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    const auto* pan = dynamic_cast<ui::PanGestureRecognizer*>(&recognizer);
    // Sideways movement is the carousel's.
    return pan && pan->translation(superview().get()).y != 0;
}

void AppSwitcherCollectionViewCell::didPan(ui::GestureRecognizer& recognizer) {
    const auto& pan = static_cast<ui::PanGestureRecognizer&>(recognizer);
    // Measured in the superview, which stays still while the cell moves with the finger.
    const auto parent = superview();
    handlePan(pan.state(), pan.translation(parent.get()).y, pan.velocity(parent.get()).y);
}

void AppSwitcherCollectionViewCell::handlePan(ui::GestureRecognizerState state, double translationY, double velocityY) {
    // Below where the card rests nothing follows the finger, not even the release.
    if (translationY > initialY) return;
    // Remembers the resting place before the move at the end of this same call changes the frame.
    if (state == ui::GestureRecognizerState::Began) initialY = frame().origin.y;
    if (state == ui::GestureRecognizerState::Ended) {
        const auto parent = superview();
        // Upward is negative: -900 throws the card, while exactly -1 lets it return.
        const bool thrown = velocityY < -1;
        // One parent height above the top, -800 in a parent 800 points high; without a parent the
        // card's own height is used.
        const double y = thrown ? -(parent ? parent->frame().height() : bounds().height()) : initialY;
        const auto weak = std::weak_ptr(std::static_pointer_cast<AppSwitcherCollectionViewCell>(shared_from_this()));
        ui::View::animate(
            flyLength,
            [this, y] {
                ui::Rect moved = frame();
                moved.origin.y = y;
                setFrame(moved);
            },
            foundation::guard(weak, [thrown](AppSwitcherCollectionViewCell& cell, bool) {
                if (!thrown) return;
                // Hidden first, so the owner already finds the card out of sight when it is told.
                cell.setHidden(true);
                if (cell.didRemoveCallback) cell.didRemoveCallback();
            }));
        return;
    }
    ui::Rect moved = frame();
    moved.origin.y = translationY;
    setFrame(moved);
}

}  // namespace velkaro
