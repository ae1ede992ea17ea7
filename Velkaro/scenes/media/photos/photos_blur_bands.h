#pragma once

#include "platform/ui/effects/visual_effect_view.h"

#include <memory>

namespace velkaro {

// The dark blur bands of the Photos chrome: a new band for the top or the bottom.
std::shared_ptr<ui::VisualEffectView> makePhotosBlurBand();

// Adds the bands along the top (100 points) and the bottom edge (80 points), each faded out towards the
// photo and solid at its edge; both start invisible and hidden.
void addPhotosBlurBands(const std::shared_ptr<ui::View>& root, const std::shared_ptr<ui::VisualEffectView>& top,
                        const std::shared_ptr<ui::VisualEffectView>& bottom);

}  // namespace velkaro
