#pragma once

#include "Velkaro/scenes/media/images/scrolling_image_scene_view_controller.h"

namespace velkaro {

// The scrolling picture with a header that changes as it scrolls: the "before" header fades out and the
// "after" one in between two scroll offsets of the cue. One instance serves cues in a row.
class AnimatedScrollingImageSceneViewController : public ScrollingImageSceneViewController {
public:
    static inline const QString& sceneKey = scene_keys::animatedScrollingImage;
    static void registerScreen();

    // How far the cross-fade has gone at a scroll offset: 0 shows only the "before" header, 1 only the
    // "after" one. Offsets in the wrong order switch at the top offset.
    static double fadeFraction(double offset, double fadeTop, double fadeBottom);

    std::shared_ptr<ui::ImageView> overlayImageView2;
    ui::LayoutConstraintPtr overlayHeightLayout2;
    double fadeTopOffset = 0;
    double fadeBottomOffset = 50;

    void viewDidLoad() override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    void setUp() override;
    void play(const Step& step) override;
};

}  // namespace velkaro
