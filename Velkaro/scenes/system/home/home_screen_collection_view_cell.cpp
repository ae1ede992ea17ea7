/*
 * Draws one icon cell and turns touches on it into taps. setUp builds the views and a press
 * recognizer, layoutSubviews places them from iconSide and the badge text, and pressed follows the
 * touch. The shared state is moved: it is cleared when a press begins, set by any event other than
 * a clean release, and decides at the end whether didTap runs. The owner fills in the picture,
 * texts, isTarget and didTap.
 */
#include "Velkaro/scenes/system/home/home_screen_collection_view_cell.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double iconCornerRadius = 14;
constexpr double darkAlpha = 0.3;
constexpr double darkLinger = 0.1;
constexpr double badgeHeight = 24;
constexpr double titleGap = 4;
constexpr double titleHeight = 16;

}  // namespace

void HomeScreenCollectionViewCell::registerNib() {
    ui::StoryboardRegistry::shared().registerNib(nibName, [] { return ui::make<HomeScreenCollectionViewCell>(); });
}

HomeScreenCollectionViewCell::HomeScreenCollectionViewCell() = default;

void HomeScreenCollectionViewCell::setUp() {
    ui::CollectionViewCell::setUp();
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    titleLabel = ui::make<ui::Label>();
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    titleLabel->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    countLabel = ui::make<ui::Label>();
    countLabel->setTextAlignment(ui::TextAlignment::Center);
    countLabel->setTextColor(ui::Color::whiteColor());
    countLabel->setFont(ui::Font::systemFont(16));
    countLabel->setClipsToBounds(true);
    countLabel->setHidden(true);
    // The badge reaches past the cell's corner.
    setClipsToBounds(false);
    darkView = ui::make<ui::View>();
    darkView->setBackgroundColor(ui::Color(0, 0, 0, darkAlpha));
    darkView->setClipsToBounds(true);
    darkView->setUserInteractionEnabled(false);
    darkView->setHidden(true);
    // The order is the stacking order: the dark layer covers the picture, and the badge comes last
    // so that it stays bright during a press.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{imageView, titleLabel, darkView, countLabel}) {
        contentView()->addSubview(view);
    }
    // The cell owns this recognizer, so a strong pointer back to the cell would keep both alive
    // for good. shared_from_this also needs the cell to be held by a shared_ptr already, which
    // rules out doing this in the constructor.
    auto press = std::make_shared<ui::LongPressGestureRecognizer>(foundation::guard(
        std::weak_ptr(std::static_pointer_cast<HomeScreenCollectionViewCell>(shared_from_this())),
        [](HomeScreenCollectionViewCell& cell, ui::GestureRecognizer& recognizer) { cell.pressed(recognizer); }));
    // With no minimum duration the press begins at touch-down, so the icon darkens at once. The
    // delegate lets other gestures, such as scrolling, run alongside it.
    press->setMinimumPressDuration(0);
    press->setDelegate(std::static_pointer_cast<HomeScreenCollectionViewCell>(shared_from_this()));
    addGestureRecognizer(press);
    setUserInteractionEnabled(true);
}

void HomeScreenCollectionViewCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    // The picture shrinks to fit a small cell. With an iconSide of 60 in a cell 80 wide and 90
    // high, it spans x 10 to 70 and the title starts at y 64.
    const double side = std::min({iconSide, bounds.width(), bounds.height()});
    const ui::Rect icon{(bounds.width() - side) / 2, 0, side, side};
    imageView->setFrame(icon);
    darkView->setFrame(icon);
    titleLabel->setFrame({0, icon.maxY() + titleGap, bounds.width(), titleHeight});
    for (const auto& rounded : {std::static_pointer_cast<ui::View>(imageView), darkView}) {
        rounded->layer()->setCornerRadius(iconCornerRadius);
    }
    // At least as wide as high, centred 2 points inside the picture's top-right corner.
    const ui::Size text = countLabel->intrinsicContentSize();
    // In that same cell a text 20 wide gives a badge of 24 by 24 at x 56, y -10, so it sticks out
    // above the cell.
    const double width = std::max(badgeHeight, text.width);
    countLabel->setFrame({icon.maxX() - 2 - width / 2, icon.minY() + 2 - badgeHeight / 2, width, badgeHeight});
    countLabel->layer()->setCornerRadius(badgeHeight / 2);
}

void HomeScreenCollectionViewCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    moved = false;
    darkView->setHidden(true);
}

void HomeScreenCollectionViewCell::pressed(ui::GestureRecognizer& press) {
    if (!isTarget) return;
    switch (press.state()) {
    case ui::GestureRecognizerState::Began:
        // A new press forgets how the last one went.
        moved = false;
        darkView->setHidden(false);
        return;
    case ui::GestureRecognizerState::Ended:
        if (!moved) {
            if (didTap) didTap();
            // The darkening stays for a moment after a tap. The weak pointer lets the cell go away
            // before the delay ends.
            foundation::DispatchQueue::main().asyncAfter(
                darkLinger, foundation::guard(std::weak_ptr(darkView), [](ui::View& dark) { dark.setHidden(true); }));
            return;
        }
        break;
    default: break;
    }
    // Reached by a move, a cancelled press, or a release after a move: the icon brightens at once,
    // and a later release of this press does not count as a tap.
    darkView->setHidden(true);
    moved = true;
}

}  // namespace velkaro
