#pragma once

#include "Velkaro/scenes/social/live/live_camera_scene_view_controller.h"
#include "Velkaro/uikit/aspect_ratio_image_view.h"

namespace velkaro {

// Going live on TikTok: before the stream the record button between two pictures and the mode strip
// under the media area; live, two pictures take the strip's place. The camera follows "Front Camera"
// alone, and Enter in live mode goes back to the preview.
class TiktokLiveSceneViewController : public LiveCameraSceneViewController {
public:
    std::shared_ptr<ui::ImageView> buttonBottomImageView, buttonTopImageView, liveBottomLeftImageView, liveBottomRightImageView;
    std::shared_ptr<AspectRatioImageView> modeLabelImageView;

    TiktokLiveSceneViewController();
    void viewDidLayoutSubviews() override;

protected:
    void buildControls() override;
    void updateModeVisibility() override;
    void applyVersion(const Step& step) override { readVersion(step); }
    void liveEnterKey() override;
    double viewerInterval() const override { return 1.0; }

private:
    ui::LayoutConstraintPtr modeLabelShift_;
    bool measuredModeLabel_ = false;
};

}  // namespace velkaro
