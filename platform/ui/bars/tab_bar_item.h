#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <functional>
#include <optional>

namespace ui {

// One tab: a title over an image (another one while selected), a tag, and an optional badge.
class TabBarItem {
public:
    TabBarItem(const QString& title, const Image& image, int tag = 0);
    TabBarItem(const QString& title, const Image& image, const Image& selectedImage);
    TabBarItem(const TabBarItem&) = delete;
    TabBarItem& operator=(const TabBarItem&) = delete;

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    const Image& image() const { return image_; }
    void setImage(const Image& image);
    // Falls back to the image when none is set.
    const Image& selectedImage() const { return selectedImage_.isNull() ? image_ : selectedImage_; }
    void setSelectedImage(const Image& image);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // None hides the badge; an empty text shows it without a number.
    const std::optional<QString>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<QString> value);
    // None = the system red.
    const std::optional<Color>& badgeColor() const { return badgeColor_; }
    void setBadgeColor(std::optional<Color> color);

    // The appearance every tab bar item shares: the title colour of a selected item (none = the bar's tint).
    // Bars read it when they next update their buttons.
    static const std::optional<Color>& selectedTitleColorAppearance();
    static void setSelectedTitleColorAppearance(std::optional<Color> color);

    // The tab bar showing this item listens here.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void notifyChange();

    QString title_;
    Image image_;
    Image selectedImage_;
    int tag_ = 0;
    bool enabled_ = true;
    std::optional<QString> badgeValue_;
    std::optional<Color> badgeColor_;
    std::function<void()> changed_;
};

}  // namespace ui
