#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/common/call_sound.h"
#include "Velkaro/scenes/calls/common/ringing_call_body.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "platform/ui/controls/button.h"

#include <memory>

namespace velkaro {

// The phone ringing with an incoming call: the caller over the ringing body (accept and decline, or,
// when the phone was locked, the slide to answer; two shortcut buttons), the ringtone and the
// vibration. Each look draws its own buttons, track and answer.
class IncomingCallSceneViewController : public SceneScreen<CallGroup::Settings, RingingCallLook, NoRun, CallSceneViewController> {
public:
    static inline const QString& sceneKey = scene_keys::incomingCall;
    static inline const QString storyboardName = QStringLiteral("ScenePlayer");

    // Makes the scene key's screens from now on, from the storyboard scene "IncomingCall".
    static void registerScreen();

    IncomingCallSceneViewController();

    // The body the screen rings with.
    RingingCallBody& ringing() const { return *ringing_; }


    void endScene(bool sameScreenFollows) override;
    // With "Hang up with Remote" the command answers the ringing call itself.
    bool shouldAdvanceOnNextCommand() const override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

protected:
    void setUp() override;
    void play(const Step& step) override;
    bool isIncomingCallScreen() const override { return true; }
    // What the decline button does: the step ends.
    virtual void declineCall() { callDidEndAction(); }

private:
    std::shared_ptr<RingingCallBody> ringing_;
    CallSound ringtone_;
};

}  // namespace velkaro
