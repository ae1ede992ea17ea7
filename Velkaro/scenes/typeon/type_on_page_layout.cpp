/*
 * Computes the frames of a type-on page and of its photo from plain numbers, without touching a
 * view. Both functions scale the given rectangle by percent, by a reference size or by a factor,
 * and pass every divisor that comes from the input through one check and every rectangle through
 * another. What fails a check comes out as no value, field by field, so one bad number does not
 * take the other results with it.
 */
#include "Velkaro/scenes/typeon/type_on_page_layout.h"

#include <cmath>

namespace velkaro {

namespace {

bool isFinite(const ui::Rect& rect) {
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) && std::isfinite(rect.size.width) &&
           std::isfinite(rect.size.height);
}

std::optional<ui::Rect> finite(const ui::Rect& rect) { return isFinite(rect) ? std::optional(rect) : std::nullopt; }

ui::Rect scaled(const ui::Rect& rect, double sx, double sy) {
    return {rect.origin.x * sx, rect.origin.y * sy, rect.size.width * sx, rect.size.height * sy};
}

// A usable divisor: not zero and a number.
std::optional<double> divisor(double value) {
    return value != 0 && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

TypeOnPageFrames typeOnPageFrames(const TypeOnPageInput& input) {
    TypeOnPageFrames frames;
    const ui::Rect& given = input.textFrame;
    const ui::Size pixels = input.picturePixels;
    const double sw = input.screen.width, sh = input.screen.height;
    // The wider of picture and text frame is fitted to the screen width. A 1170 pixel picture with
    // a 900 wide frame on a 390 point screen gives a factor of 390 / 1170, so the frame becomes
    // 300 wide.
    const double widest = std::max(std::abs(given.size.width), pixels.width);
    const double tallest = std::max(std::abs(given.size.height), pixels.height);
    const std::optional<double> a = divisor(widest);
    const std::optional<double> k = a ? std::optional(sw / *a) : std::nullopt;
    if (k) {
        frames.background = finite({0, 0, pixels.width * *k, pixels.height * *k});
        if (const double height = tallest * *k; std::isfinite(height) && std::isfinite(sw)) frames.contentSize = ui::Size{sw, height};
    }
    switch (input.placing) {
    case TextFramePlacing::percentage: frames.text = finite(scaled(given, sw / 100, sh / 100)); break;
    case TextFramePlacing::reference: {
        // Each axis has its own factor here, so the frame's proportions may change.
        const auto rw = divisor(input.referenceResolution.width), rh = divisor(input.referenceResolution.height);
        if (rw && rh) frames.text = finite(scaled(given, sw / *rw, sh / *rh));
        break;
    }
    case TextFramePlacing::absolute:
        if (k) frames.text = finite(scaled(given, *k, *k));
        break;
    }
    return frames;
}

PhotoFrame photoFrame(const PhotoFrameInput& input) {
    PhotoFrame result;
    const auto scale = divisor(input.scale);
    if (input.percentage) {
        result.frame = finite(scaled(input.frame, input.screenView.width / 100, input.screenView.height / 100));
    } else if (scale) {
        result.frame = finite(scaled(input.frame, 1 / *scale, 1 / *scale));
    }
    // The radius is in pixels even when the frame is in percent, so it needs the scale in both
    // cases.
    if (input.cornerRadius && scale) result.cornerRadius = *input.cornerRadius / *scale;
    return result;
}

}  // namespace velkaro
