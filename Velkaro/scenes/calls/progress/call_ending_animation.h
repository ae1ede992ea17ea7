#pragma once

#include "Velkaro/scenes/calls/progress/call_in_progress_look.h"
#include "Velkaro/uikit/call_scene_button.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <array>
#include <memory>

namespace velkaro {

inline constexpr double callButtonPressDuration = 0.12;

// What a hung-up call dims while its call-ended text shows.
struct CallEndingViews {
    const std::array<std::shared_ptr<CallSceneButton>, 6>& buttons;
    const std::array<std::shared_ptr<ui::Label>, 6>& captions;
    std::shared_ptr<ui::View> name, status;
    std::shared_ptr<ui::Button> endButton;
    // The end button's held plate (os27).
    std::shared_ptr<ui::ImageView> endButtonPress;
};

// The os27 end button held: it swells and shows its held plate.
void pressCallEndButton(ui::Button& endButton, ui::View& heldPlate);

// The look's ending: the grid and the texts fade to half; the os26 grid cuts the selected icons out of
// half-white discs; the os27 end button stays pressed while its grid dims.
void playCallEnding(CallEnding ending, const CallEndingViews& views);

}  // namespace velkaro
