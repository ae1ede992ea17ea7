#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const QString pictureFolder = QStringLiteral(":/velkaro/scenes/calls/incoming");
const QString storyboardScene = QStringLiteral("IncomingCall");

}  // namespace

void IncomingCallSceneViewController::registerScreen() {
    ui::AssetCatalog::shared().addFolder(pictureFolder);
    ui::StoryboardRegistry::shared().registerController(storyboardName, storyboardScene,
                                                        [] { return ui::make<IncomingCallSceneViewController>(); });
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::dynamic_pointer_cast<IncomingCallSceneViewController>(
            ui::StoryboardRegistry::shared().instantiate(storyboardName, storyboardScene));
    });
}

void IncomingCallSceneViewController::setUp() {
    CallSceneViewController::setUp();
    ringing_ = std::make_shared<RingingCallBody>(*this);
    ringing_->onAccept = foundation::guard(weakSelf<IncomingCallSceneViewController>(),
                                           [](IncomingCallSceneViewController& screen, ui::Button& button) { screen.playAcceptAnimation(button); });
    ringing_->onDecline = foundation::guard(weakSelf<IncomingCallSceneViewController>(),
                                            [](IncomingCallSceneViewController& screen) { screen.declineCall(); });
}

void IncomingCallSceneViewController::viewDidLoad() {
    CallSceneViewController::viewDidLoad();
    ringing_->build();
}

void IncomingCallSceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    startBaseStep(settings);
    ScenePlayerViewController::setupScene(settings, cue);
    const CallGroup::Settings& values = callSettings();
    // After the common set-up, which ends the step before: a continuous vibration lasts this step.
    startVibration(values.vibrate.choice<VibratePattern>());
    ringing_->showsButtonPressEffect = showsButtonPressEffect();
    ringing_->apply(values, settings);
    if (const auto ringtone = values.customRingtone.as<AudioFileSetting>(); ringtone && ringtone->isResolved()) {
        const QUrl file = QUrl::fromLocalFile(ringtone->path);
        after<IncomingCallSceneViewController>(0, [file](IncomingCallSceneViewController& screen) {
            screen.ringtone_.ring(screen.weak_from_this(), file);
        });
    }
}

void IncomingCallSceneViewController::endScene(bool sameScreenFollows) {
    ringing_->end();
    ringtone_.stop();
    CallSceneViewController::endScene(sameScreenFollows);
}

bool IncomingCallSceneViewController::shouldAdvanceOnNextCommand() const { return ringing_->answerOnCommand(); }

void IncomingCallSceneViewController::viewDidLayoutSubviews() {
    CallSceneViewController::viewDidLayoutSubviews();
    ringing_->viewDidLayoutSubviews();
}

void IncomingCallSceneViewController::viewDidDisappear(bool animated) {
    CallSceneViewController::viewDidDisappear(animated);
    ringing_->viewDidDisappear();
}

}  // namespace velkaro
