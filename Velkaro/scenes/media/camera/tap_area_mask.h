#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace velkaro {

// Where a picture's pixels are not transparent, stretched over the whole screen: one byte per pixel,
// decoded once, so a touch costs one multiplication and one read.
class TapAreaMask {
public:
    // Keeps the fourth byte of every pixel of a bitmap of four bytes a pixel; any other layout keeps no
    // bytes, which makes every point a hit. A null image empties the mask.
    void load(const QImage& image);
    // fx and fy are fractions of the screen's width and height. A point past the bytes kept is a hit, so
    // an empty mask hits everywhere; a point off the screen (or not a number) is none.
    bool isHit(double fx, double fy) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> alpha_;
};

}  // namespace velkaro
