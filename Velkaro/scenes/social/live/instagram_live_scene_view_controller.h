#pragma once

#include "Velkaro/scenes/social/live/live_camera_scene_view_controller.h"

namespace velkaro {

// Going live on Instagram: before the stream a round record button, the flip button and the mode strip,
// with three decorations on the left; live, the bottom bar by "Version" and look.
class InstagramLiveSceneViewController : public LiveCameraSceneViewController {
public:
    std::shared_ptr<ui::Button> switchButton, settingButton, favoriteButton, commentButton;
    std::shared_ptr<ui::ImageView> modeLabelImageView;

    InstagramLiveSceneViewController();

    void switchCamera(ui::Control&);
    // A flip while recording begins a new recording.
    void resumeRecordingAfterSwitch();

protected:
    void buildControls() override;
    void updateModeVisibility() override;
    void applyVersion(const Step& step) override;
    double viewerInterval() const override { return updateViewerInterval; }
    void finishSetUp(const Step& step) override;

private:
    ui::LayoutConstraintPtr settingButtonShift_;
};

}  // namespace velkaro
