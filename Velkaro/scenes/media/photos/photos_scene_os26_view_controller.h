#pragma once

#include "Velkaro/cues/photos_cue.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/photos/photos_os26_look.h"
#include "Velkaro/scenes/media/photos/photos_scene_os26_main_view_controller.h"

#include <memory>

namespace velkaro {

// The "Photos" screen of the newest looks: a thin host around the photo browser, which fills it. The host
// plays each step (the common settings, the orientation, the transition and the status bar are its own,
// as the root reads them from it) and hands the browser the step; a tap that ends the browser's step ends
// the host's.
class PhotosSceneOS26ViewController : public SceneScreen<PhotosCue::Settings, PhotosOS26Look> {
public:
    std::shared_ptr<PhotosSceneOS26MainViewController> mainViewController;

    PhotosSceneOS26ViewController() : SceneScreen(PhotosCue::settingsTable()) {}

    void viewDidLoad() override;
    void endSceneBeforeNext(bool sameScreen, const std::shared_ptr<ScenePlayerViewController>& next) override;

protected:
    void setUp() override;
    void play(const Step& step) override;
};

}  // namespace velkaro
