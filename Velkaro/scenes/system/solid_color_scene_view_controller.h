#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/kit/tracking_marks.h"
#include "Velkaro/scenes/system/solid_color_look.h"

#include <memory>

namespace ui {
class GestureRecognizer;
class TapGestureRecognizer;
}  // namespace ui

namespace velkaro {

// The display filled with one flat colour, without the status bar unless the cue asks for one, and up
// to five tracking marks a camera can follow. A tap ends the step when the cue allows it; otherwise the
// next-step command does.
class SolidColorSceneViewController : public SceneScreen<SolidColorCue::Settings, SolidColorLook> {
public:
    static inline const QString& sceneKey = scene_keys::solidColor;
    static void registerScreen();

    SolidColorSceneViewController() : SceneScreen(SolidColorCue::settingsTable()) {}

    // Kept from the last cue that said.
    bool tapToContinue = false;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    // The corner marks and the centre mark, built when the view loads and kept.
    TrackingMarks marks;

    void viewDidLoad() override;
    // Enter is one of the performer's next-step commands here.
    void handleEnterKey() override;

protected:
    void play(const Step& step) override;

private:
    void didTap(ui::GestureRecognizer& recognizer);
};

}  // namespace velkaro
