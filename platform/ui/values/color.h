#pragma once

#include "platform/ui/values/trait_collection.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

// An sRGB colour with components in doubles (values outside 0...1 kept, as extended sRGB does),
// or a dynamic colour that picks one by the traits it is resolved against.
class Color {
public:
    Color() = default;  // clear
    Color(double red, double green, double blue, double alpha = 1) : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    static Color white(double white, double alpha = 1) { return {white, white, white, alpha}; }
    // Hue, saturation and brightness in 0...1.
    static Color hsb(double hue, double saturation, double brightness, double alpha = 1);
    // Display P3 components, converted to extended sRGB.
    static Color displayP3(double red, double green, double blue, double alpha = 1);
    static Color fromQt(const QColor& color);
    static Color dynamic(std::function<Color(const TraitCollection&)> provider);
    static Color dynamic(const Color& light, const Color& dark);

    static Color clear() { return {0, 0, 0, 0}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color whiteColor() { return {1, 1, 1, 1}; }
    static Color systemBlue() { return dynamic(Color(0, 122 / 255.0, 1), Color(10 / 255.0, 132 / 255.0, 1)); }

    bool isDynamic() const { return provider_ != nullptr; }
    // The concrete colour for the traits; a plain colour resolves to itself.
    Color resolved(const TraitCollection& traits) const;

    // Components of the colour as resolved for light traits.
    double red() const { return resolvedLight().red_; }
    double green() const { return resolvedLight().green_; }
    double blue() const { return resolvedLight().blue_; }
    double alpha() const { return resolvedLight().alpha_; }
    Color withAlpha(double alpha) const;
    bool isClear() const { return alpha() <= 0; }

    // Colours are equal when their components are (a dynamic colour's as resolved for light traits).
    friend bool operator==(const Color& a, const Color& b);
    // The same colour under every traits: equal plain colours, or copies of one dynamic colour. A setter
    // skipping an unchanged colour asks this: a dynamic colour equals a plain one that matches it in light.
    bool isIdenticalTo(const Color& other) const;
    static bool identical(const std::optional<Color>& a, const std::optional<Color>& b);

    // Component-wise blend; t = 0 gives a, 1 gives b.
    static Color interpolate(const Color& a, const Color& b, double t);
    QColor toQt() const;  // clamped to sRGB

private:
    Color resolvedLight() const;

    double red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0;
    std::shared_ptr<const std::function<Color(const TraitCollection&)>> provider_;
};

}  // namespace ui
