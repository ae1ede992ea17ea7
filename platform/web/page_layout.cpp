/*
 * Works out once, in the constructor, how tall the header, the logo and each picture copy are, so
 * that later queries are plain arithmetic.
 */
#include "platform/web/page_layout.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {

std::optional<ui::Rect> placeLogo(QSize logo, double width) {
    if (logo.isEmpty()) return std::nullopt;
    const double innerWidth = std::max(0.0, width - 2.0 * HeaderBand::paddingSide);
    const double innerHeight = HeaderBand::height - HeaderBand::paddingTop - HeaderBand::paddingBottom;
    const double tallest = innerHeight * HeaderBand::logoMaximumHeightPercent / 100;
    // The 1.0 keeps a small logo from being enlarged. A logo of 100 by 200 with 44.8 points
    // allowed gets 0.224 and becomes 22.4 wide.
    const double scale = std::min({1.0, innerWidth / logo.width(), tallest / logo.height()});
    const ui::Size size(logo.width() * scale, logo.height() * scale);
    return ui::Rect(HeaderBand::paddingSide + (innerWidth - size.width) / 2,
                    HeaderBand::height - HeaderBand::paddingBottom - size.height, size.width, size.height);
}

}  // namespace

// A width that is negative or not finite counts as 0, which leaves the copies without height.
PageLayout::PageLayout(const Page& page, QSize picture, QSize logo, double width, double scale)
    : width_(std::isfinite(width) ? std::max(0.0, width) : 0), copies_(page.copies) {
    if (page.header) {
        headerHeight_ = HeaderBand::height;
        if (page.header->logoSource) logoFrame_ = placeLogo(logo, width_);
    }
    if (picture.isEmpty() || width_ <= 0) return;
    const double pixelsPerPoint = std::isfinite(scale) && scale > 0 ? scale : 1;
    // For example 1000 by 333 pixels at width 100 is 33.3 points; at scale 2 that is 66.6 pixels,
    // rounded to 67, so 33.5 points.
    const double exact = width_ * picture.height() / picture.width();
    // At least a device pixel, so that every copy shows.
    copyHeight_ = std::max(1.0, std::round(exact * pixelsPerPoint)) / pixelsPerPoint;
}

std::pair<int, int> PageLayout::copiesBetween(double top, double bottom) const {
    // Written as negated comparisons so that NaN ends here too.
    if (!(copyHeight_ > 0) || !(bottom > top)) return {0, 0};
    const auto index = [&](double y, double (*round)(double)) {
        // Clamped while still a double, since casting one beyond int's range is undefined. With
        // copies 250 tall and no header, 200 to 350 gives floor 0.8 = 0 and ceil 1.4 = 2.
        return int(std::clamp(round((y - headerHeight_) / copyHeight_), 0.0, double(copies_)));
    };
    return {index(top, std::floor), index(bottom, std::ceil)};
}

}  // namespace web
