#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/values/media_timing_function.h"

#include <optional>

namespace ui {

// How a view that has no partner on the other screen takes part in a shared-element transition:
// the state it animates from when its screen comes in, and to when its screen leaves. Unset fields
// keep the view's own value; the timing fields also apply to a matched view's morph.
struct SharedElementModifiers {
    struct Translation {
        double x = 0, y = 0, z = 0;  // z is carried for callers; the flat renderer has no depth
    };
    struct Spring {
        double stiffness = 100;
        double damping = 10;
    };
    // Children start one after another, ordered by the distance of their centres from a point.
    struct RadialCascade {
        double delayStep = 0.015;
        Point center;  // in the view's bounds coordinates
        bool delayMatchedViews = false;
    };

    std::optional<double> opacity;
    // Set on the view itself as the transition begins, before any look is taken, matched or not; the
    // view's own opacity comes back when the transition ends. A matched view so grows in from nothing.
    std::optional<double> beginOpacity;
    std::optional<double> scale;
    std::optional<Translation> translation;
    std::optional<Point> position;  // the centre, in the superview's bounds coordinates
    std::optional<Size> size;
    std::optional<double> zPosition;
    std::optional<double> duration;
    std::optional<double> delay;
    std::optional<Spring> spring;
    std::optional<MediaTimingFunction> timingFunction;
    std::optional<RadialCascade> cascade;
    std::optional<bool> masksToBounds;
    // How a matched view's look is taken for its morph: as it shows now, or drawn from its layers' model
    // values (where running animations are taking it), so a view still settling morphs as it will rest.
    enum class Snapshot { normal, layerRender };
    std::optional<Snapshot> snapshot;
    // A matched view morphs without the cross-fade's dip: the outgoing look stays opaque while the incoming
    // one comes in over it.
    std::optional<bool> forceNoFade;

    static SharedElementModifiers fade() {
        SharedElementModifiers modifiers;
        modifiers.opacity = 0;
        return modifiers;
    }
};

}  // namespace ui
