#pragma once

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/screen/blur_icon_view.h"
#include "Velkaro/camera/screen/camera_screen_context.h"
#include "Velkaro/camera/screen/camera_header_settings_view.h"
#include "Velkaro/camera/screen/camera_screen_look.h"
#include "Velkaro/uikit/rolling_selection_view.h"
#include "Velkaro/uikit/custom_blur_effect_view.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layers/shape_layer.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The imitated camera app: the live picture full screen under the header, zoom buttons, mode strip,
// shutter, last-photo thumbnail and flip button in the look of the current system. Photos and movies are
// real, through the shared camera front end; hosts embed or present it, configure it, then call
// startPreview and buildInterface.
class MessagesCameraViewController : public ui::ViewController {
public:
    explicit MessagesCameraViewController(CameraScreenContext context = {});

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool prefersStatusBarHidden() const override { return true; }
    // While the player's root shows its imitated home bar.
    bool prefersHomeIndicatorAutoHidden() const override;

    // Configuration before buildInterface.
    bool useVideoMode = false;
    bool saveToDevice = false;
    QString zoomListMode = QStringLiteral("Default");
    bool isFlashOn = false;
    bool isRotated = false;
    bool isMessagesMode = false;
    // Messages' "Skip Preview After Taking A Shot": the shot goes straight to didTakeShotAction, no preview is pushed.
    bool skipPreview = false;
    bool willStart = false;
    std::function<void(std::optional<QImage>)> didTakeShotAction;
    // The newer preview a shot goes to in Messages (os26 looks on, a system of 26 or later), made by the
    // conversation that opens the camera; without it the shot goes on as on the older looks.
    std::function<std::shared_ptr<ui::ViewController>()> makeNewerPreview;
    std::function<void()> didUpdateRecordAction;
    std::function<void()> didSkipAction;

    void applyCalibratedColors(const ui::Color& color);
    void startPreview(bool selectFormat);
    // Dresses the view tree for the look, the device, the mode and the camera's side; repeatable.
    void buildInterface();
    const CameraScreenLook& currentLook() const { return look_; }
    // What the screen showing the camera handed it.
    const CameraScreenContext& context() const { return context_; }

    // The shutter: a photo (after the pre-flash when the flash is on) or the start or end of a recording.
    void record();
    void takePhoto();
    void handleCapturedPhoto(const QByteArray& photo, const std::optional<QString>& moviePath = std::nullopt);
    void changeCamera();
    void focusAt(ui::Point point);
    void zoomGesture(double scale, bool ended);
    void tapZoom();
    void tapFlash() { isFlashOn = !isFlashOn; }
    // The older header's Live Photo item: its selected state becomes the front end's and the capture
    // manager's Live Photo flag; handled.
    bool toggleLivePhoto(CameraHeaderItem& item);
    void cancel();
    void updateRecordingTime();
    // The red shape of the video shutter for the recording state, morphing over 0.4 s when animated.
    void updateShutterShape(bool animated);
    // The flash picture of the os17 header shows the flash state, changing in a 0.2 s cross-dissolve.
    void refreshFlashIcon();
    // The header's flash picture, where the look has one.
    const std::shared_ptr<ui::ImageView>& flashView() const { return flashView_; }

    bool isRunning() const { return isRunning_; }
    bool isRecording() const { return isRecording_; }
    double currentZoomLevel() const { return currentZoomLevel_; }
    bool isFrontZoomed() const { return isFrontZoomed_; }

