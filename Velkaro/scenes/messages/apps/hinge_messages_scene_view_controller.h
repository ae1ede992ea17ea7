#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/messages/apps/app_header_messages_scene_view_controller.h"

namespace velkaro {

// "HingeMessages": the conversation in the Hinge look, under a still 32-point header on the app's tab
// strip, with outlined input and the other side's typing always shown.
class HingeMessagesSceneViewController : public AppHeaderMessagesSceneViewController {
public:
    static inline const QString& sceneKey = scene_keys::hingeMessages;
    static inline const QString placeholder = QStringLiteral("Send a message");
    static void registerScreen();

    HingeMessagesSceneViewController() : AppHeaderMessagesSceneViewController(sceneKey) {}

    std::shared_ptr<ui::ImageView> border;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    double listSideMargin() const override { return 12; }
    void didSetUpConversation(const SkinStep& step) override;
    double headerHeight() const override { return 32; }
    double extraTopRoom() const override;
};

}  // namespace velkaro
