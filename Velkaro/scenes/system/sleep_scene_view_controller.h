#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/sleep_look.h"

namespace ui {
class GestureRecognizer;
}

namespace velkaro {

// Makes the phone look asleep: a black screen without status bar, its time and home bar and, unless
// "Backlight" keeps it lit, the screen's brightness at zero. A tap in the bottom quarter ends the step when
// "Tap to continue" allows it; the end gives the brightness and the time back. Sleep cues in a row share
// one dark spell.
class SleepSceneViewController : public SceneScreen<SleepCue::Settings, SleepLook> {
public:
    static inline const QString& sceneKey = scene_keys::sleep;
    static void registerScreen();

    SleepSceneViewController() : SceneScreen(SleepCue::settingsTable()) {}

    // True keeps the brightness as it is; kept from the last cue that said.
    bool backlight = false;
    // The brightness saved on appearing, given back at the end.
    double storedBrightness = 0;
    bool enableTap = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;

protected:
    void play(const Step& step) override;

private:
    void didTap(ui::GestureRecognizer& recognizer);
};

}  // namespace velkaro
