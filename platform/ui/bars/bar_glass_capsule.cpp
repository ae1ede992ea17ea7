/*
 * Makes a glass plate inside a shadowed holder and keeps the two the same size. The shadow is set
 * on the holder because the plate clips to its bounds.
 */
#include "platform/ui/bars/bar_glass_capsule.h"

#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace ui {

namespace {

constexpr double glassShadowOpacity = 0.12;
constexpr double glassShadowRadius = 10;

}  // namespace

BarGlassCapsule BarGlassCapsule::make() {
    auto holder = ui::make<View>();
    holder->setUserInteractionEnabled(false);
    holder->layer()->setShadowOpacity(glassShadowOpacity);
    holder->layer()->setShadowRadius(glassShadowRadius);
    holder->layer()->setShadowOffset({0, 1});
    auto plate = ui::make<VisualEffectView>(GlassEffect::withStyle(GlassEffectStyle::Regular));
    plate->setCornerConfiguration(CornerConfiguration::capsuleShape());
    plate->setClipsToBounds(true);
    holder->addSubview(plate);
    return {std::move(holder), std::move(plate)};
}

void BarGlassCapsule::setFrame(const Rect& frame) const {
    holder->setFrame(frame);
    // The plate lies in the holder's coordinates, so it starts at zero: a frame at (16, 0) puts
    // the holder there and the plate at (0, 0).
    plate->setFrame(Rect(Point{}, frame.size));
}

}  // namespace ui
