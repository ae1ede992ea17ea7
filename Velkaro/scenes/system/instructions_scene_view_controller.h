#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/instructions_look.h"
#include "platform/ui/scrolling/text_view.h"

#include <memory>

namespace velkaro {

// A page of notes for the performer, or text to read from the screen: white text on black that scrolls
// when it is longer than the screen. Nothing on it ends the step; the next-step command does.
class InstructionsSceneViewController : public SceneScreen<InstructionsCue::Settings, InstructionsLook> {
public:
    static inline const QString& sceneKey = scene_keys::instructions;
    static void registerScreen();

    InstructionsSceneViewController() : SceneScreen(InstructionsCue::settingsTable()) {}

    std::shared_ptr<ui::TextView> textView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    // The offset of the page's top as last laid out; a page left there follows it as the safe area settles.
    ui::Point restingOffset_;
};

}  // namespace velkaro
