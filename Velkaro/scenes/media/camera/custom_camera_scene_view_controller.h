#pragma once

#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/camera/custom_camera_look.h"
#include "Velkaro/scenes/media/camera/tap_area_mask.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>

namespace velkaro {

// Another app's camera: the live picture under the scene's standby overlay; the shutter (a tap, Enter,
// or a tap on the mask's area) shows the shutter overlay for a moment, then takes a photo that becomes
// the player's last photo and, when asked, goes into the photo library.
class CustomCameraSceneViewController : public SceneScreen<CustomCameraCue::Settings, CustomCameraLook> {
public:
    static inline const QString& sceneKey = scene_keys::camera;
    static void registerScreen();

    CustomCameraSceneViewController() : SceneScreen(CustomCameraCue::settingsTable()) {}

    void viewDidLoad() override;
    void handleEnterKey() override { pressShutter(); }
    void endScene(bool sameScreenFollows) override;

    virtual void pressShutter();

    const std::shared_ptr<ui::ImageView>& overlayImageView() const { return overlayImageView_; }
    const TapAreaMask& tapArea() const { return tapArea_; }

protected:
    void setUp() override;
    void play(const Step& step) override;
    // The completion runs a main-queue turn after the set-up, not within it.
    void endSetUpWhenReady(std::function<void()> completion) override;

private:
    void loadOverlays(const Step& step);
    void installTapArea(const Step& step);
    void takePhoto();
    void handlePhotoData(const QByteArray& jpeg, const foundation::LifetimeToken& step);

    std::shared_ptr<ui::ImageView> overlayImageView_;
    std::function<void()> tapAction_;
    bool saveToDevice_ = false;
    // A photo was asked for and is not yet handled: the shutter waits for it.
    bool didTapView_ = false;
    QImage overlayImage_;
    QImage shutterImage_;
    TapAreaMask tapArea_;
};

}  // namespace velkaro
