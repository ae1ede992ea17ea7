#pragma once

#include "Velkaro/scenes/messages/kit/kvt_message_data.h"
#include "platform/ui/values/font.h"

#include <functional>
#include <memory>

class QPainter;

namespace velkaro {

// The sender picture beside a bubble: the picture, its highlighted form and what shows without one.
class KvtMessagesAvatarImage : public KvtMessageAvatarImageDataSource {
public:
    KvtMessagesAvatarImage(ui::Image avatarImage, ui::Image highlightedImage, ui::Image placeholderImage)
        : avatarImage_(std::move(avatarImage)), highlightedImage_(std::move(highlightedImage)), placeholderImage_(std::move(placeholderImage)) {}
    // The one picture in all three places.
    static std::shared_ptr<KvtMessagesAvatarImage> avatarWithImage(const ui::Image& image);
    // No picture yet.
    static std::shared_ptr<KvtMessagesAvatarImage> avatarImageWithPlaceholder(const ui::Image& placeholder);

    ui::Image avatarImage() const override { return avatarImage_; }
    void setAvatarImage(const ui::Image& image) { avatarImage_ = image; }
    ui::Image avatarHighlightedImage() const override { return highlightedImage_; }
    void setAvatarHighlightedImage(const ui::Image& image) { highlightedImage_ = image; }
    ui::Image avatarPlaceholderImage() const override { return placeholderImage_; }
    // What a debugger shows: the picture, else the placeholder.
    ui::Image previewImage() const { return avatarImage_.isNull() ? placeholderImage_ : avatarImage_; }
    // New pictures of the same bitmaps, at scale 1.
    std::shared_ptr<KvtMessagesAvatarImage> copy() const;

private:
    ui::Image avatarImage_;
    ui::Image highlightedImage_;
    ui::Image placeholderImage_;
};

// Round avatar pictures from a picture or from initials, at the device's scale. A diameter of 0 gives
// empty pictures rather than bitmaps without pixels.
class KvtMessagesAvatarImageFactory {
public:
    static ui::Color highlightColor() { return ui::Color::white(0.1f, 0.3f); }

    static std::shared_ptr<KvtMessagesAvatarImage> avatarImageWithPlaceholder(const ui::Image& placeholder, unsigned diameter);
    static std::shared_ptr<KvtMessagesAvatarImage> avatarImageWithImage(const ui::Image& image, unsigned diameter);
    static ui::Image circularAvatarImage(const ui::Image& image, unsigned diameter);
    static ui::Image circularAvatarHighlightedImage(const ui::Image& image, unsigned diameter);
    static std::shared_ptr<KvtMessagesAvatarImage> avatarImageWithUserInitials(const QString& initials, const ui::Image& background,
                                                                               const ui::Color& textColor, const ui::Font& font,
                                                                               unsigned diameter);
    static std::shared_ptr<KvtMessagesAvatarImage> avatarImageWithUserInitials(const QString& initials, const ui::Color& background,
                                                                               const ui::Color& textColor, const ui::Font& font,
                                                                               unsigned diameter);

    static ui::Image kvt_circularImage(const ui::Image& image, unsigned diameter, const std::optional<ui::Color>& highlight);

private:
    // The initials centred on one line over the background, made round; the record's highlight rounds it again.
    static std::shared_ptr<KvtMessagesAvatarImage> initialsAvatar(const QString& initials,
                                                                  const std::function<void(QPainter&, const ui::Rect&)>& background,
                                                                  const ui::Color& textColor, const ui::Font& font, unsigned diameter);
};

}  // namespace velkaro
