#pragma once

#include <QColor>
#include <QImage>

#include <optional>

namespace imaging {

// A colour as four single-precision components in the extended sRGB space (values outside 0...1 kept).
struct RgbaColor {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
};

inline constexpr RgbaColor whiteColor{1, 1, 1, 1};

// The display correction a performer sets: off, or a colour every shown colour and picture is multiplied by.
struct ColorCalibration {
    bool enabled = false;
    RgbaColor color = whiteColor;
};

// Each of red, green and blue becomes c * (1 - level) + cal * calAlpha * c * level; alpha is kept.
// The colour comes back unchanged when the calibration is off.
QColor calibratedColor(const QColor& color, const ColorCalibration& calibration, double level);

// A colour matrix with one factor per channel and no bias: out = in * factor, channel by channel, on
// unpremultiplied values, clamped to 0...1.
class ColorMatrixFilter {
public:
    explicit ColorMatrixFilter(const RgbaColor& factors) : factors_(factors) {}

    const RgbaColor& factors() const { return factors_; }
    // A null image for a null input; otherwise an ARGB32 premultiplied image of the same size and
    // device pixel ratio.
    QImage apply(const QImage& image) const;

private:
    RgbaColor factors_;
};

// The calibration's filter while it is on; none when it is off.
std::optional<ColorMatrixFilter> makeCalibrationFilter(const ColorCalibration& calibration);

// The picture run through the calibration filter; the picture unchanged when the calibration is off, and a
// null image for a null input.
QImage calibratedImage(const QImage& image, const ColorCalibration& calibration);

}  // namespace imaging
