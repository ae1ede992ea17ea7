#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <array>
#include <optional>

namespace velkaro {

// Channels of a colour as resolved for light traits, 0 to 1 for ordinary colours.
struct ColorComponents {
    double red = 0, green = 0, blue = 0, alpha = 0;
};
ColorComponents rgbaComponents(const ui::Color& color);
std::array<double, 4> componentArray(const ui::Color& color);

// The picture unscaled at (left, top) on a transparent canvas grown by the margins, at its scale.
// A picture that gives no canvas (nothing to draw, no size) comes back as it was.
ui::Image paddedWithInsets(const ui::Image& image, const ui::EdgeInsets& insets);
// Margins on the shorter sides that make the picture square.
ui::Image paddedToSquare(const ui::Image& image);
// The picture over a solid colour; without a colour the very same image.
ui::Image filledBackground(const ui::Image& image, const std::optional<ui::Color>& color);

// The image's size fitted inside width x height, aspect kept; (0, 0) for non-positive sizes.
ui::Size aspectFitSize(const ui::Image& image, double width, double height, bool enlarge);
// Exactly width x height points: stretched, or with `fill` covering it centred and cut equally.
// Animated pictures stay animated (every frame resized, stretched). Nothing to draw: the image as it was.
ui::Image resized(const ui::Image& image, bool opaque, bool fill, double width, double height, double scale);
ui::Image resizedToScreenScale(const ui::Image& image, double width, double height);
ui::Image scaledDownToFit(const ui::Image& image, double width, double height);
ui::Image scaledDownToFill(const ui::Image& image, double width, double height);
// Rotated about its centre on a canvas just large enough, edges rounded outward to whole points.
ui::Image rotated(const ui::Image& image, double radians);

// A Gaussian blur with clamped edges, cropped to the picture, keeping scale and orientation;
// without pixels the picture unchanged.
ui::Image gaussianBlurred(const ui::Image& image, double sigma);
QImage gaussianBlurredPixels(const QImage& pixels, double sigma);

}  // namespace velkaro
