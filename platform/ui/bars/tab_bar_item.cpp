/*
 * Holds what one tab shows and calls a single handler after a change. The setters here store first
 * and notify second, so the handler already reads the new value, and they notify even when the
 * value is the same.
 */
#include "platform/ui/bars/tab_bar_item.h"

namespace ui {

TabBarItem::TabBarItem(const QString& title, const Image& image, int tag) : title_(title), image_(image), tag_(tag) {}

TabBarItem::TabBarItem(const QString& title, const Image& image, const Image& selectedImage)
    : title_(title), image_(image), selectedImage_(selectedImage) {}

void TabBarItem::notifyChange() {
    // The handler is empty until one is set.
    if (changed_) changed_();
}

void TabBarItem::setTitle(const QString& title) {
    title_ = title;
    notifyChange();
}

void TabBarItem::setImage(const Image& image) {
    image_ = image;
    notifyChange();
}

void TabBarItem::setSelectedImage(const Image& image) {
    selectedImage_ = image;
    notifyChange();
}

void TabBarItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    notifyChange();
}

void TabBarItem::setBadgeValue(std::optional<QString> value) {
    badgeValue_ = std::move(value);
    notifyChange();
}

void TabBarItem::setBadgeColor(std::optional<Color> color) {
    badgeColor_ = std::move(color);
    notifyChange();
}

namespace {
// Built on first use, so it is ready even for code running during static initialisation.
std::optional<Color>& sharedSelectedTitleColor() {
    static std::optional<Color> color;
    return color;
}
}  // namespace

const std::optional<Color>& TabBarItem::selectedTitleColorAppearance() { return sharedSelectedTitleColor(); }

// No item's handler is called, so visible bars keep their colours until their next update.
void TabBarItem::setSelectedTitleColorAppearance(std::optional<Color> color) { sharedSelectedTitleColor() = std::move(color); }

}  // namespace ui
