#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/images/fullscreen_image_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <memory>

namespace velkaro {

// One still picture filling the screen: zoomable when the cue asks, with a photo frame laid over it at
// a set rectangle, an optional sound as it comes on, and a tap that ends the step. The cue keeps two of
// these, so a picture following a picture crosses over between two screens; each holds its own state.
class FullscreenImageSceneViewController : public SceneScreen<FullscreenImageCue::Settings, FullscreenImageLook, NoRun,
                                                                       ScenePlayerViewController, LastPhotoScreenCue>,
                                           public ui::ScrollViewDelegate {
public:
    static inline const QString& sceneKey = scene_keys::fullscreenImage;
    static void registerScreen();

    static constexpr double minimumZoomScale = 1.0;
    static constexpr double maximumZoomScale = 5.0;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::ImageView> overlayImageView;
    bool tapToContinue = false;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    bool useFile = false;
    ui::LayoutConstraintPtr topConstraint, bottomConstraint, leftConstraint, rightConstraint;

    FullscreenImageSceneViewController() : SceneScreen(FullscreenImageCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void endScene(bool sameScreenFollows) override;

    // Fits the picture into the scroll view and centres it; resetZoom shows it whole at scale 1.
    void layoutImage(bool resetZoom);
    void didTap(ui::GestureRecognizer&);

    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return imageView; }
    void scrollViewDidZoom(ui::ScrollView&) override { centerContent(); }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void applyPicture(const Step& step);
    // The photo a camera scene took last, as the cue found it.
    // The photo the scene took last, as the step's cue holds it.
    static QImage lastPhoto(const Step& step);
    void applyTaps(const Step& step);
    void applyOverlay(const Step& step);
    void loadSound(const Step& step);
    // The bar's time left out or back, at once when the cue given cuts in.
    void hideTime(ScreenHost& host, bool hidden, const std::shared_ptr<Cue>& transitionCue);
    // Insets that centre the picture while it is smaller than the scroll view.
    void centerContent();
    ui::Size lastLayoutSize_;
    // The picture's unzoomed frame is the whole scroll view (fill, stretch) rather than its fitted size.
    bool fillsArea_ = false;
};

}  // namespace velkaro
