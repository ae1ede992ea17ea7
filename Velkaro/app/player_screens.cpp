/*
 * Plugs the player's own parts into the hooks the engine offers: status bar, microphone, contact
 * pictures, sounds, camera, torch, screens and remote keys. Several hooks get a function that
 * looks up its shared object when called, while the camera and the torch are built right here.
 */
#include "Velkaro/app/player_screens.h"

#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/camera/camera_torch.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/engine/microphone_recorder.h"
#include "Velkaro/engine/remote_key.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/scenes/calls/call_screens.h"
#include "Velkaro/scenes/camera/camera_screens.h"
#include "Velkaro/scenes/lockscreen/lock_screens.h"
#include "Velkaro/scenes/media/media_screens.h"
#include "Velkaro/scenes/messages/messages_screens.h"
#include "Velkaro/scenes/phone/phone_screens.h"
#include "Velkaro/scenes/system/system_screens.h"
#include "Velkaro/scenes/social/social_screens.h"
#include "Velkaro/scenes/typeon/type_on_screens.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/audio_recorder.h"
#include "Velkaro/uikit/contact_initials_image.h"

namespace velkaro {

void installPlayerScreens(const QString& documents) {
    ChromeStatusBarHost::install();
    MicrophoneRecorder::setProvider([] { return AudioRecorder::shared(); });
    installContactPictureDrawer(ScenePlayer::sharedPlayer());
    ScenePlayerViewController::playSoundOnce() = [](const QUrl& file) {
        const auto& sounds = AudioPlayer::shared();
        // The audio player is shared, so repeat and volume are set each time in case an earlier
        // use left them otherwise.
        sounds->enableRepeat = false;
        sounds->setVolume(1.0);
        sounds->loadURL(file);
        sounds->play();
    };
    // Both functions ask for the shared player at each call, so they follow whichever one is
    // current. With no player, the first answers that nothing is being prepared.
    const MessagesCameraController::Scene scene{[] {
                                                    const auto& player = ScenePlayer::sharedPlayer();
                                                    return player && player->isPreparing;
                                                },
                                                [] { return SharedScreenState(ScenePlayer::sharedPlayer()); }};
    // The library's folder is looked up now, so a caller that wants the default needs it settled
    // before this call.
    const auto camera = MessagesCameraController::create(media::CameraSystem::shared(), scene,
                                                         documents.isEmpty() ? SceneFileCoordinator::documentsDirectory() : documents);
    MessagesCameraController::setShared(camera);
    // The torch works through the camera's capture manager, so the camera has to exist first.
    Torch::setShared(std::make_shared<CameraTorch>(camera->captureManager()));
    registerCameraScreens();
    registerTypeOnScreens();
    registerCallScreens();
    registerLockScreens();
    registerMessagesScreens();
    registerPhoneScreens();
    registerSystemScreens();
    registerSocialScreens();
    registerMediaScreens();
    // The server is fetched only when a handler is installed, and the owner's lifetime token goes
    // along with the handler.
    RemoteKeySlot::setInstaller([](RemoteKeySlot::Handler handler, const foundation::LifetimeToken& owner) {
        RemoteControlServer::shared()->setCallback(std::move(handler), owner);
    });
}

}  // namespace velkaro
