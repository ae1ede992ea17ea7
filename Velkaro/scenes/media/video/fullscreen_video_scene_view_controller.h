#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/video/fullscreen_video_look.h"
#include "Velkaro/uikit/av_player_view.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <QImage>

#include <functional>
#include <memory>

namespace velkaro {

// One video over the whole screen or inside margins, played without visible controls: a tap of a chosen
// kind, Enter and the remote play and pause it, the arrow keys jump, a drag sideways scrubs when asked
// and two fingers zoom. Overlays show the playing and the paused state. A video following a video on
// this screen takes over from the picture the first stands at, from the new one's first, or from none.
class FullscreenVideoSceneViewController : public SceneScreen<FullscreenVideoCue::Settings, FullscreenVideoLook>,
                                           public ui::ScrollViewDelegate,
                                           public ui::GestureRecognizerDelegate {
public:
    static inline const QString& sceneKey = scene_keys::fullscreenVideo;
    static void registerScreen();

    static constexpr double maximumZoomScale = 5.0;
    // A frame step this close to the end counts as standing on the last picture.
    static constexpr double lastFrameTolerance = 0.001;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<AVPlayerView> avMovieView;
    std::shared_ptr<ui::ImageView> overlayImageView;
    QImage pauseImage, playImage;
    bool enableSeek = false;
    bool isPlaying = false;
    double forwardDuration = 1.0;
    bool ignoreThumbnail = false;
    bool firstImageThumbnail = false;
    std::function<void()> tapAction;
    std::shared_ptr<ui::View> rootView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    ui::LayoutConstraintPtr topConstraint, bottomConstraint, leftConstraint, rightConstraint;

    FullscreenVideoSceneViewController() : SceneScreen(FullscreenVideoCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;

    void togglePlayback() override;
    void startPlayback();
    void stopPlayback();
    void handleEnterKey() override { togglePlayback(); }
    void handleUpKey() override;
    void handleDownKey() override;

    void didTap(ui::GestureRecognizer&);
    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return rootView; }
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void applyMargins(const Step& step);
    void applyContentMode(const Step& step);
    void loadVideo(const Step& step);
    void applyEndAction(const Step& step);
    void applyOverlays(const Step& step);
    void applyTapAction(const Step& step);
    void scrubToTouch(const ui::Touches& touches);
    void endScrub();
    void showOverlay(const QImage& image);
    void seekBy(double seconds);
};

}  // namespace velkaro
