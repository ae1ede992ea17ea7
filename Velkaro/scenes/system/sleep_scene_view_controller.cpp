/*
 * Darkens the phone for a sleep step and undoes it afterwards. play takes the step's settings,
 * viewWillAppear sets the brightness to zero on arrival, and endScene gives it back unless another
 * sleep step follows. The shared ScreenBrightness record says whether the player is holding the
 * phone dark, and both the start and the end of the spell go by it. play has to run before
 * viewWillAppear for its backlight answer to count.
 */
#include "Velkaro/scenes/system/sleep_scene_view_controller.h"

#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/diagnostics.h"
#include "platform/devices/screen_services.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void SleepSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<SleepSceneViewController>(); });
}

void SleepSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    // The bar stays as this screen leaves it: hidden.
    ignoreStatusBar = true;
    view()->setBackgroundColor(ui::Color::black());
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weakSelf<SleepSceneViewController>(), [](SleepSceneViewController& screen, ui::GestureRecognizer& tap) {
            screen.didTap(tap);
        })));
}

void SleepSceneViewController::play(const Step& step) {
    step.host.changeStatusBar([](StatusBarState& bar) {
        bar.hidesTimeForCue = true;
        bar.statusDotMode = StatusBarState::Dot::none;
        bar.visible = false;
    });
    didSetupStatusBar = true;
    // An unset backlight leaves the last answer standing, while enableTap is replaced on every
    // step.
    if (const auto on = step.settings.backlight.onIfSet()) backlight = *on;
    enableTap = step.settings.tapToContinue.on();
}

void SleepSceneViewController::viewWillAppear(bool animated) {
    // Read before the base call, which may change it.
    const bool appearedAlready = isAppeared;
    SceneScreen::viewWillAppear(animated);
    if (appearedAlready) return;
    host()->setHomeBarHidden(true);
    auto& kept = ScreenBrightness::shared();
    // A sleep right before this one left the phone dark already.
    if (kept.changedBrightness && kept.applicationBrightness == 0) return;
    const auto screen = devices::ScreenBrightness::shared();
    // Saved before dimming: a read after setBrightness(0) would leave nothing but 0 to restore.
    storedBrightness = screen->brightness();
    if (backlight) return;
    writeTraceLine(QStringLiteral("changed brightness from %1 to zero").arg(storedBrightness));
    kept.changedBrightness = true;
    kept.globalBrightness = storedBrightness;
    kept.applicationBrightness = 0;
    screen->setBrightness(0);
}

void SleepSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    // The next sleep step keeps the phone dark.
    if (sameScreenFollows) return;
    writeTraceLine(QStringLiteral("changed brightness back to %1").arg(storedBrightness));
    auto& kept = ScreenBrightness::shared();
    // Without a change on record the brightness is left alone, as after a step whose backlight
    // stayed on.
    if (kept.changedBrightness) {
        kept.changedBrightness = false;
        kept.applicationBrightness = storedBrightness;
        devices::ScreenBrightness::shared()->setBrightness(storedBrightness);
    }
    host()->setHomeBarHidden(false);
    host()->changeStatusBar([](StatusBarState& bar) {
        bar.visible = true;
        bar.hidesTimeForCue = false;
    });
}

void SleepSceneViewController::didTap(ui::GestureRecognizer& tap) {
    if (tap.state() != ui::GestureRecognizerState::Recognized || !enableTap) return;
    // y grows downwards, so on a view 800 points high a tap has to land below y = 600; exactly 600
    // does not count.
    if (tap.location(view().get()).y > SleepLook::tapRegionTop * view()->bounds().size.height) callDidEndAction();
}

}  // namespace velkaro
