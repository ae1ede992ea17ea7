#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QPainterPath>

#include <variant>
#include <vector>

namespace ui {

// The value of an animatable key path: a number, a geometry value, a colour, a transform, a path,
// an image (layer contents) or a list of colours or numbers (gradient stops).
using AnimatableValue = std::variant<std::monostate, double, Point, Size, Rect, Color, Transform3D, QPainterPath,
                                     QImage, std::vector<Color>, std::vector<double>>;

// Blend of two values of one kind; values that cannot blend switch from a to b half way.
AnimatableValue interpolate(const AnimatableValue& a, const AnimatableValue& b, double t);
// a + b for additive animations and "by" values; a for kinds that cannot add.
AnimatableValue add(const AnimatableValue& a, const AnimatableValue& b);
// a - b, the inverse of add where it exists.
AnimatableValue subtract(const AnimatableValue& a, const AnimatableValue& b);
bool valuesEqual(const AnimatableValue& a, const AnimatableValue& b);

}  // namespace ui
