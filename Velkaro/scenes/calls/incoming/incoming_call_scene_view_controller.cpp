/*
 * Connects the ringing body and the ringtone to the life of the call screen. setUp makes the body,
 * viewDidLoad builds its views, play applies a step's settings and starts the sound, and endScene
 * stops both. The layout and disappearance callbacks are passed on to the body as well.
 */
#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const QString storyboardScene = QStringLiteral("IncomingCall");

}  // namespace

void IncomingCallSceneViewController::registerScreen() {
    registerCallPictures();
    ui::StoryboardRegistry::shared().registerController(storyboardName, storyboardScene,
                                                        [] { return ui::make<IncomingCallSceneViewController>(); });
    // The screen is made through the storyboard registry, so its controller has to be registered
    // there under the same two names. The cast gives null if the scene holds another class.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::dynamic_pointer_cast<IncomingCallSceneViewController>(
            ui::StoryboardRegistry::shared().instantiate(storyboardName, storyboardScene));
    });
}

IncomingCallSceneViewController::IncomingCallSceneViewController() : SceneScreen(CallGroup::groupTable()) {}

void IncomingCallSceneViewController::setUp() {
    CallSceneViewController::setUp();
    // The other overrides use the body without a check, so setUp has to run before them.
    ringing_ = std::make_shared<RingingCallBody>(*this);
    // The screen owns the body, so the callbacks hold the screen weakly; a strong reference would
    // keep both alive.
    ringing_->onAccept = foundation::guard(weakSelf<IncomingCallSceneViewController>(),
                                           [](IncomingCallSceneViewController& screen, ui::Button& button) { screen.ringing().playAcceptAnimation(button); });
    ringing_->onDecline = foundation::guard(weakSelf<IncomingCallSceneViewController>(),
                                            [](IncomingCallSceneViewController& screen) { screen.declineCall(); });
}

void IncomingCallSceneViewController::viewDidLoad() {
    CallSceneViewController::viewDidLoad();
    ringing_->build();
}

void IncomingCallSceneViewController::play(const Step& step) {
    const CallGroup::Settings& values = callSettings();
    startRingingVibration();
    // A step may come without a cue, and then the body gets an empty set of named settings.
    ringing_->apply(values, step.cue ? step.cue->settingsByName() : SettingsByName{});
    ringtone_.ringCustomRingtone(*this, values);
}

void IncomingCallSceneViewController::endScene(bool sameScreenFollows) {
    // The body and the ringtone are stopped before the base class ends the scene.
    ringing_->end();
    ringtone_.stop();
    CallSceneViewController::endScene(sameScreenFollows);
}

// True lets the player move on at once. On false the body has begun its own answer, and that ends
// the step a little later.
bool IncomingCallSceneViewController::shouldAdvanceOnNextCommand() const { return ringing_->answerOnCommand(); }

void IncomingCallSceneViewController::viewDidLayoutSubviews() {
    CallSceneViewController::viewDidLayoutSubviews();
    ringing_->viewDidLayoutSubviews();
}

void IncomingCallSceneViewController::viewDidDisappear(bool animated) {
    SceneScreen::viewDidDisappear(animated);
    ringing_->viewDidDisappear();
}

}  // namespace velkaro
