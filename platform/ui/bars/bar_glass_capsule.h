#pragma once

#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace ui {

// A capsule of glass under bar items: the plate clips to its shape, so a holder around it casts the
// soft shadow that lifts it off a light page.
struct BarGlassCapsule {
    std::shared_ptr<View> holder;
    std::shared_ptr<VisualEffectView> plate;

    static BarGlassCapsule make();
    void setFrame(const Rect& frame) const;
};

}  // namespace ui
