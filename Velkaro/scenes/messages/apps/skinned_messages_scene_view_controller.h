#pragma once

#include "Velkaro/cues/messages_conversation_settings.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/cues/messaging_skin_settings.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <optional>

namespace velkaro {

// The Messages conversation of another app: the whole conversation of the base, dressed in the app's
// skin of pictures and numbers. Each step plays the base's conversation and restyles the input bar,
// the bubbles and the header over what the base made.
class SkinnedMessagesSceneViewController : public MessagesSceneViewController {
public:
    // The typing box behind the input field, the camera picture at its left and the overlay over the
    // top left of the screen.
    std::shared_ptr<ui::ImageView> inputBackgroundImageView, cameraImageView, overlayImageView;

    using MessagesSceneViewController::MessagesSceneViewController;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // A tap on a photo opens nothing while "Disable Tap to Enlarge photo" is on.
    void openPhotoViewer(const std::shared_ptr<ui::View>& view, const ui::Image& photo) override;

protected:
    bool offersReactionDoubleTap() const override { return false; }
    bool showsLooksIdleSendPicture() const override { return false; }
    bool statusBarFollowsList() const override { return false; }
    // Held across, the apps keep the status bar the Messages conversation hides on a notched phone.
    void arrangeStatusBar() override {}
    void play(const Step& step) final;

    // What one set-up works with.
    struct SkinStep {
        const MessagingSkinSettings& skin;
        const MessagesConversationSettings& conversation;
        const ScreenLook& look;
        const MessagesCue::Settings& messages;
    };
    // Before the base builds the rows, so they take the app's bubbles; after it, over what it set.
    virtual void willSetUpConversation(const MessagingSkinSettings&) {}
    virtual void didSetUpConversation(const SkinStep& step) = 0;
    // How far the app's input row reaches below the bar, given how far it reaches above.
    virtual double rowReachBelow(double reachAbove) const { return reachAbove; }

    // The picture of an image setting, calibrated; none when absent or unreadable. Made at the phone's
    // 3 pixels a point when asked.
    static std::optional<ui::Image> skinPicture(const SettingRead& read, const ScreenLook& look, bool atPhoneScale);
    // A named picture of the app, calibrated.
    static ui::Image appPicture(const ScreenLook& look, const QString& name) { return look.picture(name); }

    // The custom skin's pictures, shared by the apps that offer them.
    void showBackground(const SkinStep& step);
    void showTypingBox(const SkinStep& step);
    void showCameraPicture(const SkinStep& step);
    void showOverlay(const SkinStep& step);
    // The skin's picture of the other side's typing bubble; one that does not load shows none.
    void showTypingPicture(const SkinStep& step);
    // The app's own bubble picture with caps, in place of the look's.
    void useBubble(const std::optional<ui::Image>& picture, const ui::EdgeInsets& caps);
    // "Tailless Bubble": the list's bubbles without their tails, when the cue says.
    void applyTaillessBubble(const MessagingSkinSettings& skin);
    // Hides the Messages header, for the apps that lay their own over the top.
    void hideMessagesHeader();

private:
    void restyleInput();
    void placeCamera();

    ui::LayoutConstraintPtr overlayAspect_;
};

}  // namespace velkaro
