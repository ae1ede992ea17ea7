#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/messages/apps/app_header_messages_scene_view_controller.h"
#include "platform/ui/layout/stack_view.h"

namespace velkaro {

// "InstagramMessages": the conversation as an Instagram direct-message thread, under its 60-point
// header with the recipient's picture, name and user name; the field's icon row gives way to the send
// button while there is text to send.
class InstagramMessagesSceneViewController : public AppHeaderMessagesSceneViewController {
public:
    static inline const QString& sceneKey = scene_keys::instagramMessages;
    static inline const QString defaultTitle = QStringLiteral("Pull-down Toolbar");
    static void registerScreen();

    InstagramMessagesSceneViewController() : AppHeaderMessagesSceneViewController(sceneKey) {}

    std::shared_ptr<ui::StackView> textFieldStackView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    double listSideMargin() const override { return 12; }
    void didSetUpConversation(const SkinStep& step) override;
    double headerHeight() const override { return 60; }

private:
    void sendButtonEnabledChanged(bool enabled);
};

}  // namespace velkaro
