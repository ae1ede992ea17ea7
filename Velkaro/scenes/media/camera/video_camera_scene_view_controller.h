#pragma once

#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/camera/video_camera_look.h"

#include <memory>
#include <optional>

namespace velkaro {

// The newest look's camera app in video mode, full screen over the live camera: the camera app screen
// embedded and set up from the cue. Enter starts and stops a recording; a photo or a cancel ends the
// step unless the cue stays.
class VideoCameraSceneViewController : public SceneScreen<VideoCameraCue::Settings, VideoCameraLook> {
public:
    static inline const QString& sceneKey = scene_keys::videoCamera;
    static void registerScreen();

    VideoCameraSceneViewController() : SceneScreen(VideoCameraCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void handleEnterKey() override;
    void endScene(bool sameScreenFollows) override;

    const std::shared_ptr<MessagesCameraViewController>& cameraViewController() const { return cameraViewController_; }

protected:
    void play(const Step& step) override;

private:
    // Made at the first set-up and kept: what it reads there stays for the screen's life.
    void embedCamera(const Step& step);
    void didUpdateRecord();
    void didTakeShot(const std::optional<QImage>& image);

    std::shared_ptr<MessagesCameraViewController> cameraViewController_;
    bool stayInCue_ = false;
};

}  // namespace velkaro
