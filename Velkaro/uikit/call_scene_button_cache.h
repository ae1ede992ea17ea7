#pragma once

#include "Velkaro/uikit/kit_look.h"

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <cstddef>
#include <optional>

namespace velkaro {

// A call button's two pictures, drawn ahead of time so a screen only has to assign them. An
// empty image is one that could not be drawn.
struct CallSceneButtonCache {
    ui::Image selectedImage;
    ui::Image normalImage;
};

// Where an icon of that size sits on the button's 117-point canvas: never enlarged, unless both
// sides would be under 55 points, then brought up to fit 55; centred.
ui::Rect callButtonIconRect(ui::Size iconSize);
// The icon (or the alternate one when there is none) drawn on that canvas at the scale.
ui::Image callButtonCanvas(const ui::Image& source, double scale);

// The off picture (the shape in white, or the original colours) and the on one (a white disc with
// the shape in the tint, or a translucent plate with the blue-plate flag). Both icons empty, or a
// drawing that fails, leaves the cache (partly) empty. Both pass through the calibration.
CallSceneButtonCache makeCallSceneButtonCache(const ui::Image& icon, const std::optional<ui::Color>& tint,
                                              bool keepsOriginalColors, const ui::Image& alternateIcon, bool bluePlate,
                                              const KitCalibration& calibration);

// The same pictures, drawn once for each icon, alternate icon, colours, flags, screen scale and calibration
// and kept: a cached screen set up again only looks them up, and gets them as pictures of its own (their pixels shared).
CallSceneButtonCache keptCallSceneButtonCache(const ui::Image& icon, const std::optional<ui::Color>& tint,
                                              bool keepsOriginalColors, const ui::Image& alternateIcon, bool bluePlate,
                                              const KitCalibration& calibration);
// How many pairs the kept cache has drawn so far, in this process.
std::size_t callSceneButtonDrawingsMade();

}  // namespace velkaro
