#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/common/call_sound.h"
#include "Velkaro/scenes/calls/progress/call_waiting_look.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// A second call arriving during a call: the caller at the top, remind-me and message buttons while
// the phone was not locked, and decline, voicemail and accept below. Any button ends the step; the
// ringtone plays and the phone vibrates until then.
class CallWaitingSceneViewController
    : public SceneScreen<CallGroup::Settings, CallWaitingLook, NoRun, CallSceneViewController> {
public:
    static inline const QString& sceneKey = scene_keys::callWaiting;
    static void registerScreen();

    static constexpr double buttonFontScale = 13.0 / 14.0;

    std::shared_ptr<ui::Label> acceptLabel, declineLabel, voicemailLabel;
    std::shared_ptr<ui::Button> acceptButton, declineButton, voicemailButton, messageButton, remindMeButton;
    // Shown only when the phone was not locked.
    std::vector<std::shared_ptr<ui::View>> unlockedParts;
    std::shared_ptr<ui::VisualEffectView> messageBackgroundView, remindMeBackgroundView;
    const std::shared_ptr<ui::ImageView> infoImageView;

    CallWaitingSceneViewController();

    void accept(ui::Control&) { callDidEndAction(); }
    void decline(ui::Control&) { callDidEndAction(); }
    void voicemail(ui::Control&) { callDidEndAction(); }

    void endScene(bool sameScreenFollows) override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void play(const Step& step) override;
    std::shared_ptr<ui::Button> addRoundButton(const std::shared_ptr<ui::View>& behind, const QString& caption,
                                               std::shared_ptr<ui::Label>& label);
    void showLockIcon(bool shown);

    CallSound ringtone_;
};

}  // namespace velkaro
