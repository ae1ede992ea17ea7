#pragma once

#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/messages/threads/dark_mode_aware_navigation_controller.h"
#include "Velkaro/scenes/messages/threads/message_threads_look.h"
#include "Velkaro/scenes/messages/threads/message_threads_root_scene_view_controller.h"

#include <memory>

namespace velkaro {

// The Messages app's conversation list for a "MessageThreads" cue. A tapped row ends the step unless
// "Stay in Cue" is on; the screen always comes in with a fade.
class MessageThreadsSceneViewController : public SceneScreen<MessageThreadsCue::Settings, MessageThreadsLook, NoRun, ScenePlayerViewController, MessageThreadsCue> {
public:
    MessageThreadsSceneViewController() : SceneScreen(MessageThreadsCue::settingsTable()) {}

    static inline const QString& sceneKey = scene_keys::messageThreads;
    static void registerScreen();

    std::shared_ptr<DarkModeAwareNavigationController> subNavigationController;
    std::shared_ptr<MessageThreadsRootSceneViewController> mainViewController;
    bool stayInCue = false;

    void viewDidLoad() override;
    TransitionKind transitionAnimationType(const std::shared_ptr<Cue>&) const override { return transition_; }

protected:
    void play(const Step& step) override;

private:
    void styleDarkBar(const Step& step);

    TransitionKind transition_ = TransitionKind::Fade;
};

}  // namespace velkaro
