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
#include "Velkaro/scenes/camera/camera_scene_view_controller.h"
#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"
#include "Velkaro/scenes/calls/progress/call_in_progress_scene_view_controller.h"
#include "Velkaro/scenes/calls/progress/call_waiting_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/classic/lock_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/scenes/phone/card/contact_card_scene_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_os26_scene_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_scene_view_controller.h"
#include "Velkaro/scenes/phone/lists/recents_scene_view_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_view_controller.h"
#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/audio_recorder.h"
#include "Velkaro/uikit/contact_initials_image.h"

namespace velkaro {

void installPlayerScreens() {
    ChromeStatusBarHost::install();
    MicrophoneRecorder::setProvider([] { return AudioRecorder::shared(); });
    installContactPictureDrawer();
    ScenePlayerViewController::playSoundOnce() = [](const QUrl& file) {
        const auto& sounds = AudioPlayer::shared();
        sounds->enableRepeat = false;
        sounds->setVolume(1.0);
        sounds->loadURL(file);
        sounds->play();
    };
    const auto camera = MessagesCameraController::create(media::CameraSystem::shared(), [] { return ScenePlayer::sharedPlayer(); },
                                                         SceneFileCoordinator::documentsDirectory());
    MessagesCameraController::setShared(camera);
    Torch::setShared(std::make_shared<CameraTorch>(camera->captureManager()));
    CameraSceneViewController::registerScreen();
    TypeOnSceneViewController::registerScreen();
    CallInProgressSceneViewController::registerScreen();
    CallWaitingSceneViewController::registerScreen();
    IncomingCallSceneViewController::registerScreen();
    registerNowPlayingScreens();
    registerMessagesKit();
    MessagesSceneViewController::registerScreen();
    LockScreenSceneViewController::registerScreen();
    LockScreenOS16SceneViewController::registerScreen();
    LockScreenOS26SceneViewController::registerScreen();
    DialerSceneViewController::registerScreen();
    DialerOS26SceneViewController::registerScreen();
    RecentsSceneViewController::registerScreen();
    VoicemailSceneViewController::registerScreen();
    ContactCardSceneViewController::registerScreen();
    ContactCard26SceneViewController::registerScreen();
    RemoteKeySlot::setInstaller([](RemoteKeySlot::Handler handler, const foundation::LifetimeToken& owner) {
        RemoteControlServer::shared()->setCallback(std::move(handler), owner);
    });
}

}  // namespace velkaro
