#pragma once

#include "Velkaro/scenes/lockscreen/glassclock/glass_digit_style.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Digits of glass lying on a wallpaper: a pure function of the digit outline, the wallpaper and where both lie
// on the screen. Buffers are row-major with row 0 at the top; lengths in pixels unless named in points.
namespace velkaro {

// The image of the outline's digits made of glass, canvasRect's size in points at `scale` (premultiplied
// RGBA, sRGB), the wallpaper drawn into wallpaperRect showing through. Nothing for a canvas below one pixel
// or one too large to work on.
QImage renderGlassDigits(const QPainterPath& outline, const QImage& wallpaper, const QRectF& wallpaperRect,
                         const QRectF& canvasRect, double scale, const GlassDigitStyle& style);

// For every pixel whose mask byte is 128 or more, the Euclidean distance to the nearest pixel below 128; 0
// for the pixels below 128. Exact, unless a graphics path answers first.
std::vector<float> glyphDistanceField(std::span<const std::uint8_t> mask, int width, int height);

// The graphics-processor steps. There is no accelerator on our platform, so each reports failure and its
// caller takes the processor path, whose result means the same.
std::optional<std::vector<float>> jumpFloodDistanceField(std::span<const std::uint8_t> mask, int width, int height);
// rgb: three floats a pixel (the wallpaper copies carry no alpha: nothing reads it).
bool gaussianBlurRGBA(std::span<float> rgb, int width, int height, int radius);
bool gaussianBlurGray(std::span<float> field, int width, int height, int radius);

// One channel blurred in place by two running-sum box passes of width 2·radius + 1 (edges clamped), which
// approximate a Gaussian; a radius of 0 or less leaves it as it is.
void boxBlurGray(std::span<float> field, int width, int height, int radius);

// The mask with its convex corners cut back by about radius pixels; shapes never grow. Unchanged below 0.5.
std::vector<std::uint8_t> roundMaskCorners(std::span<const std::uint8_t> mask, int width, int height, double radius);

// Red, green and blue at (x, y) by bilinear interpolation, x and y clamped to the picture.
std::array<float, 3> sampleRGB(std::span<const float> rgb, int width, int height, double x, double y);

}  // namespace velkaro
