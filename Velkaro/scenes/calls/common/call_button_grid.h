#pragma once

#include "Velkaro/scenes/calls/common/call_controls_style.h"
#include "Velkaro/uikit/call_scene_button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/views/view.h"

#include <array>
#include <memory>

namespace velkaro {

// The call screens' two rows of three round buttons, each with its caption below, in a set centred on
// the screen. The places are GridPosition's; which role each plays is the screen's.
class CallButtonGrid {
public:
    static constexpr std::size_t size = 6;

    CallButtonGrid(const std::shared_ptr<ui::View>& root, const KitLook& look);

    std::shared_ptr<ui::View> set;
    std::array<std::shared_ptr<CallSceneButton>, size> buttons;
    std::array<std::shared_ptr<ui::Label>, size> captions;
    ui::LayoutConstraintPtr sideConstraint, centerY, heightConstraint;
    // The first button's size; the others follow it.
    ui::LayoutConstraintPtr buttonWidth, buttonHeight;
};

}  // namespace velkaro
