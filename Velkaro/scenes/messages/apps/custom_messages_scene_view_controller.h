#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/messages/apps/skinned_messages_scene_view_controller.h"

namespace velkaro {

// "CustomMessages": the conversation in the show designer's own skin, every picture and number from
// the cue.
class CustomMessagesSceneViewController : public SkinnedMessagesSceneViewController {
public:
    static inline const QString& sceneKey = scene_keys::customMessages;
    static void registerScreen();

    CustomMessagesSceneViewController() : SkinnedMessagesSceneViewController(sceneKey) {}

protected:
    void willSetUpConversation(const MessagingSkinSettings& skin) override;
    void didSetUpConversation(const SkinStep& step) override;

private:
    std::optional<ui::Image> bubble_;
};

}  // namespace velkaro
