#pragma once

#include "platform/ui/rendering/render_tree.h"

namespace ui {

class Layer;

// A transition's starting look is captured when the transition is added, but painted only when a
// capture first needs it: a headless render pictures few of the frames a transition spans, and a
// transition that ends unpictured never paints its start at all. Painting later gives the same
// pixels, since the captured tree holds the look as it was.
class WaitingTransitionSnapshots {
public:
    // The look of layer for the transition being added to it, at scale device pixels per point.
    static void wait(const Layer& layer, RenderTree look, double scale);
    // Paints each waiting look of root or a layer below it whose transition still runs into that
    // transition; called before a capture of root takes the transitions' frames. Looks of layers
    // elsewhere go on waiting.
    static void paintWaiting(const Layer& root);
};

}  // namespace ui
