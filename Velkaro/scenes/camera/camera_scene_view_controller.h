#pragma once

#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/scene_player_view_controller.h"

#include <memory>

namespace velkaro {

// The "Photo" cue's screen: the imitated camera app full screen over black, one photo by the shutter or
// Enter, kept as the player's last photo; the step ends with the shot or a cancel unless the cue stays.
class CameraSceneViewController : public ScenePlayerViewController {
public:
    static inline const QString& sceneKey = scene_keys::photo;
    static void registerScreen();

    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;
    void handleEnterKey() override;

    const std::shared_ptr<MessagesCameraViewController>& cameraViewController() const { return cameraViewController_; }
    bool stayInCue() const { return stayInCue_; }

private:
    void didTakeShot(const std::optional<QImage>& image);

    std::shared_ptr<MessagesCameraViewController> cameraViewController_;
    bool stayInCue_ = false;
};

}  // namespace velkaro
