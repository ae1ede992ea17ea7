/*
 * Lays out a dock row of icons, empty slots and dividers over a blurred background. fill replaces
 * the row's content, setupLayout then applies a shape and places the dock at the bottom of its
 * superview, and layoutSubviews spreads the items. arranged_ holds the items from left to right,
 * and an item's position in it is what didSelect reports, so iconNumberAt is needed to get from
 * there to the records fill returned.
 */
#include "Velkaro/scenes/system/home/home_dock_view.h"

#include "Velkaro/scenes/system/home/home_icon_entry.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

#include <QPainter>

#include <algorithm>

namespace velkaro {

namespace {

constexpr double iconCornerRadius = 14;
constexpr double pressedDarkness = 0.3;
constexpr double badgeHeight = 24;
constexpr double dividerWidth = 1;

}  // namespace

// Returns a copy with black laid over it at the given alpha; at 0.3 an opaque channel of 200
// becomes 140. A null image comes back as it is.
ui::Image darkenedImage(const ui::Image& image, double alpha) {
    if (image.isNull()) return image;
    const QImage source = image.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage dark = source;
    QPainter painter(&dark);
    // SourceAtop keeps the image's own alpha, so transparent corners stay transparent instead of
    // turning into a dark square.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(dark.rect(), QColor::fromRgbF(0, 0, 0, float(alpha)));
    // Painting has to be finished before the image is handed on.
    painter.end();
    return ui::Image(dark, image.scale());
}

void HomeDockView::DockIconView::setUp() {
    ui::View::setUp();
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->setUserInteractionEnabled(true);
    imageView->layer()->setCornerRadius(iconCornerRadius);
    addSubview(imageView);
    auto press = std::make_shared<ui::LongPressGestureRecognizer>(foundation::guard(
        std::weak_ptr(std::static_pointer_cast<DockIconView>(shared_from_this())),
        [](DockIconView& icon, ui::GestureRecognizer& recognizer) { icon.pressed(recognizer); }));
    // With no minimum duration the press begins at touch-down, so the icon darkens at once and a
    // quick tap still counts.
    press->setMinimumPressDuration(0);
    addGestureRecognizer(press);
}

void HomeDockView::DockIconView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    imageView->setFrame(bounds);
    if (!badge) return;
    // The badge is at least as wide as it is high, so short text gives a circle and longer text a
    // pill.
    const double width = std::max(badgeHeight, badge->intrinsicContentSize().width);
    // Centres the badge 2 points in from the icon's top right corner. On a 60-point icon a
    // 24-point badge runs from x = 46 to 70 and y = -10 to 14; it is a sibling of imageView, whose
    // clipping would cut it off.
    badge->setFrame({bounds.maxX() - 2 - width / 2, bounds.minY() + 2 - badgeHeight / 2, width, badgeHeight});
    badge->layer()->setCornerRadius(badgeHeight / 2);
}

// Icons that are no target neither darken nor report. For the others the callback runs on release,
// and a cancelled press restores the picture.
void HomeDockView::DockIconView::pressed(ui::GestureRecognizer& press) {
    if (!isTarget) return;
    switch (press.state()) {
    case ui::GestureRecognizerState::Began: imageView->setImage(darkImage); break;
    case ui::GestureRecognizerState::Cancelled: imageView->setImage(originalImage); break;
    // The icon stays dark: the screen it opens takes over.
    case ui::GestureRecognizerState::Ended:
        if (callback) callback(index);
        break;
    default: break;
    }
}

void HomeDockView::setUp() {
    ui::View::setUp();
    effectView = ui::make<ui::VisualEffectView>(std::make_shared<ui::BlurEffect>(ui::BlurEffectStyle::Light));
    stackParentView = ui::make<ui::View>();
    stackView = ui::make<ui::View>();
    stackView->setBackgroundColor(ui::Color::clear());
    addSubview(effectView);
    addSubview(stackParentView);
    stackParentView->addSubview(stackView);
    setClipsToBounds(true);
    // Stays hidden until setupLayout finds something in the row.
    setHidden(true);
}

void HomeDockView::removeAllIcons(double side) {
    for (const auto& view : arranged_) view->removeFromSuperview();
    arranged_.clear();
    itemSize = side;
    setNeedsLayout();
}

void HomeDockView::addIcon(const ui::Image& image, const std::optional<QString>& badge, bool isTarget,
                           const ui::Color& badgeColor) {
    auto icon = ui::make<DockIconView>();
    // The index counts slots and dividers too, since they share arranged_. It stays right because
    // items are appended at the end or removed all together.
    icon->index = int(arranged_.size());
    icon->originalImage = image;
    icon->darkImage = darkenedImage(image, pressedDarkness);
    icon->imageView->setImage(image);
    icon->isTarget = isTarget;
    // The dock owns the icon and the icon holds this callback, so the dock is captured weakly.
    icon->callback = foundation::guard(std::weak_ptr(std::static_pointer_cast<HomeDockView>(shared_from_this())),
                                       [](HomeDockView& dock, int position) {
                                           if (dock.didSelect) dock.didSelect(position);
                                       });
    if (badge) {
        icon->badge = ui::make<ui::Label>();
        icon->badge->setText(homeBadgeText(*badge));
        icon->badge->setTextColor(ui::Color::whiteColor());
        icon->badge->setTextAlignment(ui::TextAlignment::Center);
        icon->badge->setFont(ui::Font::systemFont(16));
        icon->badge->setClipsToBounds(true);
        icon->badge->setBackgroundColor(badgeColor);
        icon->addSubview(icon->badge);
    }
    stackView->addSubview(icon);
    arranged_.push_back(icon);
    setNeedsLayout();
}

