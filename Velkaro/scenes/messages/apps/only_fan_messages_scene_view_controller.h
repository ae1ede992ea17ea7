#pragma once

#include "Velkaro/scenes/messages/apps/only_fan_input_footer.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/messages/apps/app_header_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/apps/pull_down_toolbar.h"

namespace velkaro {

// "OnlyFanMessages": the conversation in the OnlyFans look, under its white header that the list's
// drags pull shut and open.
class OnlyFanMessagesSceneViewController : public AppHeaderMessagesSceneViewController {
public:
    static inline const QString& sceneKey = scene_keys::onlyFanMessages;
    static inline const QString placeholder = QStringLiteral("Type a message...");
    static inline const QString availableText = QStringLiteral("Available now");
    static void registerScreen();

    OnlyFanMessagesSceneViewController() : AppHeaderMessagesSceneViewController(sceneKey) {}

    const PullDownToolbar& pullDown() const { return pullDown_; }

    void viewDidLayoutSubviews() override;

    // The row under the typing field.
    const std::shared_ptr<OnlyFanInputFooter>& inputFooter() const { return inputFooter_; }
    static constexpr double inputReachBelow = 80;
    // The send button's right edge inside the bar's, its bottom below the bar's: in the row under the field.
    static constexpr ui::Point sendBelowBar{12, 50};
    // The time labels take this much more room, clear of the row under the field.
    static constexpr double extraTimeHeight = 20;
    static constexpr double maxBubbleWidth = 320;
    // Incoming rows keep a column for the sender's picture.
    static constexpr ui::Size incomingAvatarSize{30, 30};

protected:
    void willSetUpConversation(const MessagingSkinSettings& skin) override { applyTaillessBubble(skin); }
    void didSetUpConversation(const SkinStep& step) override;
    // The row under the field, and above it the room where the send button stands.
    double rowReachBelow(double) const override { return inputReachBelow; }
    double headerHeight() const override { return 50; }
    double headerY() const override { return pullDown_.y(); }

private:
    void followList();
    void moveHeader(double y, bool animated);

    void installInputFooter(const ScreenLook& look);

    PullDownToolbar pullDown_;
    std::shared_ptr<OnlyFanInputFooter> inputFooter_;
    std::shared_ptr<ui::View> inputTopLine_;
};

}  // namespace velkaro
