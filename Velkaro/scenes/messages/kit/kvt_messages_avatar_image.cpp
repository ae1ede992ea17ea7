/*
 * Builds avatar records holding a normal, a highlighted and a placeholder picture. Pictures go
 * straight to kvt_circularImage, which stretches them into a square and clips it to a circle;
 * initials are first drawn onto a flat square and then take the same path. Drawing uses the
 * current screen scale, and nothing is cached here.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_avatar_image.h"

#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/text/text_measurement.h"

#include <QPainter>
#include <QPainterPath>

namespace velkaro {

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImage::avatarWithImage(const ui::Image& image) {
    return std::make_shared<KvtMessagesAvatarImage>(image, image, image);
}

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImage::avatarImageWithPlaceholder(const ui::Image& placeholder) {
    return std::make_shared<KvtMessagesAvatarImage>(ui::Image(), ui::Image(), placeholder);
}

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImage::copy() const {
    // Size in points is pixels divided by scale, so a 30-point picture at scale 3 has 90 pixels
    // and its copy measures 90 points. Null pictures pass through unchanged, which keeps a
    // placeholder-only record without an avatar.
    const auto rescaled = [](const ui::Image& image) { return image.isNull() ? image : ui::Image(image.pixels(), 1); };
    return std::make_shared<KvtMessagesAvatarImage>(rescaled(avatarImage_), rescaled(highlightedImage_), rescaled(placeholderImage_));
}

ui::Image KvtMessagesAvatarImageFactory::kvt_circularImage(const ui::Image& image, unsigned diameter,
                                                           const std::optional<ui::Color>& highlight) {
    // Zero is the one diameter that gives a null picture; a positive one gives a bitmap even for
    // an empty source.
    if (diameter == 0) return {};
    const ui::Rect square(0, 0, diameter, diameter);
    return ui::Image::drawn(square.size, currentMetrics<ScreenMetrics>().scale, false, [&](QPainter& painter) {
        QPainterPath oval;
        oval.addEllipse(QRectF(0, 0, diameter, diameter));
        painter.setRenderHint(QPainter::Antialiasing);
        // The clip has to be set before the picture is drawn, since it affects later painting
        // only; it leaves the corners of the square transparent.
        painter.setClipPath(oval);
        image.draw(painter, square);
        // Painted after the picture so that it tints it: with highlightColor(), white at 255
        // becomes about 255 * 0.7 + 25.5 * 0.3 = 186.
        if (highlight) painter.fillPath(oval, highlight->toQt());
    });
}

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImageFactory::avatarImageWithPlaceholder(const ui::Image& placeholder,
                                                                                                  unsigned diameter) {
    return KvtMessagesAvatarImage::avatarImageWithPlaceholder(kvt_circularImage(placeholder, diameter, std::nullopt));
}

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImageFactory::avatarImageWithImage(const ui::Image& image, unsigned diameter) {
    // Fills both the avatar and the placeholder slot, while the highlighted form is drawn from the
    // source again.
    const ui::Image round = circularAvatarImage(image, diameter);
    return std::make_shared<KvtMessagesAvatarImage>(round, circularAvatarHighlightedImage(image, diameter), round);
}

ui::Image KvtMessagesAvatarImageFactory::circularAvatarImage(const ui::Image& image, unsigned diameter) {
    return kvt_circularImage(image, diameter, std::nullopt);
}

ui::Image KvtMessagesAvatarImageFactory::circularAvatarHighlightedImage(const ui::Image& image, unsigned diameter) {
    return kvt_circularImage(image, diameter, highlightColor());
}

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImageFactory::avatarImageWithUserInitials(
    const QString& initials, const ui::Image& background, const ui::Color& textColor, const ui::Font& font, unsigned diameter) {
    return initialsAvatar(initials, [&](QPainter& painter, const ui::Rect& square) { background.draw(painter, square); }, textColor,
                          font, diameter);
}

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImageFactory::avatarImageWithUserInitials(
    const QString& initials, const ui::Color& background, const ui::Color& textColor, const ui::Font& font, unsigned diameter) {
    return initialsAvatar(initials, [&](QPainter& painter, const ui::Rect& square) { painter.fillRect(square.toQt(), background.toQt()); },
                          textColor, font, diameter);
}

std::shared_ptr<KvtMessagesAvatarImage> KvtMessagesAvatarImageFactory::initialsAvatar(
    const QString& initials, const std::function<void(QPainter&, const ui::Rect&)>& background, const ui::Color& textColor,
    const ui::Font& font, unsigned diameter) {
    // Stops before measuring text; the caller still gets a record, not a null pointer, with three
    // null pictures in it.
    if (diameter == 0) return std::make_shared<KvtMessagesAvatarImage>(ui::Image(), ui::Image(), ui::Image());
    const ui::Rect square(0, 0, diameter, diameter);
    ui::TextLayoutOptions options;
    options.numberOfLines = 1;
    options.lineBreakMode = ui::LineBreakMode::ByClipping;
    options.defaultFont = font;
    options.defaultColor = textColor;
    // Measured unbounded so initials wider than the circle stay on one line and the crop cuts them.
    const ui::TextMeasurement text(ui::AttributedString(initials), options);
    const ui::Size textSize = text.size();
    // Text wider than the circle gives a negative x: 80 points in a diameter of 30 start at -25,
    // so the crop takes as much from the left as from the right.
    const ui::Point origin((diameter - textSize.width) / 2, (diameter - textSize.height) / 2);
    const ui::Image flat = ui::Image::drawn(square.size, currentMetrics<ScreenMetrics>().scale, false, [&](QPainter& painter) {
        // The background covers the square first; drawn after the text it would hide the initials.
        background(painter, square);
        text.draw(painter, origin);
    });
    const ui::Image round = kvt_circularImage(flat, diameter, std::nullopt);
    return std::make_shared<KvtMessagesAvatarImage>(round, kvt_circularImage(round, diameter, highlightColor()), round);
}

}  // namespace velkaro