    // Views the hosts and tests reach.
    const std::shared_ptr<ui::View>& cameraAreaView() const { return cameraAreaView_; }
    const std::shared_ptr<ui::ImageView>& lastPhotoImageView() const { return lastPhotoImageView_; }
    const std::shared_ptr<ui::Button>& takeButton() const { return takeButton_; }
    const std::shared_ptr<ui::Button>& flipButton() const { return flipButton_; }
    const std::shared_ptr<ui::Label>& zoomLabel() const { return zoomLabel_; }
    const std::shared_ptr<BlurIconView>& zoomBlurView() const { return zoomBlurView_; }
    const std::shared_ptr<ui::Label>& recordCountLabel() const { return recordCountLabel_; }
    // The recording time turned a quarter turn, for a screen held on its side.
    const std::shared_ptr<ui::Label>& recordCountRotateLabel() const { return recordCountRotateLabel_; }
    // The video shutter's red circle, a rounded square while recording.
    const std::shared_ptr<ui::ShapeLayer>& takeButtonShapeLayer() const { return takeButtonShapeLayer_; }
    // The white ring round the red shutter of the home-button phone's video camera.
    const std::shared_ptr<ui::ShapeLayer>& takeButtonRingLayer() const { return takeButtonRingLayer_; }
    // The dark capsules under the os26 video header's left and right icons.
    const std::shared_ptr<ui::VisualEffectView>& headerLeftBlurView() const { return headerLeftBlurView_; }
    const std::shared_ptr<ui::VisualEffectView>& headerRightBlurView() const { return headerRightBlurView_; }
    const std::shared_ptr<ui::View>& headerContainerView() const { return headerContainerView_; }
    const std::shared_ptr<RollingSelectionView>& modeSelectionView() const { return modeSelectionView_; }
    const std::shared_ptr<ui::ImageView>& transitionImageView() const { return transitionImageView_; }
    // The header's pictures in order, left to right.
    std::vector<std::shared_ptr<ui::ImageView>> headerImageViews() const;
    // The strip of the older header.
    const std::shared_ptr<CameraHeaderSettingsView>& hedaerView() const { return hedaerView_; }
    const std::shared_ptr<ui::View>& fakeHomeBar() const { return fakeHomeBar_; }
    // The shutter's backdrop: a blurred plate, or in the os27 looks a picture, or glass, dim and ring.
    const std::shared_ptr<ui::VisualEffectView>& shutterBlurView() const { return shutterBlurView_; }
    const std::shared_ptr<ui::VisualEffectView>& switchBlurView() const { return switchBlurView_; }
    const std::shared_ptr<ui::ImageView>& shutterPlatePicture() const { return shutterPlatePicture_; }
    const std::shared_ptr<ui::VisualEffectView>& os27ShutterGlass() const { return os27ShutterGlass_; }
    const std::shared_ptr<ui::View>& os27ShutterDim() const { return os27ShutterDim_; }
    const std::shared_ptr<ui::ImageView>& os27ShutterRing() const { return os27ShutterRing_; }
    const std::shared_ptr<ui::ImageView>& os27VideoMoreButton() const { return os27VideoMoreButton_; }
    const std::shared_ptr<CustomBlurEffectView>& os27VideoMoreBlur() const { return os27VideoMoreBlur_; }
    const std::shared_ptr<ui::Button>& recordingPauseButton() const { return recordingPauseButton_; }
    const std::shared_ptr<ui::Button>& recordingTakeButton() const { return recordingTakeButton_; }
    const std::shared_ptr<CustomBlurEffectView>& recordingPauseButtonBlurView() const { return recordingPauseButtonBlurView_; }
    const std::shared_ptr<CustomBlurEffectView>& recordingTakeButtonBlurView() const { return recordingTakeButtonBlurView_; }

    // Where the torch goes for the pre-flash; the shared torch unless a test sets its own.
    std::function<void(bool)> setCameraTorch;

private:
    CameraLookInput lookInput() const;
    ui::Image picture(const QString& name) const;
    void fillHeader();
    void dressShutterRow();
    void dressRecordingControls();
    std::shared_ptr<ui::View> rootHomeBar() const;
    void setRecording(bool recording);
    void applyRecordingAlphas();
    void layoutPhone();
    void layoutPad();
    // The shutter's plates and neighbours, centred on the shutter row at rowCentre.
    void layoutShutterRow(double rowCentre);

    CameraScreenContext context_;
    CameraScreenLook look_;
    // Lays one header stack's icons in a row at the look's top and spacing, and its plate round them.
    void layoutHeaderStack(ui::View& stack, const ui::Rect& cell, const CameraScreenLook::HeaderPlate& plate, bool fromRight,
                           ui::VisualEffectView* under, double circle);

    std::shared_ptr<ui::View> cameraAreaView_, topBlackView_, headerContainerView_, bottomBarView_, controlsView_;
    std::shared_ptr<ui::View> leftHeader_, centerHeader_, rightHeader_, ipadColumn_;
    std::shared_ptr<ui::ImageView> lastPhotoImageView_, transitionImageView_, modeToggleView_;
    std::shared_ptr<ui::Button> takeButton_, flipButton_, cancelButton_;
    std::shared_ptr<ui::Label> zoomLabel_, recordCountLabel_, recordCountRotateLabel_;
    std::shared_ptr<BlurIconView> zoomBlurView_;
    std::shared_ptr<RollingSelectionView> modeSelectionView_;
    std::shared_ptr<ui::ShapeLayer> takeButtonShapeLayer_, takeButtonRingLayer_;
    std::shared_ptr<ui::VisualEffectView> headerLeftBlurView_, headerRightBlurView_;
    std::shared_ptr<ui::ImageView> flashView_;
    std::shared_ptr<CameraHeaderSettingsView> hedaerView_;
    std::shared_ptr<ui::View> fakeHomeBar_;
    foundation::TimerPtr hideHomeBarTask_;
    std::shared_ptr<ui::VisualEffectView> shutterBlurView_, switchBlurView_, os27ShutterGlass_;
    std::shared_ptr<ui::ImageView> shutterPlatePicture_, os27ShutterRing_, os27VideoMoreButton_, shutterLeftIcon_, shutterRightIcon_;
    std::shared_ptr<ui::View> os27ShutterDim_;
    std::shared_ptr<CustomBlurEffectView> os27VideoMoreBlur_;
    std::shared_ptr<ui::Button> recordingPauseButton_, recordingTakeButton_;
    std::shared_ptr<CustomBlurEffectView> recordingPauseButtonBlurView_, recordingTakeButtonBlurView_;
    bool isRunning_ = false;
    bool isRecording_ = false;
    double previousZoomLevel_ = 1;
    double currentZoomLevel_ = 1;
    bool isFrontZoomed_ = true;
    std::optional<double> recordStart_;
    foundation::TimerPtr recordingTimer_;
};

}  // namespace velkaro
