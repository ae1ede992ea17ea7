#pragma once

#include "Velkaro/cues/picture_screen_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/video/image_stack_look.h"
#include "Velkaro/uikit/av_player_view.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// One full-screen picture of a stack at a time: a tap of a chosen kind or the down arrow shows the next,
// the up arrow the one before; past the last the stack starts again, ends the step or stays. A background
// video may play once under pictures with clear parts.
class ImageStackSceneViewController : public SceneScreen<ImageStackCue::Settings, ImageStackLook> {
public:
    static inline const QString& sceneKey = scene_keys::imageStack;
    static void registerScreen();

    std::shared_ptr<ui::ImageView> imageView;
    std::vector<QImage> imageFiles;
    int idx = 0;
    std::function<void()> endAction;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    bool canLoop = false;
    std::shared_ptr<AVPlayerView> avMovieView;

    ImageStackSceneViewController() : SceneScreen(ImageStackCue::settingsTable()) {}

    void viewDidLoad() override;
    void showNextImage();
    void showPreviousImage();
    void handleDownKey() override { showNextImage(); }
    void handleUpKey() override { showPreviousImage(); }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void loadImages(const Step& step);
    void applyEndAction(const Step& step);
    void show(int index);
};

}  // namespace velkaro
