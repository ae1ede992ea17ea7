#pragma once

#include "Velkaro/cues/photos_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/photos/blur_button.h"
#include "Velkaro/scenes/media/photos/photos_look.h"
#include "Velkaro/scenes/media/photos/photos_viewer.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <map>
#include <memory>

namespace velkaro {

// The Photos app showing one photo full screen, in the looks up to os18: the photos page sideways, a strip
// of thumbnails follows them, and round blurred buttons, the photo's title and time and its type icon lie
// over them. A tap hides or shows the chrome; zooming hides it and turns it dark, and the unzoomed photo
// shows it again, light. None of the buttons does anything.
class PhotosSceneViewController : public SceneScreen<PhotosCue::Settings, PhotosLook>, public PhotosViewer {
public:
    static inline const QString& sceneKey = scene_keys::photos;
    // Registers "Photos": this screen up to os18, the newest one from os26 on.
    static void registerScreen();

    std::shared_ptr<ui::Label> dateLabel, timeLabel;
    std::shared_ptr<ui::ImageView> typeIcon;
    std::map<PhotosButton, std::shared_ptr<BlurButton>> buttons;
    std::shared_ptr<ui::VisualEffectView> topBlurView, bottomBlurView;

    PhotosSceneViewController() : SceneScreen(PhotosCue::settingsTable()) {}

    void viewDidLoad() override;
    void endSceneBeforeNext(bool sameScreen, const std::shared_ptr<ScenePlayerViewController>& next) override;

    void showPhotoInfo(const PhotosData& record) override;
    void hideControls() override;
    void showControls() override;
    void enterZoomedLook() override { applyChromeLook(true); }
    void leaveZoomedLook() override { applyChromeLook(false); }

protected:
    void setUp() override;
    void play(const Step& step) override;

    std::weak_ptr<PhotosViewer> weakViewer() override { return weakSelf<PhotosSceneViewController>(); }
    void afterStepDelay(double seconds, std::function<void(PhotosViewer&)> work) override;
    void endStep() override;

private:
    void addTopChrome(const std::shared_ptr<ui::View>& root);
    void addBottomButtons(const std::shared_ptr<ui::View>& root);
    void addCropButton(const std::shared_ptr<ui::View>& root);
    void setButtonPictures(bool dark);
    void showTypeIcon(bool dark);
    // The dark look of a zoomed photo, or the light one.
    void applyChromeLook(bool dark);
    void setChromeAlpha(double alpha);
};

}  // namespace velkaro
