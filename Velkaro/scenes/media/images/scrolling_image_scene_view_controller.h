#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/scrolling_image_cue.h"
#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/images/picture_refresh_control.h"
#include "Velkaro/scenes/media/images/scrolling_image_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <functional>
#include <map>
#include <memory>

namespace velkaro {

// A picture taller than the screen, scrolled with a finger as in an app: an overlay pinned to the top
// left, a pull to refresh, a tap and a pull past the bottom that may end the step, and the last photo
// laid over it or scrolling with it. The cue keeps two of these for pictures in a row.
class ScrollingImageSceneViewController
    : public SceneScreen<ScrollingImageCue::Settings, ScrollingImageLook, NoRun, ScenePlayerViewController, LastPhotoScreenCue>,
      public ui::ScrollViewDelegate,
      public ui::GestureRecognizerDelegate {
public:
    static inline const QString& sceneKey = scene_keys::scrollingImage;
    static void registerScreen();

    // How far past its bottom the picture is pulled before the pull-up action runs.
    static constexpr double pullUpDistance = 88;
    // A refresh control switched off leaves this much later.
    static constexpr double refreshDetachDelay = 0.5;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::ImageView> contentImageView;
    std::shared_ptr<ui::ImageView> overlayImageView;
    std::shared_ptr<PictureRefreshControl> refreshControl;
    double refreshDelay = 1.0;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    std::map<ScreenAction, std::function<void()>> tapActions, refreshActions;
    std::function<void()> currentTapAction, currentRefreshAction, currentPullUpAction;
    std::shared_ptr<ui::ImageView> lastPhotoOverlayImageView;
    ui::LayoutConstraintPtr overlayHeightLayout;

    ScrollingImageSceneViewController() : SceneScreen(ScrollingImageCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(ui::ScrollView&, bool) override;
    void refreshPage(ui::Control&);
    void didTap(ui::GestureRecognizer&);
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void applyPicture(const Step& step);
    void applyRefresh(const Step& step);
    void applyActions(const Step& step);
    void applyInset(const Step& step);
    void applyTapType(const Step& step);
    void applyLastPhoto(const Step& step);
    // The picture at the scroll view's width, its height following its sides.
    void layoutPicture();

    // The picture's height over its width; 0 without a picture.
    double pictureAspect_ = 0;
};

}  // namespace velkaro
