#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// A round button over a blurred backdrop: the button's size decides the view's, and the corners are half
// its height, so it is a circle or a capsule. Light blur on a faint grey, or a dark blur.
class BlurButton : public ui::View {
public:
    std::shared_ptr<ui::VisualEffectView> visualEffectView;
    std::shared_ptr<ui::Button> button;

    void setDark(bool dark);
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void setupViews();
};

}  // namespace velkaro
