#pragma once

#include "platform/ui/effects/visual_effect_view.h"

namespace velkaro {

// A blur that keeps itself a circle: its corner radius follows half its width on every layout.
class RoundedVisualEffectView : public ui::VisualEffectView {
public:
    using ui::VisualEffectView::VisualEffectView;
    void layoutSubviews() override;
};

}  // namespace velkaro
