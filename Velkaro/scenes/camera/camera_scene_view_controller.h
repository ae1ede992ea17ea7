#pragma once

#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/camera/camera_look.h"
#include "Velkaro/scenes/kit/scene_screen.h"

#include <memory>

namespace velkaro {

// The "Photo" cue's screen: the imitated camera app full screen over black, one photo by the shutter or
// Enter, kept as the player's last photo; the step ends with the shot or a cancel unless the cue stays.
class CameraSceneViewController : public SceneScreen<CameraCue::Settings, CameraLook> {
public:
    static inline const QString& sceneKey = scene_keys::photo;
    static void registerScreen();

    CameraSceneViewController() : SceneScreen(CameraCue::settingsTable()) {}

    void handleEnterKey() override;

    const std::shared_ptr<MessagesCameraViewController>& cameraViewController() const { return cameraViewController_; }
    // Kept from cue to cue: a cue without "Stay in cue" leaves it as it was.
    bool stayInCue() const { return stayInCue_; }

protected:
    void play(const Step& step) override;

private:
    void embedCamera(const Step& step);
    void didTakeShot(const std::optional<QImage>& image);

    std::shared_ptr<MessagesCameraViewController> cameraViewController_;
    bool stayInCue_ = false;
};

}  // namespace velkaro
