/*
 * Fills the screen with the cue's flat colour under its tracking marks, and ends the step on a tap
 * or Enter. viewDidLoad builds the tap recognizer and the marks once; play then reconfigures them
 * for each step, so the view has to be loaded first. A tap goes through didTap, which runs
 * didEndAction when tapToContinue allows it. Enter skips that test and asks the host for the next
 * step.
 */
#include "Velkaro/scenes/system/solid_color_scene_view_controller.h"

#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void SolidColorSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<SolidColorSceneViewController>(); });
}

void SolidColorSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    // The screen owns the recognizer, so the callback holds the screen weakly; a strong hold would
    // keep both alive for good.
    tapGesture = std::make_shared<ui::TapGestureRecognizer>(foundation::guard(
        weakSelf<SolidColorSceneViewController>(),
        [](SolidColorSceneViewController& screen, ui::GestureRecognizer& tap) { screen.didTap(tap); }));
    root->addGestureRecognizer(tapGesture);
    marks = TrackingMarks::installIn(root);
}

void SolidColorSceneViewController::play(const Step& step) {
    // No status bar unless the cue carries its own, which the common settings have just applied.
    const bool ownStatusBar = cue && screenSettingsTable().read(cue->settingsByName()).statusBar;
    if (!ownStatusBar) step.host.changeStatusBar([](StatusBarState& bar) { bar.visible = false; });
    didSetupStatusBar = true;

    if (step.look.tapToContinue) tapToContinue = *step.look.tapToContinue;
    tapGesture->setNumberOfTapsRequired(step.look.numberOfTaps);
    tapGesture->setNumberOfTouchesRequired(step.look.numberOfFingers);
    marks.apply(step.look.marks, [&look = step.screenLook](const ui::Color& color) { return look.color(color); });
    view()->setBackgroundColor(step.screenLook.color(step.look.background));
}

void SolidColorSceneViewController::handleEnterKey() {
    if (const auto root = host()) root->runNextStep();
}

void SolidColorSceneViewController::didTap(ui::GestureRecognizer& tap) {
    if (tap.state() != ui::GestureRecognizerState::Recognized || !tapToContinue || !didEndAction) return;
    // The end action itself, not the screen's end-of-step path.
    const auto action = didEndAction;
    // Called through the copy, so the action can replace or clear didEndAction while it runs.
    action();
}

}  // namespace velkaro
