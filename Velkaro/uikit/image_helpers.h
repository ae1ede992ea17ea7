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
// The circular centre-square crop of a picture of w x h points: the square of the shorter side, the longer
// side cut equally at both ends (an odd unit from the right or bottom end), inside the circle that fills it,
// transparent outside it; s x s points at the picture's scale. The crop rectangle takes the point size as
// bitmap coordinates, with neither the scale nor the orientation applied to it, so a picture at scale 2 or 3
// gives a square cut from the upper left part of its bitmap, stretched to s points. No bitmap, or a rectangle
// outside the bitmap: an empty picture.
ui::Image squareCropped(const ui::Image& image);
// Rotated about its centre on a canvas just large enough, edges rounded outward to whole points.
ui::Image rotated(const ui::Image& image, double radians);

// A Gaussian blur with clamped edges, cropped to the picture, keeping scale and orientation;
// without pixels the picture unchanged.
ui::Image gaussianBlurred(const ui::Image& image, double sigma);
QImage gaussianBlurredPixels(const QImage& pixels, double sigma);

}  // namespace velkaro
