#pragma once

#include <optional>

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"

namespace velkaro {

// Pixel-by-pixel recolourings of a picture, each on one premultiplied RGBA bitmap. Each gives an
// empty image when the source has no pixels or its bitmap would be too large to address.

// The colour laid over the picture's un-premultiplied colours by the colour's own alpha; shape kept.
ui::Image colorizedImage(const ui::Image& image, const ui::Color& color);
// The shape in the colour (its alpha unused), at the source's scale.
ui::Image tintedImage(const ui::Image& image, const ui::Color& color);
// The shape in white, one pixel per point.
ui::Image whiteSilhouetteImage(const ui::Image& image);
// Each colour channel moved towards the colour by `factor` (at the pixel's alpha), one pixel per point.
ui::Image tintedImageWithAlpha(const ui::Image& image, const ui::Color& color, double factor);
// Every byte, alpha too, multiplied by `factor` clamped to 0...1: a uniform fade.
ui::Image dimmedImage(const ui::Image& image, double factor);
// The picture's shape cut out of white: transparent parts become white, opaque ones a hole.
ui::Image invertedWhiteMaskImage(const ui::Image& image);
// The size in points of what the one-pixel-per-point recolourings (silhouette, inverted mask) make of the
// picture, without making it; none when they would give an empty image.
std::optional<ui::Size> pointRecolouringSize(const ui::Image& image);

}  // namespace velkaro