namespace {

// Has a type of its own so that takesIconRoom can tell an empty slot from a divider, which is a
// plain view.
class DockEmptySlotView : public ui::View {};

}  // namespace

// Decides by type which items are as wide as an icon; the rest get the divider's width.
bool HomeDockView::takesIconRoom(const ui::View& view) {
    return dynamic_cast<const DockIconView*>(&view) != nullptr || dynamic_cast<const DockEmptySlotView*>(&view) != nullptr;
}

void HomeDockView::addEmptySlot() {
    auto slot = ui::make<DockEmptySlotView>();
    slot->setBackgroundColor(ui::Color(0.5, 0.5, 0.5));
    stackView->addSubview(slot);
    arranged_.push_back(slot);
    setNeedsLayout();
}

void HomeDockView::addSpacer() {
    auto divider = ui::make<ui::View>();
    divider->setBackgroundColor(ui::Color(0.5, 0.5, 0.5));
    stackView->addSubview(divider);
    arranged_.push_back(divider);
    setNeedsLayout();
}

// Rebuilds the row and returns the icon records alone, in row order. For icon, divider, icon it
// returns two records; a tap on the last icon reports position 2, and iconNumberAt(2) gives 1, its
// index in them.
std::vector<HomeIconEntry> HomeDockView::fill(const std::vector<HomeDockLine>& lines, double side,
                                              const ui::Color& badgeColor) {
    removeAllIcons(side);
    std::vector<HomeIconEntry> records;
    for (const HomeDockLine& line : lines) {
        if (const auto* entry = std::get_if<HomeIconEntry>(&line)) {
            addIcon(entry->image, entry->count, entry->isTarget, badgeColor);
            records.push_back(*entry);
        } else if (std::holds_alternative<HomeDockEmptySlot>(line)) {
            addEmptySlot();
        } else {
            addSpacer();
        }
    }
    return records;
}

// Call it after fill: both the hiding and a width taken from the row depend on what arranged_
// holds by now.
void HomeDockView::setupLayout(const HomeDockShape& shape) {
    shape_ = shape;
    layer()->setCornerRadius(shape.cornerRadius);
    setHidden(arranged_.empty());
    placeInSuperview();
}

// Gives how many icons stand before the position, or nothing when the position is out of range or
// holds a slot or divider.
std::optional<std::size_t> HomeDockView::iconNumberAt(int position) const {
    if (position < 0 || std::size_t(position) >= arranged_.size()) return std::nullopt;
    const auto isIcon = [](const std::shared_ptr<ui::View>& view) { return dynamic_cast<const DockIconView*>(view.get()) != nullptr; };
    if (!isIcon(arranged_[std::size_t(position)])) return std::nullopt;
    return std::size_t(std::count_if(arranged_.begin(), arranged_.begin() + position, isIcon));
}

// The row's width with icons at full size: four icons of 60, one divider and spacing of 10 make
// 240 + 1 + 4 * 10 = 281.
double HomeDockView::rowWidth() const {
    double width = 0;
    for (const auto& view : arranged_) width += takesIconRoom(*view) ? itemSize : dividerWidth;
    if (!arranged_.empty()) width += shape_.spacing * double(arranged_.size() - 1);
    return width;
}

void HomeDockView::placeInSuperview() {
    const auto parent = superview();
    if (!parent) return;
    const ui::Size area = parent->bounds().size;
    // With a side inset the dock's width follows the superview; without one it wraps the row plus
    // stackInset on both sides.
    const double width = shape_.sideInset ? area.width - 2 * *shape_.sideInset : rowWidth() + 2 * shape_.stackInset;
    setFrame({(area.width - width) / 2, area.height - shape_.height - shape_.bottomOffset, width, shape_.height});
}

// Shares out the width left after insets, dividers and gaps. In a 300-point dock with insets of
// 10, four 70-point icons and gaps of 10 leave 300 - 20 - 30 = 250, so each icon gets 62.5. The
// clamp keeps icons from growing past itemSize or going negative.
double HomeDockView::iconSide() const {
    // The icons give way to the dock's insets, as their width's low priority lets them.
    if (!shape_.sideInset) return itemSize;
    std::size_t icons = 0;
    for (const auto& view : arranged_) icons += takesIconRoom(*view) ? 1 : 0;
    // A row of dividers alone would otherwise divide by zero.
    if (icons == 0) return itemSize;
    const double room = bounds().width() - 2 * shape_.stackInset - (rowWidth() - double(icons) * itemSize);
    return std::clamp(room / double(icons), 0.0, itemSize);
}

void HomeDockView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    effectView->setFrame(bounds);
    stackParentView->setFrame(bounds);
    const double side = iconSide();
    double width = 0;
    for (const auto& view : arranged_) width += takesIconRoom(*view) ? side : dividerWidth;
    // The same sum as rowWidth, but with the side the icons really get, so that a shrunken row is
    // still centred.
    if (!arranged_.empty()) width += shape_.spacing * double(arranged_.size() - 1);
    stackView->setFrame({(bounds.width() - width) / 2, (bounds.height() - itemSize) / 2, width, itemSize});
    double x = 0;
    for (const auto& view : arranged_) {
        const bool icon = takesIconRoom(*view);
        const double across = icon ? side : dividerWidth;
        // Shrunken icons are centred in the row's height, which stays itemSize: at 62.5 of 70 they
        // start at y = 3.75. Dividers fill the whole height.
        view->setFrame({x, icon ? (itemSize - side) / 2 : 0, across, icon ? side : itemSize});
        x += across + shape_.spacing;
    }
}

}  // namespace velkaro
