#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/web/page_reader.h"

#include <QSize>

#include <optional>
#include <utility>

namespace web {

// Where the parts of a page lie at a width, in points from the page's top. Copies of the picture are
// as tall as the width makes them, put on whole device pixels so that they meet without a seam.
class PageLayout {
public:
    // picture and logo: their sizes in pixels, empty when they are missing.
    PageLayout(const Page& page, QSize picture, QSize logo, double width, double scale);

    double width() const { return width_; }
    double headerHeight() const { return headerHeight_; }
    double copyHeight() const { return copyHeight_; }
    int copies() const { return copies_; }
    double copyTop(int index) const { return headerHeight_ + index * copyHeight_; }
    double height() const { return copyTop(copies_); }
    // The copies that show between two heights: the first and the one past the last.
    std::pair<int, int> copiesBetween(double top, double bottom) const;
    // The logo's place in the header band: its natural size (a pixel a point) scaled down to fit the
    // band's padding and the share of the height left inside it, standing on the padding, centred.
    const std::optional<ui::Rect>& logoFrame() const { return logoFrame_; }

private:
    double width_;
    double headerHeight_ = 0;
    double copyHeight_ = 0;
    int copies_;
    std::optional<ui::Rect> logoFrame_;
};

}  // namespace web
