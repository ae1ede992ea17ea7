#pragma once

#include "Velkaro/cues/picture_screen_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/images/draw_view.h"
#include "Velkaro/scenes/media/images/write_on_image_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <memory>

namespace velkaro {

// A picture the performer writes on with one finger: the strokes zoom with the picture under two
// fingers, one tap pattern erases them and another ends the step; an overlay lies over it all and does
// not zoom. Every step starts with an empty drawing.
class WriteOnImageSceneViewController : public SceneScreen<WriteOnImageCue::Settings, WriteOnImageLook>,
                                        public ui::ScrollViewDelegate {
public:
    static inline const QString& sceneKey = scene_keys::writeOnImage;
    static void registerScreen();

    static constexpr double minimumZoomScale = 1.0;
    static constexpr double maximumZoomScale = 5.0;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::ImageView> backgroundImageView2;
    std::shared_ptr<DrawView> drawView;
    std::shared_ptr<ui::ImageView> overlayImageView;
    std::shared_ptr<ui::View> scrollWrapView;
    std::shared_ptr<ui::TapGestureRecognizer> clearGesture;
    std::shared_ptr<ui::TapGestureRecognizer> advanceGesture;

    WriteOnImageSceneViewController() : SceneScreen(WriteOnImageCue::settingsTable()) {}

    void viewDidLoad() override;
    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return scrollWrapView; }

    void clearDraw(ui::GestureRecognizer&) { drawView->clear(); }
    void moveToNextCue(ui::GestureRecognizer&) { callDidEndAction(); }

protected:
    void setUp() override;
    void play(const Step& step) override;
};

}  // namespace velkaro
