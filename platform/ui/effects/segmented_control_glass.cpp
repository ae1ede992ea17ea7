/*
 * Puts glass under a segmented control and takes it off again, with no state of its own: the
 * control's background view is the record, and both functions find the glass by looking there for
 * an effect view that holds a glass effect.
 */
#include "platform/ui/effects/segmented_control_glass.h"

#include "platform/ui/controls/segmented_control.h"
#include "platform/ui/effects/visual_effect_view.h"

namespace ui {

namespace {

std::shared_ptr<VisualEffectView> glassView(const SegmentedControl& control) {
    auto view = std::dynamic_pointer_cast<VisualEffectView>(control.backgroundView());
    return view && std::dynamic_pointer_cast<GlassEffect>(view->effect()) ? view : nullptr;
}

}  // namespace

void setGlassEffect(SegmentedControl& control, std::optional<GlassEffectStyle> style) {
    if (!style) {
        // Only glass is taken off: a background view of another kind stays, and the capsule flag
        // with it.
        if (glassView(control)) {
            control.setBackgroundView(nullptr);
            control.setCapsuleShaped(false);
        }
        return;
    }
    auto view = ui::make<VisualEffectView>(GlassEffect::withStyle(*style));
    view->setCornerConfiguration(CornerConfiguration::capsuleShape());
    control.setBackgroundView(view);
    control.setCapsuleShaped(true);
}

std::shared_ptr<GlassEffect> glassEffect(const SegmentedControl& control) {
    const auto view = glassView(control);
    return view ? std::static_pointer_cast<GlassEffect>(view->effect()) : nullptr;
}

}  // namespace ui
