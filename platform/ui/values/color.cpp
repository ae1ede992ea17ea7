/*
 * Builds colours from several notations and keeps them as sRGB doubles, or as a shared provider
 * that yields a colour once traits are known. resolved runs the provider, while comparing,
 * blending and converting to Qt go through resolvedLight. To get the dark variant of a dynamic
 * colour, call resolved first and work with its result.
 */
#include "platform/ui/values/color.h"

#include <algorithm>
#include <cmath>

namespace ui {

Color Color::hsb(double hue, double saturation, double brightness, double alpha) {
    double h = std::fmod(hue, 1.0);
    // fmod keeps the sign of its argument, so a hue of -0.25 arrives here negative and becomes
    // 0.75.
    if (h < 0) h += 1;
    h *= 6;
    // A tiny negative hue can round up to exactly 1 and make h 6, hence the cap. Hue 0.25 at full
    // saturation and brightness gives h 1.5, sector 1, f 0.5 and the colour (0.5, 1, 0).
    int sector = std::min(5, static_cast<int>(h));
    double f = h - sector;
    double v = brightness, p = v * (1 - saturation), q = v * (1 - saturation * f), t = v * (1 - saturation * (1 - f));
    switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
    }
}

// Works on the magnitude and puts the sign back, because pow of a negative base would give NaN for
// components below 0.
static double srgbToLinear(double c) {
    double a = std::abs(c);
    double l = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(l, c);
}

static double linearToSrgb(double l) {
    double a = std::abs(l);
    double c = a <= 0.0031308 ? a * 12.92 : 1.055 * std::pow(a, 1 / 2.4) - 0.055;
    return std::copysign(c, l);
}

Color Color::displayP3(double red, double green, double blue, double alpha) {
    // Both spaces share the sRGB transfer curve; the primaries differ by this linear map.
    double r = srgbToLinear(red), g = srgbToLinear(green), b = srgbToLinear(blue);
    // Each row sums to about 1, so white stays white. Pure P3 red gives 1.2249 here and negative
    // green and blue, which are kept.
    double lr = 1.2249 * r - 0.2247 * g;
    double lg = -0.0420 * r + 1.0419 * g;
    double lb = -0.0197 * r - 0.0786 * g + 1.0979 * b;
    return {linearToSrgb(lr), linearToSrgb(lg), linearToSrgb(lb), alpha};
}

Color Color::fromQt(const QColor& color) {
    QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

Color Color::dynamic(std::function<Color(const TraitCollection&)> provider) {
    Color color;
    color.provider_ = std::make_shared<const std::function<Color(const TraitCollection&)>>(std::move(provider));
    return color;
}

Color Color::dynamic(const Color& light, const Color& dark) {
    return dynamic([light, dark](const TraitCollection& traits) { return traits.isDark() ? dark : light; });
}

Color Color::resolved(const TraitCollection& traits) const {
    if (!provider_) return *this;
    // The provider may return another dynamic colour, so the answer is resolved again until it is
    // plain.
    return (*provider_)(traits).resolved(traits);
}

Color Color::resolvedLight() const { return provider_ ? resolved(TraitCollection{}) : *this; }

Color Color::withAlpha(double alpha) const {
    if (!provider_) return {red_, green_, blue_, alpha};
    auto provider = provider_;
    return dynamic([provider, alpha](const TraitCollection& traits) { return (*provider)(traits).withAlpha(alpha); });
}

bool operator==(const Color& a, const Color& b) {
    Color x = a.resolvedLight(), y = b.resolvedLight();
    return x.red_ == y.red_ && x.green_ == y.green_ && x.blue_ == y.blue_ && x.alpha_ == y.alpha_;
}

bool Color::isIdenticalTo(const Color& other) const {
    // Functions can't be compared, so sharing one provider pointer is the test; withAlpha makes a
    // new provider on each call.
    if (provider_ || other.provider_) return provider_ == other.provider_;
    return *this == other;
}

bool Color::identical(const std::optional<Color>& a, const std::optional<Color>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->isIdenticalTo(*b);
}

Color Color::interpolate(const Color& a, const Color& b, double t) {
    Color x = a.resolvedLight(), y = b.resolvedLight();
    auto mix = [t](double u, double v) { return u + (v - u) * t; };
    return {mix(x.red_, y.red_), mix(x.green_, y.green_), mix(x.blue_, y.blue_), mix(x.alpha_, y.alpha_)};
}

QColor Color::toQt() const {
    Color c = resolvedLight();
    // std::clamp lets NaN through, so NaN becomes 0 first.
    auto clamp = [](double v) { return std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0); };
    return QColor::fromRgbF(float(clamp(c.red_)), float(clamp(c.green_)), float(clamp(c.blue_)), float(clamp(c.alpha_)));
}

}  // namespace ui
