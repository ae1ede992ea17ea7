/*
 * Runs a camera screen for photos and video on top of one shared MessagesCameraController.
 * buildInterface turns the current flags and device into look_, dresses each view from it, and
 * then lays the views out for a phone or an iPad; a camera flip goes through the same path again.
 * A tap on the shutter either toggles a recording or takes a photo, whose bytes return on the main
 * queue to handleCapturedPhoto, which picks the preview, report or save that follows. The views
 * are made in viewDidLoad, so the methods that dress or lay them out rely on the view having been
 * loaded.
 */
#include "Velkaro/camera/screen/messages_camera_view_controller.h"

#include "Velkaro/camera/screen/camera_shot_handoff.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/values/device.h"


#include <algorithm>

namespace velkaro {

namespace {

constexpr double preFlashDuration = 0.5;
constexpr double flashGap = 0.1;
constexpr double blinkDuration = 0.05;
constexpr double clockInterval = 0.5;
// The front camera's zoom when it counts as zoomed; tapZoom switches between this and 1.0.
constexpr double frontZoomedFactor = 1.5;
constexpr double headerHeight = 44;
constexpr double spacerHeight = 20;
constexpr double modeBarHeight = 30;
constexpr double zoomGap = 20;
constexpr double zoomSide = 40;
const ui::Color modeSelectedColor{1, 0.82, 0, 1};
const ui::Color recordRed(1, 59 / 255.0, 48 / 255.0);
constexpr double shutterMorphDuration = 0.4;
constexpr double cameraFlipDuration = 0.2;
constexpr double flashIconFadeDuration = 0.2;
constexpr double homeBarFadeIn = 0.2;
// Counted from the start of the fade in, not from its end: the bar is fully visible at 0.2 s,
// starts to fade at 1.8 s and is gone at 2.1 s.
constexpr double homeBarShown = 1.8;
constexpr double homeBarFadeOut = 0.3;
constexpr double shutterPlateSide = 80;
constexpr double shutterRingSide = 78;
constexpr double shutterRingWidth = 4;
constexpr double os27ShutterSide = 81.33333333333333;
constexpr double os27SideInset = 34;
// Measured from the screen's side to the button's centre, while recordingInset runs to the plate's
// edge. layoutShutterRow adds half the plate's side only to the latter.
constexpr double os27RecordingCentreInset = 58;
constexpr double recordingInset = 20;
constexpr double flipPlateRadius = 24;
// The os27 video pause symbol is drawn this much taller than the others.
constexpr double os27PauseStretch = 51.0 / 41.0;

// One controller serves the whole program, so zoom, live photo and the chosen camera are state
// that outlives a screen. That is why the screen sets them on load and resets the zoom when it
// leaves.
std::shared_ptr<MessagesCameraController> frontEnd() { return MessagesCameraController::shared(); }

// fillHeader and buildInterface put these into the header stacks and the iPad column. The stacks
// must hold nothing but image views, because rowOfPictures and headerImageViews cast their
// subviews without a check.
std::shared_ptr<ui::ImageView> imageViewFor(const ui::Image& image) {
    auto view = ui::make<ui::ImageView>(image);
    view->setContentMode(ui::ContentMode::ScaleAspectFit);
    return view;
}

// Lays the pictures out in a row centred vertically in the container, from its left, spaced.
void rowOfPictures(ui::View& container, double spacing, bool fromRight) {
    // Here x is the edge where the next picture starts: its left edge going rightwards, its right
    // edge coming from the right. Two 24-wide pictures spaced 10 in a 100-wide container filled
    // from the right take 76 to 100 and then 42 to 66.
    double x = fromRight ? container.bounds().width() : 0;
    const auto subviews = container.subviews();
    for (std::size_t index = 0; index < subviews.size(); ++index) {
        // From the right the list is walked backwards, so the last subview lands outermost and the
        // pictures still read in their listed order from left to right.
        const auto& view = subviews[fromRight ? subviews.size() - 1 - index : index];
        const auto image = std::static_pointer_cast<ui::ImageView>(view)->image().size();
        // A picture taller than the container shrinks to its height and keeps its proportions; a
        // smaller one is not enlarged. In a container 32 high, a 60 by 40 picture becomes 48 by
        // 32. An empty picture gets width 0, which also avoids dividing by a zero height.
        const double height = std::min(image.height, container.bounds().height());
        const double width = image.height > 0 ? image.width * height / image.height : 0;
        const double left = fromRight ? x - width : x;
        view->setFrame({left, (container.bounds().height() - height) / 2, width, height});
        x = fromRight ? left - spacing : left + width + spacing;
    }
}

// A tap on the view runs the screen's action while the screen lives.
void onTap(ui::View& view, std::weak_ptr<MessagesCameraViewController> weak, void (MessagesCameraViewController::*action)(),
           const foundation::LifetimeToken& lifetime) {
    view.setUserInteractionEnabled(true);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    // The recognizer holds the screen weakly because the screen owns the view and so, through it,
    // the recognizer; a strong pointer would keep all three alive. Each call adds another
    // recognizer, so a view should be passed here once, which fillHeader ensures by making its
    // icons anew.
    tap->addAction(lifetime, [weak, action](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (self && recognizer.state() == ui::GestureRecognizerState::Ended) ((*self).*action)();
    });
    view.addGestureRecognizer(tap);
}

// The view centred on the point, at its own size.
void centre(ui::View& view, ui::Point point, ui::Size size) {
    view.setFrame({point.x - size.width / 2, point.y - size.height / 2, size.width, size.height});
}

}  // namespace

MessagesCameraViewController::MessagesCameraViewController(CameraScreenContext context) : context_(std::move(context)) {}

// An empty name stands for no picture and is not looked up, so a look can leave out an icon by
// leaving its name empty.
ui::Image MessagesCameraViewController::picture(const QString& name) const {
    return name.isEmpty() ? ui::Image() : PlayerAssets::asset(name);
}

// Needs the screen to be held by a shared_ptr already, since shared_from_this is called below; the
// view therefore can't be loaded from the constructor. The views are made first, then the
// gestures, and buildInterface comes after both because it touches nearly all of them.
void MessagesCameraViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // Comes before the first call of picture, which looks the names up in PlayerAssets.
    registerCameraScreenPictures();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    cameraAreaView_ = ui::make<ui::View>();
    cameraAreaView_->setBackgroundColor(ui::Color::black());
    cameraAreaView_->setClipsToBounds(true);
    transitionImageView_ = ui::make<ui::ImageView>();
    transitionImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    transitionImageView_->setHidden(true);
    cameraAreaView_->addSubview(transitionImageView_);
    root->addSubview(cameraAreaView_);

    topBlackView_ = ui::make<ui::View>();
    headerContainerView_ = ui::make<ui::View>();
    leftHeader_ = ui::make<ui::View>();
    centerHeader_ = ui::make<ui::View>();
    rightHeader_ = ui::make<ui::View>();
    hedaerView_ = ui::make<CameraHeaderSettingsView>();
    hedaerView_->setBackgroundColor(ui::Color::black());
    headerContainerView_->addSubview(hedaerView_);
    headerLeftBlurView_ = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::SystemChromeMaterialDark));
    headerRightBlurView_ = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::SystemChromeMaterialDark));
    // The plates join the header before the three stacks, so the icons are drawn above their blur.
    // They take no touches and stay hidden until a look asks for header plates.
    for (const auto& plate : {headerLeftBlurView_, headerRightBlurView_}) {
        plate->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        plate->setClipsToBounds(true);
        plate->setUserInteractionEnabled(false);
        plate->setHidden(true);
        headerContainerView_->addSubview(plate);
    }
    for (const auto& part : {leftHeader_, centerHeader_, rightHeader_}) headerContainerView_->addSubview(part);
    bottomBarView_ = ui::make<ui::View>();
    controlsView_ = ui::make<ui::View>();
    modeSelectionView_ = ui::make<RollingSelectionView>();
    modeSelectionView_->setSelectedTextColor(modeSelectedColor);
    modeSelectionView_->setFont(ui::Font::systemFont(14));
    modeSelectionView_->setSelectedFont(ui::Font::systemFont(14));
    for (const auto& part : {topBlackView_, headerContainerView_, bottomBarView_}) root->addSubview(part);
    bottomBarView_->addSubview(modeSelectionView_);
    bottomBarView_->addSubview(controlsView_);

    takeButton_ = ui::make<ui::Button>();
    flipButton_ = ui::make<ui::Button>();
    cancelButton_ = ui::make<ui::Button>();
    cancelButton_->setTitle(context_.language->text(Language::Text::cancel), ui::ControlStateNormal);
    cancelButton_->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    lastPhotoImageView_ = ui::make<ui::ImageView>();
    lastPhotoImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    lastPhotoImageView_->setClipsToBounds(true);
    lastPhotoImageView_->layer()->setCornerRadius(4);
    lastPhotoImageView_->setHidden(true);
    modeToggleView_ = ui::make<ui::ImageView>();
    modeToggleView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    takeButtonShapeLayer_ = ui::make<ui::ShapeLayer>();
    takeButtonShapeLayer_->setFillColor(recordRed);
    // Only the recording's own morph animates the shape; placing it and setting it up do not.
    for (const char* key : {"path", "bounds", "position"}) takeButtonShapeLayer_->setActionDisabled(QString::fromLatin1(key), true);
    takeButtonRingLayer_ = ui::make<ui::ShapeLayer>();
    takeButtonRingLayer_->setFillColor(ui::Color::clear());
    takeButtonRingLayer_->setStrokeColor(ui::Color::whiteColor());
    takeButtonRingLayer_->setLineWidth(shutterRingWidth);
    for (const char* key : {"path", "bounds", "position"}) takeButtonRingLayer_->setActionDisabled(QString::fromLatin1(key), true);
    // The shutter and flip buttons must be among the controls before the plates below are made,
    // because each plate is inserted relative to one of them.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{cancelButton_, lastPhotoImageView_, takeButton_,
                                                                           flipButton_, modeToggleView_})
        controlsView_->addSubview(part);

    shutterBlurView_ = ui::make<ui::VisualEffectView>();
    shutterBlurView_->setClipsToBounds(true);
    shutterBlurView_->setCornerConfiguration(ui::CornerConfiguration::fixed(shutterPlateSide / 2));
    shutterPlatePicture_ = ui::make<ui::ImageView>();
    os27ShutterGlass_ = ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Clear));
    os27ShutterDim_ = ui::make<ui::View>();
    os27ShutterDim_->setBackgroundColor(ui::Color::black());
    os27ShutterRing_ = ui::make<ui::ImageView>(picture(QStringLiteral("ios27_videocamera_recordbutton_bg")));
    for (const auto& plate : std::initializer_list<std::shared_ptr<ui::View>>{shutterBlurView_, shutterPlatePicture_, os27ShutterGlass_,
                                                                            os27ShutterDim_, os27ShutterRing_}) {
        plate->setUserInteractionEnabled(false);
        plate->setHidden(true);
        // Each plate goes directly below the shutter button and so above the ones inserted before
        // it. From back to front that gives the blur, the picture, the glass, the dimming and the
        // ring, with the button over them all.
        controlsView_->insertSubviewBelow(plate, takeButton_);
    }
    os27ShutterGlass_->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    // Half the side makes the dimming a circle; it holds only while layoutShutterRow gives the
    // view this same side.
    os27ShutterDim_->layer()->setCornerRadius(os27ShutterSide / 2);
    os27ShutterDim_->setClipsToBounds(true);
    os27VideoMoreBlur_ = ui::make<CustomBlurEffectView>(20, ui::Color::white(0.33), 0.56);
    os27VideoMoreBlur_->setUserInteractionEnabled(false);
    os27VideoMoreBlur_->setClipsToBounds(true);
    os27VideoMoreBlur_->layer()->setCornerRadius(24);
    os27VideoMoreButton_ = ui::make<ui::ImageView>(picture(QStringLiteral("ios27_videocamera_moreoptions")));
    shutterLeftIcon_ = ui::make<ui::ImageView>();
    shutterRightIcon_ = ui::make<ui::ImageView>();
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{os27VideoMoreBlur_, os27VideoMoreButton_, shutterLeftIcon_,
                                                                           shutterRightIcon_}) {
        part->setHidden(true);
        controlsView_->addSubview(part);
    }
    switchBlurView_ = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::SystemUltraThinMaterialDark));
    switchBlurView_->setClipsToBounds(true);
    // Corners set on the effect view itself: a layout pass of its own keeps them.
    switchBlurView_->setCornerConfiguration(ui::CornerConfiguration::fixed(flipPlateRadius));
    switchBlurView_->setUserInteractionEnabled(false);
    switchBlurView_->setHidden(true);
    controlsView_->insertSubviewBelow(switchBlurView_, flipButton_);

    // The pause and photo buttons only show while recording; they do nothing.
    recordingPauseButtonBlurView_ = ui::make<CustomBlurEffectView>();
    recordingTakeButtonBlurView_ = ui::make<CustomBlurEffectView>();
    recordingPauseButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    recordingTakeButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    // The plates are added before the two buttons so that the buttons are drawn on top of them.
    for (const auto& plate : {recordingPauseButtonBlurView_, recordingTakeButtonBlurView_}) {
        plate->setMaterialAlpha(BlurIconView::materialAlpha);
        plate->applyMaterialAlpha();
        plate->setClipsToBounds(true);
        controlsView_->addSubview(plate);
    }
    controlsView_->addSubview(recordingPauseButton_);
    controlsView_->addSubview(recordingTakeButton_);

    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    // Wraps a method of the screen as a control's callback. It holds the screen weakly, as the
    // screen owns the buttons, and a press after the screen has gone does nothing.
    const auto on = [weak](void (MessagesCameraViewController::*action)()) {
        return [weak, action](ui::Control&) {
            if (const auto self = weak.lock()) ((*self).*action)();
        };
    };
    takeButton_->addTarget(shared_from_this(), QStringLiteral("record:"), ui::ControlEventTouchUpInside, on(&MessagesCameraViewController::record));
    flipButton_->addTarget(shared_from_this(), QStringLiteral("changeCamera:"), ui::ControlEventTouchUpInside,
                           on(&MessagesCameraViewController::changeCamera));
    cancelButton_->addTarget(shared_from_this(), QStringLiteral("cancel:"), ui::ControlEventTouchUpInside, on(&MessagesCameraViewController::cancel));

    zoomLabel_ = ui::make<ui::Label>();
    zoomLabel_->setText(QStringLiteral("1×"));
    zoomLabel_->setFont(ui::Font::systemFont(12));
    zoomLabel_->setTextColor(ui::Color::whiteColor());
    zoomLabel_->setTextAlignment(ui::TextAlignment::Center);
    zoomLabel_->layer()->setBorderWidth(1);
    zoomLabel_->layer()->setBorderColor(ui::Color::whiteColor());
    // Half of the 32 by 32 frame that layoutPhone gives the label, so the border is drawn as a
    // circle.
    zoomLabel_->layer()->setCornerRadius(16);
    zoomBlurView_ = ui::make<BlurIconView>();
    cameraAreaView_->addSubview(zoomLabel_);
    cameraAreaView_->addSubview(zoomBlurView_);
    recordCountLabel_ = ui::make<ui::Label>();
    recordCountLabel_->setText(recordingClockText(0));
    recordCountLabel_->setTextColor(ui::Color::whiteColor());
    recordCountLabel_->setTextAlignment(ui::TextAlignment::Center);
    recordCountLabel_->setBackgroundColor(ui::Color(1, 59 / 255.0, 48 / 255.0));
    recordCountLabel_->layer()->setCornerRadius(6);
    recordCountLabel_->setClipsToBounds(true);
    recordCountLabel_->setAlpha(0);
    root->addSubview(recordCountLabel_);
    // The clock for a screen held sideways. Both clocks always get the same text, and
    // applyRecordingAlphas shows one or the other depending on isRotated, so switching between
    // them needs no new text.
    recordCountRotateLabel_ = ui::make<ui::Label>();
    recordCountRotateLabel_->setText(recordingClockText(0));
    recordCountRotateLabel_->setTextColor(ui::Color::whiteColor());
    recordCountRotateLabel_->setTextAlignment(ui::TextAlignment::Center);
    recordCountRotateLabel_->setBackgroundColor(recordRed);
    recordCountRotateLabel_->layer()->setCornerRadius(6);
    recordCountRotateLabel_->setClipsToBounds(true);
    recordCountRotateLabel_->setAlpha(0);
    root->addSubview(recordCountRotateLabel_);
    ipadColumn_ = ui::make<ui::View>();
    ipadColumn_->setHidden(true);
    root->addSubview(ipadColumn_);
    fakeHomeBar_ = ui::make<ui::View>();
    fakeHomeBar_->setBackgroundColor(ui::Color::whiteColor());
    fakeHomeBar_->setHidden(true);
    fakeHomeBar_->setClipsToBounds(true);
    fakeHomeBar_->layer()->setCornerRadius(2);
    root->addSubview(fakeHomeBar_);

    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction(lifetime(), [weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        // The point is taken in the camera area's own coordinates, because focusAt divides it by
        // that area's width and height.
        if (self && recognizer.state() == ui::GestureRecognizerState::Ended) self->focusAt(recognizer.location(self->cameraAreaView_.get()));
    });
    cameraAreaView_->addGestureRecognizer(tap);
    auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    // Each state of the pinch is passed on so that the zoom follows the fingers; only the end
    // state makes the level the base for the next pinch.
    pinch->addAction(lifetime(), [weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (!self) return;
        const auto& pinching = static_cast<ui::PinchGestureRecognizer&>(recognizer);
        self->zoomGesture(pinching.scale(), recognizer.state() == ui::GestureRecognizerState::Ended);
    });
    cameraAreaView_->addGestureRecognizer(pinch);
    // Must come before buildInterface: onTap switches the icon's interaction on, and
    // buildInterface then leaves it on only in the notched layout.
    onTap(*zoomBlurView_->iconImageView(), weak, &MessagesCameraViewController::tapZoom, lifetime());

    buildInterface();
    // The controller is shared, so an earlier screen's choice would otherwise carry over. The
    // choice is kept in two places, the controller and its capture manager, and both have to
    // agree.
    frontEnd()->enableLivephoto = false;
    frontEnd()->captureManager()->isLivePhotoEnabled = false;
    frontEnd()->setZoomFactor(false, 1.0);
    // A host may set willStart before the view is loaded to have the preview running from the
    // start; startPreview clears it again.
    if (willStart) startPreview(true);
}

void MessagesCameraViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    const auto& subviews = cameraAreaView_->subviews();
    // The live picture is recognised by its type among the camera area's subviews. Only when none
    // is there is a start asked for, and startPreview itself returns at once if the preview
    // already runs.
    const bool still = std::any_of(subviews.begin(), subviews.end(),
                                   [](const auto& view) { return std::dynamic_pointer_cast<CaptureImageView>(view) != nullptr; });
    if (!still) startPreview(true);
    // Kept out of sight during the transition; viewDidAppear decides whether it is shown.
    fakeHomeBar_->setHidden(true);
    // A host may have dressed the screen before it stood in a window: the header then waits for the
    // window's safe area.
    view()->setNeedsLayout();
}

// Null when the screen has no host, so callers have to test it.
std::shared_ptr<ui::View> MessagesCameraViewController::rootHomeBar() const {
    return context_.host ? context_.host->fakeHomeBar() : nullptr;
}

// Asks for the system's own indicator to be hidden only while the host shows a drawn bar, so that
// two bars don't appear together.
bool MessagesCameraViewController::prefersHomeIndicatorAutoHidden() const {
    const auto bar = rootHomeBar();
    return bar && !bar->isHidden();
}

// The bar copies the host's: it stays hidden while the host's is hidden, and fades in only when
// the host's is fully opaque. Without a host bar it is not hidden but keeps alpha 0, so nothing is
// seen. From the os26 look on it also fades out again after a while; in older looks it stays.
void MessagesCameraViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // viewDidLoad turned the capture manager's flag off, so the controller's current choice is
    // copied over once the screen stands.
    frontEnd()->captureManager()->isLivePhotoEnabled = frontEnd()->enableLivephoto;
    const auto rootBar = rootHomeBar();
    fakeHomeBar_->setAlpha(0);
    fakeHomeBar_->setHidden(rootBar && rootBar->isHidden());
    if (!rootBar || rootBar->alpha() != 1) return;
    const auto bar = fakeHomeBar_;
    ui::View::animate(homeBarFadeIn, [bar] { bar->setAlpha(1); });
    if (!lookAtLeast(context_.look.look(), velkaro::Appearance::os26)) return;
    // If the screen appears again before the last task has fired, that task would fade the new bar
    // out too early.
    if (hideHomeBarTask_) hideHomeBarTask_->invalidate();
    std::weak_ptr<ui::View> weakBar = fakeHomeBar_;
    hideHomeBarTask_ = foundation::Clock::shared().schedule(homeBarShown, [weakBar] {
        ui::View::animate(homeBarFadeOut, [weakBar] {
            if (const auto shown = weakBar.lock()) shown->setAlpha(0);
        });
    }, lifetime());
}

// The zoom is reset even if this screen did not start a preview, since the controller is shared.
// The stop is sent only for a preview started here, and isRunning_ is cleared so that startPreview
// can run again.
void MessagesCameraViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    frontEnd()->setZoomFactor(false, 1.0);
    if (!isRunning_) return;
    isRunning_ = false;
    frontEnd()->stop(false);
}

// The given colour goes to the zoom label's border only. The two mode colours are read back from
// the view, put through the calibration and written again, so a further call works on colours that
// have already been converted.
void MessagesCameraViewController::applyCalibratedColors(const ui::Color& color) {
    loadViewIfNeeded();
    zoomLabel_->layer()->setBorderColor(color);
    const KitCalibration& calibration = context_.look.calibration;
    modeSelectionView_->setSelectedTextColor(calibration.color(modeSelectionView_->selectedTextColor()));
    modeSelectionView_->setTextColor(calibration.color(modeSelectionView_->textColor()));
}

// May be called more than once: while isRunning_ is set it does nothing. It starts the controller,
// fills the last photo outside Messages, and moves the shared live picture into this screen.
void MessagesCameraViewController::startPreview(bool selectFormat) {
    loadViewIfNeeded();
    if (isRunning_) return;
    const auto front = frontEnd();
    front->start(selectFormat);
    if (isMessagesMode) {
        lastPhotoImageView_->setContentMode(ui::ContentMode::Left);
    } else {
        // Outside Messages the thumbnail shows the host's last photo, and is hidden when there is
        // no host or no photo. In Messages only the content mode changes and the picture is left
        // as it is.
        const QImage last = context_.host ? context_.host->sharedState().lastPhoto() : QImage();
        lastPhotoImageView_->setImage(last.isNull() ? ui::Image() : ui::Image(last));
        lastPhotoImageView_->setHidden(last.isNull());
    }
    willStart = false;
    const auto& container = front->captureManager()->filteredImageView();
    // The live picture belongs to the shared capture manager and may still sit in another screen,
    // so it is taken out of there first. Index 0 puts it behind the transition picture and the
    // zoom controls.
    container->removeFromSuperview();
    cameraAreaView_->insertSubview(container, 0);
    container->setFrame(cameraAreaView_->bounds());
    container->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    container->reloadRenderView();
    cameraAreaView_->bringSubviewToFront(zoomLabel_);
    cameraAreaView_->bringSubviewToFront(zoomBlurView_);
    isRunning_ = true;
}

// Collects what cameraScreenLook chooses by. The result is a snapshot: changing a flag such as
// zoomListMode has no effect on look_ until buildInterface runs again.
CameraLookInput MessagesCameraViewController::lookInput() const {
    const DeviceFamily device;
    CameraLookInput in;
    in.look = context_.look.look();
    in.notched = device.isIphoneX();
    in.iPad = device.isIPad();
    in.systemAtLeast26 = ui::Device::current().isSystemVersionAtLeast(26);
    in.iPhone17 = device.isIphone17();
    in.iPhone15ProMax = device.isIphone15ProMax();
    in.dynamicIsland = device.hasDynamicIsland();
    in.videoMode = useVideoMode;
    in.messagesMode = isMessagesMode;
    in.frontCamera = frontEnd()->isFrontCamera();
    in.rotated = isRotated;
    in.zoomListMode = zoomListMode;
    return in;
}

// Empties the header and fills it in one of two ways: as items of the settings view, or as
// pictures in the left, centre and right stacks. When the look lists header items the method
// returns early and the stacks stay empty.
void MessagesCameraViewController::fillHeader() {
    for (const auto& part : {leftHeader_, centerHeader_, rightHeader_}) {
        // A copy of the list, since removing a view changes the subviews being walked.
        const auto views = part->subviews();
        for (const auto& view : views) view->removeFromSuperview();
    }
    const auto add = [this](const std::shared_ptr<ui::View>& part, const QStringList& names) {
        for (const auto& name : names) part->addSubview(imageViewFor(picture(name)));
    };
    hedaerView_->removeAllItems();
    hedaerView_->setHidden(look_.headerItems.isEmpty());
    if (!look_.headerItems.isEmpty()) {
        std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
        for (const auto& name : look_.headerItems) {
            const auto item = hedaerView_->addItem(picture(name));
            // In the home button layout the items are there to be seen: their callback only
            // returns true. Elsewhere the live photo item gets a working callback and a second
            // picture for its selected state.
            if (look_.layout == CameraLayout::homeButton) {
                item->callback = [](CameraHeaderItem&) { return true; };
            } else if (name == QStringLiteral("messages_camera_livephoto_off")) {
                item->setImage(picture(QStringLiteral("messages_camera_livephoto_on")), ui::ControlStateSelected);
                item->callback = [weak](CameraHeaderItem& tapped) {
                    const auto self = weak.lock();
                    return self && self->toggleLivePhoto(tapped);
                };
            }
        }
        return;
    }
    add(leftHeader_, look_.leftHeader);
    add(centerHeader_, look_.centerHeader);
    add(rightHeader_, look_.rightHeader);
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    // The old flash icon was removed above, so the pointer is dropped and set again only if the
    // look names a flash icon.
    flashView_.reset();
    if (!look_.flashIcon.isEmpty() && !leftHeader_->subviews().empty()) {
        // The flash icon is taken to be the first picture on the left. A look that names a flash
        // icon must therefore list it first in leftHeader, or another icon would get its picture
        // and its tap.
        flashView_ = std::static_pointer_cast<ui::ImageView>(leftHeader_->subviews().front());
        flashView_->setImage(picture(look_.flashIcon));
        onTap(*flashView_, weak, &MessagesCameraViewController::tapFlash, lifetime());
    }
    // The cancel button shows only in the older layout, so here the last picture on the right
    // closes the screen instead. It has to stay last in rightHeader to keep this role.
    if (look_.layout == CameraLayout::notched && isMessagesMode && !rightHeader_->subviews().empty())
        onTap(*rightHeader_->subviews().back(), weak, &MessagesCameraViewController::cancel, lifetime());
}

void MessagesCameraViewController::refreshFlashIcon() {
    // flashView_ can point at an icon that is no longer in the header: fillHeader keeps the old
    // pointer when it takes the items way, and the iPad layout removes the header's icons. Such an
    // icon has no superview, and the cross-dissolve below needs one to run on.
    if (!flashView_ || !flashView_->superview()) return;
    const auto flash = flashView_;
    const ui::Image shown = picture(isFlashOn ? QStringLiteral("camera_header_flash_on2_os17") : look_.flashIcon);
    ui::View::transition(flash->superview(), flashIconFadeDuration, ui::AnimationOptionTransitionCrossDissolve,
                         [flash, shown] { flash->setImage(shown); });
}

// The cast holds because fillHeader puts only views from imageViewFor into the three stacks.
std::vector<std::shared_ptr<ui::ImageView>> MessagesCameraViewController::headerImageViews() const {
    std::vector<std::shared_ptr<ui::ImageView>> views;
    for (const auto& part : {leftHeader_, centerHeader_, rightHeader_}) {
        for (const auto& view : part->subviews()) views.push_back(std::static_pointer_cast<ui::ImageView>(view));
    }
    return views;
}

// The item's selected state leads, and both live photo flags are set from it, so the icon and what
// is captured can't drift apart through this tap.
bool MessagesCameraViewController::toggleLivePhoto(CameraHeaderItem& item) {
    item.setSelected(!item.isSelected());
    frontEnd()->enableLivephoto = item.isSelected();
    frontEnd()->captureManager()->isLivePhotoEnabled = item.isSelected();
    return true;
}

// Decides which plates and icons around the shutter show and with what pictures; where they stand
// is left to layoutShutterRow. Pictures the look does not use are cleared rather than only hidden,
// so their views measure as empty there.
void MessagesCameraViewController::dressShutterRow() {
    using Plate = CameraScreenLook::ShutterPlate;
    shutterBlurView_->setHidden(look_.shutterPlate != Plate::blur);
    if (look_.shutterPlate == Plate::blur) applyPlayerBlurStyle(*shutterBlurView_, context_.look.look(), context_.look.dark());
    shutterPlatePicture_->setHidden(look_.shutterPlate != Plate::picture);
    shutterPlatePicture_->setImage(look_.shutterPlate == Plate::picture ? picture(look_.shutterPlatePicture) : ui::Image());
    const bool video27 = look_.layout == CameraLayout::os27Video;
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{os27ShutterGlass_, os27ShutterDim_, os27ShutterRing_,
                                                                           os27VideoMoreBlur_, os27VideoMoreButton_})
        part->setHidden(!video27);
    os27VideoMoreButton_->setTransform(isRotated ? ui::AffineTransform::rotation(M_PI / 2) : ui::AffineTransform());
    const bool photo27 = look_.layout == CameraLayout::os27Photo;
    shutterLeftIcon_->setHidden(!photo27);
    shutterRightIcon_->setHidden(!photo27);
    shutterLeftIcon_->setImage(photo27 ? picture(look_.shutterLeftIcon) : ui::Image());
    shutterRightIcon_->setImage(photo27 ? picture(look_.shutterRightIcon) : ui::Image());
    const bool os26Family = look_.layout == CameraLayout::os26 || photo27 || video27;
    switchBlurView_->setHidden(!os26Family);
}

// Dresses the pause and photo buttons of a recording. Hidden here means the look has none at all;
// while they are part of the look, applyRecordingAlphas makes them visible only during a
// recording.
void MessagesCameraViewController::dressRecordingControls() {
    const bool shown = look_.recordingControls;
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{recordingPauseButton_, recordingTakeButton_,
                                                                           recordingPauseButtonBlurView_, recordingTakeButtonBlurView_})
        part->setHidden(!shown);
    if (!shown) return;
    const bool video27 = look_.layout == CameraLayout::os27Video;
    // The os27 video look draws its photo button without a plate, and takes that button's normal
    // picture as it is, without resizing or tinting.
    recordingTakeButtonBlurView_->setHidden(video27);
    const double scale = ui::Device::current().scale();
    ui::Image pause = scaledDownToFit(ui::Symbol::image(QStringLiteral("pause.fill")), 18, 18);
    if (video27) {
        const ui::Size size = pause.size();
        // The stretch is 51/41, about 1.244, and the width follows in proportion: a 14 by 18
        // symbol becomes about 17.4 by 22.4. A symbol without height gets width 0 instead of a
        // division by zero.
        const double height = size.height * os27PauseStretch;
        pause = resized(pause, false, false, size.height > 0 ? size.width * height / size.height : 0, height, scale);
    }
    pause = tintedImage(pause, ui::Color::whiteColor());
    if (isRotated) pause = rotated(pause, M_PI / 2);
    recordingPauseButton_->setImage(pause, ui::ControlStateNormal);
    const auto photoButton = [&](const QString& name) {
        return name.isEmpty() ? ui::Image() : tintedImage(resized(picture(name), false, false, 48, 48, scale), ui::Color::whiteColor());
    };
    recordingTakeButton_->setImage(video27 ? picture(look_.recordingPhotoNormal) : photoButton(look_.recordingPhotoNormal),
                                   ui::ControlStateNormal);
    recordingTakeButton_->setImage(photoButton(look_.recordingPhotoHighlighted), ui::ControlStateHighlighted);
    // Half the side makes the plates circles, as layoutShutterRow gives them this side both ways.
    for (const auto& plate : {recordingPauseButtonBlurView_, recordingTakeButtonBlurView_})
        plate->layer()->setCornerRadius(look_.recordingPlateSide / 2);
}

// Rebuilds the screen's appearance from the current state and can be run again at any time, as
// after a camera flip. look_ comes first because the rest reads it. The alphas for recording come
// after the parts they act on, and the layout follows once the pictures, whose sizes it measures,
// are in place.
void MessagesCameraViewController::buildInterface() {
    loadViewIfNeeded();
    look_ = cameraScreenLook(lookInput());
    const bool front = frontEnd()->isFrontCamera();
    const auto& container = frontEnd()->captureManager()->filteredImageView();
    if (look_.layout != CameraLayout::olderHeader) {
        container->renderContentMode = look_.fitsFrontPicture ? ui::ContentMode::ScaleAspectFit : ui::ContentMode::ScaleAspectFill;
        container->needsToReload = 5;
        if (look_.fitsFrontPicture) frontEnd()->setZoomFactor(false, frontZoomedFactor);
        // The front camera starts a photo session counted as zoomed, so the first tap on the zoom
        // icon goes to 1.0 and not to 1.5.
        if (front && !useVideoMode) isFrontZoomed_ = true;
    }
    fillHeader();
    const bool video = useVideoMode;
    // Only a starting value: the steps below correct it for video and for the older header. Their
    // order matters, because in the older layout the half-black header must win over the clear one
    // that video sets just before.
    const double borderAlpha = video ? 0 : 1;
    for (const auto& part : {topBlackView_, headerContainerView_, bottomBarView_}) {
        part->setBackgroundColor(ui::Color::black());
        part->setAlpha(borderAlpha);
    }
    // Video shows the live picture under the header: its black goes, its icons and time stay.
    if (video) {
        headerContainerView_->setBackgroundColor(ui::Color::clear());
        headerContainerView_->setAlpha(1);
    }
    headerLeftBlurView_->setHidden(!look_.headerPlates);
    headerRightBlurView_->setHidden(!look_.headerPlates);
    // The older looks keep the header as loaded: half-black behind the black strip.
    if (look_.layout == CameraLayout::olderHeader) {
        headerContainerView_->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
        headerContainerView_->setAlpha(1);
    }
    if (video) {
        bottomBarView_->setAlpha(1);
        // The strip above the header stays black in video except in the os27 look, where the
        // picture reaches up to the top edge.
        topBlackView_->setAlpha(look_.layout == CameraLayout::os27Video ? 0 : 1);
    }
    const auto shutter = picture(look_.shutterNormal);
    takeButton_->setImage(look_.shutterCalibrated ? ui::Image(context_.look.calibration.image(shutter.pixels()), shutter.scale()) : shutter,
                          ui::ControlStateNormal);
    takeButton_->setImage(picture(look_.shutterHighlighted), ui::ControlStateHighlighted);
    // Both layers are taken off on each rebuild, since the new look may want neither, one or both
    // of them.
    takeButtonShapeLayer_->removeFromSuperlayer();
    takeButtonRingLayer_->removeFromSuperlayer();
    if (look_.recordShape) {
        takeButton_->layer()->addSublayer(takeButtonShapeLayer_);
        // Set without the morph: the shape has only just been placed and should show the current
        // recording state at once.
        updateShutterShape(false);
    }
    if (look_.shutterRing) takeButton_->layer()->addSublayer(takeButtonRingLayer_);
    flipButton_->setImage(picture(look_.flipIcon), ui::ControlStateNormal);
    cancelButton_->setHidden(look_.layout != CameraLayout::olderHeader);
    modeSelectionView_->setTextList(look_.modes);
    // With no modes the index falls back to 0, so that a selection left in the look does not point
    // into an empty list.
    modeSelectionView_->setCurrentIndex(look_.modes.isEmpty() ? 0 : look_.selectedMode);
    modeSelectionView_->setHidden(look_.modes.isEmpty());
    if (lookInput().iPhone15ProMax && look_.layout == CameraLayout::notched && !front) {
        modeSelectionView_->setGradiationOffset(40);
        modeSelectionView_->setSpace(20);
    }
    modeToggleView_->setImage(picture(look_.modeToggle));
    modeToggleView_->setHidden(look_.modeToggle.isEmpty() || look_.layout == CameraLayout::iPad);
    zoomBlurView_->iconImageView()->setImage(picture(look_.zoomIcon));
    zoomBlurView_->setHidden(look_.zoomIcon.isEmpty() || look_.layout == CameraLayout::iPad);
    zoomLabel_->setHidden(!look_.showsZoomLabel || look_.layout == CameraLayout::iPad);
    // A look without a placeholder leaves the thumbnail as it is, with whatever startPreview or
    // the last photo put there.
    if (!look_.lastPhotoPlaceholder.isEmpty()) {
        lastPhotoImageView_->setImage(picture(look_.lastPhotoPlaceholder));
        lastPhotoImageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
        lastPhotoImageView_->setHidden(false);
    }
    ipadColumn_->setHidden(look_.layout != CameraLayout::iPad);
    const auto cells = ipadColumn_->subviews();
    for (const auto& cell : cells) cell->removeFromSuperview();
    if (look_.layout == CameraLayout::iPad) {
        // On an iPad the right header's pictures are shown in the side column, made anew as its
        // cells. The header's own copies are then removed, so the column must be filled from the
        // look's names and not from the header.
        for (const auto& name : look_.rightHeader) ipadColumn_->addSubview(imageViewFor(picture(name)));
        for (const auto& view : headerImageViews()) view->removeFromSuperview();
    }
    dressShutterRow();
    dressRecordingControls();
    // Needed on each rebuild, because the steps above set alphas and visibility without regard to
    // a recording that may be running.
    applyRecordingAlphas();
    // The front zoom toggles by its icon only in the older notched layout.
    zoomBlurView_->iconImageView()->setUserInteractionEnabled(look_.layout == CameraLayout::notched);
    view()->setNeedsLayout();
    // Called directly so that the frames fit the new pictures now; the request above alone would
    // leave the old frames until the next layout pass.
    viewDidLayoutSubviews();
    // fillHeader draws the look's own flash icon whatever isFlashOn says. This puts the lit icon
    // back if the flash was on before the rebuild.
    refreshFlashIcon();
}

void MessagesCameraViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has made the views.
    if (!cameraAreaView_) return;
    if (look_.layout == CameraLayout::iPad) {
        layoutPad();
    } else {
        layoutPhone();
    }
    const auto& container = frontEnd()->captureManager()->filteredImageView();
    // The live picture is shared, so it is resized only while it sits in this screen; otherwise
    // its frame belongs to whoever holds it.
    if (container->superview() == cameraAreaView_) {
        container->setFrame(cameraAreaView_->bounds());
        container->reloadRenderView();
    }
    transitionImageView_->setFrame(cameraAreaView_->bounds());
    const ui::Rect area = view()->bounds();
    const double barWidth = area.width() * (DeviceFamily().isNewIPad() ? 0.3 : 0.35);
    // The bar is 5 high and ends 8 above the bottom edge. On a screen 393 by 852 with the 0.35
    // share it is 137.55 wide and starts at y 839.
    fakeHomeBar_->setFrame({(area.width() - barWidth) / 2, area.height() - 8 - 5, barWidth, 5});
}

// Places everything from the two ends inwards: the header below the safe area, the bar of controls
// at the bottom, and the viewfinder in what is left between them. The frames build on each other,
// so steps can't be moved freely.
void MessagesCameraViewController::layoutPhone() {
    const ui::Rect area = view()->bounds();
    const ui::EdgeInsets safe = view()->safeAreaInsets();
    const bool os26Family = look_.layout == CameraLayout::os26 || look_.layout == CameraLayout::os27Photo ||
                            look_.layout == CameraLayout::os27Video;
    // An island phone's header sits a little higher.
    const double headerTop = safe.top + (lookInput().dynamicIsland && look_.layout == CameraLayout::notched ? -8 : 0);
    topBlackView_->setFrame({0, 0, area.width(), headerTop});
    headerContainerView_->setFrame({0, headerTop, area.width(), headerHeight});
    const ui::Rect header = headerContainerView_->bounds();
    const CameraScreenLook::HeaderPlate& leftStack = look_.leftPlate;
    const CameraScreenLook::HeaderPlate& rightStack = look_.rightPlate;
    // Each side stack gets a third of the header less its edge. At a width of 393 and an edge of
    // 20, the left one covers 20 to 131 and the right one 262 to 373.
    layoutHeaderStack(*leftHeader_, {leftStack.edge, 0, header.width() / 3 - leftStack.edge, header.height()}, leftStack, false,
                      look_.headerPlates ? headerLeftBlurView_.get() : nullptr, 0);
    layoutHeaderStack(*rightHeader_, {header.width() * 2 / 3, 0, header.width() / 3 - rightStack.edge, header.height()}, rightStack,
                      true, look_.headerPlates ? headerRightBlurView_.get() : nullptr, look_.rightPlateCircle);
    centerHeader_->setFrame({header.width() / 3, 6, header.width() / 3, header.height() - 12});
    hedaerView_->setFrame(header);
    const auto& middle = centerHeader_->subviews();
    if (!middle.empty()) {
        rowOfPictures(*centerHeader_, 12, false);
        const auto last = middle.back()->frame();
        // rowOfPictures starts at the left, so the finished row is moved by half the space left
        // over. In a stack 131 wide with a row ending at 71, each picture moves 30 to the right.
        const double shift = (centerHeader_->bounds().width() - (last.x() + last.width())) / 2;
        for (const auto& item : middle) {
            auto frame = item->frame();
            frame.origin.x += shift;
            item->setFrame(frame);
        }
    }

    // With a top inset of 59 on an island phone in the notched layout, the header starts at 51 and
    // the viewfinder at 51 + 44 + 20 = 115.
    const double viewfinderTop = headerTop + headerHeight + spacerHeight;
    const double viewfinderHeight = area.width() * look_.viewfinderAspect;
    const double shutter = look_.shutterSide;
    // Outside the os26 family the space below the controls is never less than the bottom safe
    // area. In that family the look's height is taken as it is.
    const double bottomBar = os26Family ? look_.bottomBarHeight : std::max(look_.bottomBarHeight, safe.bottom);
    // The os26 family has two rows, the shutter with 12 above and below it and then a row 48 high.
    // A shutter of 80 gives a height of 152, with centres at 52 and 128. The other looks have one
    // row: the height is 96 and all of it is centred at 48.
    const double controlsHeight = os26Family ? shutter + 24 + 48 : shutter + 16;
    const double modeHeight = look_.modes.isEmpty() ? 0 : modeBarHeight;
    const double barHeight = modeHeight + controlsHeight + bottomBar;
    bottomBarView_->setFrame({0, area.height() - barHeight, area.width(), barHeight});
    modeSelectionView_->setFrame({0, 0, area.width(), modeHeight});
    controlsView_->setFrame({0, modeHeight, area.width(), controlsHeight});
    if (look_.cameraInViewfinder) {
        // The viewfinder gives up height rather than run under the bottom bar. At a width of 393
        // and an aspect of 4/3 it would be 524 high, but with its top at 115 and the bar at 600 it
        // is cut to 485.
        cameraAreaView_->setFrame({0, viewfinderTop, area.width(), std::min(viewfinderHeight, bottomBarView_->frame().y() - viewfinderTop)});
    } else {
        cameraAreaView_->setFrame(area);
    }
    const double rowCentre = os26Family ? shutter / 2 + 12 : controlsHeight / 2;
    takeButton_->setFrame({(area.width() - shutter) / 2, rowCentre - shutter / 2, shutter, shutter});
    // The layers lie inside the button, so their frames start at 0 and not at the button's place
    // in the row.
    takeButtonShapeLayer_->setFrame({0, 0, shutter, shutter});
    takeButtonRingLayer_->setFrame({0, 0, shutter, shutter});
    QPainterPath ring;
    // Centres the ring in the button: for a shutter of 80 the inset is 1 on each side.
    const double ringInset = (shutter - shutterRingSide) / 2;
    ring.addEllipse(QRectF(ringInset, ringInset, shutterRingSide, shutterRingSide));
    takeButtonRingLayer_->setPath(ring);
    const double sideRow = os26Family ? shutter + 24 + 24 : rowCentre;
    const double inset = look_.layout == CameraLayout::os27Photo || look_.layout == CameraLayout::os27Video ? 34 : 20;
    lastPhotoImageView_->setFrame({inset, sideRow - look_.lastPhotoSide / 2, look_.lastPhotoSide, look_.lastPhotoSide});
    // Half the side makes the thumbnail round in the os26 family; the others keep the radius of 4
    // from viewDidLoad.
    if (os26Family) lastPhotoImageView_->layer()->setCornerRadius(look_.lastPhotoSide / 2);
    flipButton_->setFrame({area.width() - inset - look_.flipSide, sideRow - look_.flipSide / 2, look_.flipSide, look_.flipSide});
    const double toggleWidth = look_.layout == CameraLayout::os26 ? 176 : 220;
    modeToggleView_->setFrame({(area.width() - toggleWidth) / 2, sideRow - 24, toggleWidth, 48});
    cancelButton_->setFrame({12, rowCentre - 20, 80, 40});
    // Must follow the frames of the shutter and flip buttons, because the plates are centred on
    // them.
    layoutShutterRow(rowCentre);

    // The zoom controls live in the camera area, so the bar's top is turned into that area's
    // coordinates. With the bar at 600 and the area at 115, this gives 465. The icon's plate then
    // covers 425 to 465 and the label 429 to 461, both centred at 445.
    const double zoomBottom = bottomBarView_->frame().y() - cameraAreaView_->frame().y() - zoomGap;
    const ui::Size icon = zoomBlurView_->iconImageView()->image().size();
    // The plate widens for a wide icon but is never narrower than it is high: a 60 by 30 icon
    // gives 80 by 40, and a missing one 40 by 40.
    const double zoomWidth = std::max(zoomSide, icon.height > 0 ? icon.width * zoomSide / icon.height : zoomSide);
    zoomBlurView_->setFrame({(area.width() - zoomWidth) / 2, zoomBottom - zoomSide, zoomWidth, zoomSide});
    zoomBlurView_->iconImageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    zoomLabel_->setFrame({(area.width() - 32) / 2, zoomBottom - 36, 32, 32});
    // Centred on the left icons where the header has them, else in the strip.
    const double clockCentre = look_.headerPlates ? headerTop + leftHeader_->frame().midY() : headerTop + 22;
    recordCountLabel_->setFrame({(area.width() - 100) / 2, clockCentre - 15, 100, 30});
    // Turned about its centre, which stands 40 above the screen's and whose unturned right edge lies 20
    // beyond the screen's right edge.
    const ui::Rect screen = view()->bounds();
    // The turn is taken off before the frame is set and put back afterwards, because the frame is
    // meant for the unturned label. This runs on each layout pass, so the turn from the pass
    // before is still there.
    recordCountRotateLabel_->setTransform(ui::AffineTransform());
    // On a 393 by 852 screen the unturned label covers x 313 to 413 and y 371 to 401. Turned about
    // its centre at 363, 386 it covers x 348 to 378 and y 336 to 436, which is inside the screen.
    recordCountRotateLabel_->setFrame({screen.width() + 20 - 100, screen.height() / 2 - 40 - 15, 100, 30});
    recordCountRotateLabel_->setTransform(ui::AffineTransform::rotation(M_PI / 2));
}

// Lays out one side of the header and, when a plate is given, fits the plate around the icons. A
// null plate means icons only; a circle above 0 replaces the fitted shape with a circle of that
// diameter.
void MessagesCameraViewController::layoutHeaderStack(ui::View& stack, const ui::Rect& cell, const CameraScreenLook::HeaderPlate& plate,
                                                     bool fromRight, ui::VisualEffectView* under, double circle) {
    // Without a plate the icons keep as clear of the strip's bottom as of its top.
    const double bottomInset = under ? 0 : plate.top;
    stack.setFrame({cell.x(), cell.y() + plate.top, cell.width(), std::max(0.0, cell.height() - plate.top - bottomInset)});
    rowOfPictures(stack, plate.spacing, fromRight);
    if (!under) return;
    const auto& icons = stack.subviews();
    if (icons.empty()) {
        // With no icons there is nothing to surround, so the plate shrinks to nothing instead of
        // keeping its last frame.
        under->setFrame({});
        return;
    }
    ui::Rect hugged = icons.front()->frame();
    for (const auto& icon : icons) hugged = hugged.united(icon->frame());
    // The icons' frames are in the stack's coordinates, but the plate lies beside the stack in the
    // header, so the box is converted to the plate's parent.
    hugged = stack.convertRect(hugged, under->superview().get());
    if (circle > 0) {
        centre(*under, hugged.center(), {circle, circle});
        return;
    }
    // The plate's margins are added around the icons. Icons covering 30 to 90 across and 10 to 34
    // down, with margins of 12 at the sides and 6 above and below, give a plate at 18, 4 that is
    // 84 by 36.
    under->setFrame({hugged.x() - plate.left, hugged.y() - plate.above, hugged.width() + plate.left + plate.right,
                     hugged.height() + plate.above + plate.below});
}

// Gives frames to hidden parts as well, so that showing one later needs no special case. Parts
// shown as pictures keep their picture's own size, so their images must be set before this runs.
void MessagesCameraViewController::layoutShutterRow(double rowCentre) {
    const double width = controlsView_->bounds().width();
    const ui::Point shutter = takeButton_->frame().center();
    centre(*shutterBlurView_, shutter, {shutterPlateSide, shutterPlateSide});
    centre(*shutterPlatePicture_, shutter, shutterPlatePicture_->image().size());
    centre(*os27ShutterGlass_, shutter, {os27ShutterSide, os27ShutterSide});
    centre(*os27ShutterDim_, shutter, {os27ShutterSide, os27ShutterSide});
    centre(*os27ShutterRing_, shutter, os27ShutterRing_->image().size());
    const ui::Size more = os27VideoMoreButton_->image().size();
    centre(*os27VideoMoreButton_, {width - os27SideInset - more.width / 2, shutter.y}, more);
    os27VideoMoreBlur_->setFrame(os27VideoMoreButton_->frame());
    const ui::Size left = shutterLeftIcon_->image().size(), right = shutterRightIcon_->image().size();
    centre(*shutterLeftIcon_, {os27SideInset + left.width / 2, shutter.y}, left);
    centre(*shutterRightIcon_, {width - os27SideInset - right.width / 2, shutter.y}, right);
    switchBlurView_->setFrame(flipButton_->frame());

    const double side = look_.recordingPlateSide;
    const bool video27 = look_.layout == CameraLayout::os27Video;
    const double pauseX = video27 ? os27RecordingCentreInset : recordingInset + side / 2;
    // The photo button mirrors the pause button. With a plate side of 48 on a width of 393 the
    // centres are at 44 and 349.
    const double photoX = width - pauseX;
    const double y = video27 ? shutter.y : rowCentre;
    centre(*recordingPauseButtonBlurView_, {pauseX, y}, {side, side});
    centre(*recordingTakeButtonBlurView_, {photoX, y}, {side, side});
    recordingPauseButton_->setFrame(recordingPauseButtonBlurView_->frame());
    recordingTakeButton_->setFrame(recordingTakeButtonBlurView_->frame());
}

// On an iPad the picture fills the screen, the header takes no space, and a column on the right
// holds the cells with the shutter below them.
void MessagesCameraViewController::layoutPad() {
    const ui::Rect area = view()->bounds();
    cameraAreaView_->setFrame(area);
    topBlackView_->setFrame({});
    headerContainerView_->setFrame({});
    bottomBarView_->setFrame({area.width() - 110, 0, 110, area.height()});
    // Alpha 0 hides the bottom bar with everything in it, which is why the shutter and its plate
    // are moved to the screen's own view below.
    bottomBarView_->setAlpha(0);
    ipadColumn_->setFrame({area.width() - 8 - 80, 0, 80, area.height()});
    const auto& cells = ipadColumn_->subviews();
    // Cells are 54 high with gaps of 12 and are inset 13 to sit in the middle of the 80-wide
    // column. At a height of 1024 they start at 272; after four of them y is 536 and the shutter
    // stands at 548.
    double y = area.height() / 2 - 240;
    for (const auto& cell : cells) {
        cell->setFrame({13, y, 54, 54});
        y += 66;
    }
    // Layout runs often, so the button is moved only if it is not there yet. It goes in before its
    // plate, which is inserted below it and so needs it in the same parent.
    if (takeButton_->superview() != view()) view()->insertSubviewBelow(takeButton_, fakeHomeBar_);
    takeButton_->setFrame({area.width() - 8 - 80, y + 12, 80, 80});
    if (shutterBlurView_->superview() != view()) view()->insertSubviewBelow(shutterBlurView_, takeButton_);
    centre(*shutterBlurView_, takeButton_->frame().center(), {shutterPlateSide, shutterPlateSide});
}

// The shutter's action. In video mode it toggles the recording; otherwise it takes a photo, at
// once or after a flash.
void MessagesCameraViewController::record() {
    if (useVideoMode) {
        const bool starting = !isRecording_;
        // Without saveToDevice no recording is started or stopped in the controller; only the
        // screen's recording state and clock change.
        if (saveToDevice) {
            if (starting) {
                // The clock runs only for a recording that started.
                if (!frontEnd()->startRecording(true)) return;
            } else {
                std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
                // The result and the file are not looked at here: didUpdateRecordAction is told
                // once the stop has finished, whatever came of it. The screen itself leaves the
                // recording state below without waiting for that.
                frontEnd()->stopRecording(true, 0, [weak](bool, const QString&) {
                    if (const auto self = weak.lock(); self && self->didUpdateRecordAction) self->didUpdateRecordAction();
                });
            }
        }
        setRecording(starting);
        return;
    }
    if (!isFlashOn) {
        takePhoto();
        return;
    }
    // A host can put its own torch control in place of the shared one; handleCapturedPhoto makes
    // the same choice, so the light is put out by the same means that lit it.
    const auto torch = setCameraTorch ? setCameraTorch : [](bool on) { Torch::shared().setOn(on); };
    torch(true);
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    // The light is on for 0.5 s, off for 0.1 s, and on again at 0.6 s when the photo is taken. It
    // then stays lit until handleCapturedPhoto puts it out.
    foundation::DispatchQueue::main().asyncAfter(preFlashDuration, [weak, torch] {
        torch(false);
        foundation::DispatchQueue::main().asyncAfter(flashGap, [weak, torch] {
            // Checked before the light goes on a second time, since only the screen would put it
            // out again.
            if (!weak.lock()) return;
            torch(true);
            if (const auto self = weak.lock()) self->takePhoto();
        });
    }, lifetime());
}

void MessagesCameraViewController::takePhoto() {
    auto blink = ui::make<ui::View>(cameraAreaView_->bounds());
    blink->setBackgroundColor(ui::Color::black());
    blink->setAlpha(0);
    cameraAreaView_->addSubview(blink);
    // A blink of 0.1 s in all: the black view fades in and out over 0.05 s each and then removes
    // itself, so repeated photos leave no views behind.
    ui::View::animate(blinkDuration, [blink] { blink->setAlpha(1); }, [blink](bool) {
        ui::View::animate(blinkDuration, [blink] { blink->setAlpha(0); }, [blink](bool) { blink->removeFromSuperview(); });
    });
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    frontEnd()->takeJPEGPhoto([weak](QByteArray data, std::optional<QString> movie) {
        // The result touches views, so it is handed to the main queue whichever thread it arrives
        // on. The screen may close in the meantime, so the pointer stays weak until the block
        // runs.
        foundation::DispatchQueue::main().async([weak, data, movie] {
            if (const auto self = weak.lock()) self->handleCapturedPhoto(data, movie);
        });
    });
}

void MessagesCameraViewController::handleCapturedPhoto(const QByteArray& photo, const std::optional<QString>& moviePath) {
    // Done first because the paths below return early, and each of them must leave the light off.
    if (isFlashOn) (setCameraTorch ? setCameraTorch : [](bool on) { Torch::shared().setOn(on); })(false);
    // Bytes that can't be decoded give a null image. It is not scaled but passed on as null, so
    // the steps below have to accept one.
    const QImage decoded = QImage::fromData(photo);
    // Every photo comes out in a 3:4 portrait frame.
    const QImage framed = decoded.isNull() ? QImage() : decoded.scaled(photoFrameSize(decoded.size()), Qt::IgnoreAspectRatio,
                                                                        Qt::SmoothTransformation);
    // The push stands last because it has an effect: it is tried only when all the other
    // conditions hold. If it returns false the photo goes on through the older ways below, and if
    // true the thumbnail is left alone.
    if (isMessagesMode && !skipPreview && ui::Device::current().isSystemVersionAtLeast(26) && lookAtLeast(context_.look.look(), velkaro::Appearance::os26) &&
        pushNewerPreview(*this, decoded, framed))
        return;
    lastPhotoImageView_->setImage(framed.isNull() ? ui::Image() : ui::Image(framed));
    lastPhotoImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    ui::View::animate(0.2, [view = lastPhotoImageView_] { view->setHidden(false); });
    if (!didTakeShotAction) {
        // The registered preview gets the original bytes and the movie's path, while the report
        // gets the framed image. Only one of them runs: a photo the preview accepts is not
        // reported from here.
        if (!pushRegisteredPreview(*this, photo, moviePath)) reportSavedPhoto(*this, framed);
        return;
    }
    saveShotForAction(*this, framed);
}

void MessagesCameraViewController::changeCamera() {
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    frontEnd()->switchCamera(
        [weak](QImage before) {
            const auto self = weak.lock();
            if (!self) return;
            // A still of the old camera covers the live picture, so the switch behind it isn't
            // seen. It has to be brought forward because the live picture is not the only view in
            // this area.
            self->cameraAreaView_->bringSubviewToFront(self->transitionImageView_);
            self->transitionImageView_->setHidden(false);
            self->transitionImageView_->setImage(before.isNull() ? ui::Image() : ui::Image(before));
        },
        [weak](QImage after) {
            const auto self = weak.lock();
            if (!self) return;
            ui::View::transition(
                self->cameraAreaView_, cameraFlipDuration, ui::AnimationOptionTransitionFlipFromLeft,
                [weak, after] {
                    if (const auto shown = weak.lock()) shown->transitionImageView_->setImage(after.isNull() ? ui::Image() : ui::Image(after));
                },
                [weak](bool) {
                    const auto shown = weak.lock();
                    if (!shown) return;
                    shown->transitionImageView_->setHidden(true);
                    // The look depends on which camera is in use, so the screen is rebuilt, but
                    // only after the flip has ended; until then the controls stay as they were.
                    shown->buildInterface();
                });
        });
}

void MessagesCameraViewController::focusAt(ui::Point point) {
    const ui::Rect frame = cameraAreaView_->frame();
    // Before the first layout the area has no size, and the division below would fail.
    if (frame.width() <= 0 || frame.height() <= 0) return;
    // The sensor's point of interest is in landscape coordinates.
    frontEnd()->captureManager()->focus(QPointF(point.y / frame.height(), 1 - point.x / frame.width()));
}

void MessagesCameraViewController::zoomGesture(double scale, bool ended) {
    // Each step is worked out from the level at the start of the pinch and not from the last step,
    // because the recognizer's scale covers the whole gesture. Building on currentZoomLevel_ would
    // multiply the same scale in again and again.
    const PinchZoom zoom = pinchZoom(previousZoomLevel_, scale);
    currentZoomLevel_ = zoom.level;
    zoomLabel_->setText(zoom.label);
    if (ended) previousZoomLevel_ = currentZoomLevel_;
    frontEnd()->setZoomFactor(false, currentZoomLevel_);
}

// Works only for the front camera from the os18 look on; otherwise the tap is ignored.
// isFrontZoomed_, the zoom factor and the icon change together and must stay in step.
void MessagesCameraViewController::tapZoom() {
    if (!frontEnd()->isFrontCamera() || !lookAtLeast(context_.look.look(), velkaro::Appearance::os18)) return;
    const bool wasZoomed = isFrontZoomed_;
    isFrontZoomed_ = !wasZoomed;
    frontEnd()->setZoomFactor(true, wasZoomed ? 1.0 : frontZoomedFactor);
    zoomBlurView_->iconImageView()->setImage(
        picture(isFrontZoomed_ ? QStringLiteral("camera_zoom_set_front_os16") : QStringLiteral("camera_zoom_set_front_zoomed_os16")));
}

// didSkipAction is called even when there is no navigation controller to dismiss, so a host that
// shows the screen in another way still learns of the cancel.
void MessagesCameraViewController::cancel() {
    if (const auto navigation = navigationController()) navigation->dismiss(true);
    if (didSkipAction) didSkipAction();
}

void MessagesCameraViewController::setRecording(bool recording) {
    // Setting the same state again must not restart the clock or schedule a second timer.
    if (recording == isRecording_) return;
    isRecording_ = recording;
    if (recording) {
        // Set before the first update, so the label goes back to zero at once instead of showing
        // the last recording's time until the first tick.
        recordStart_ = foundation::Clock::shared().now();
        updateRecordingTime();
        std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
        recordingTimer_ = foundation::Clock::shared().schedule(clockInterval, [weak] {
            if (const auto self = weak.lock()) self->updateRecordingTime();
        }, lifetime(), clockInterval);
    } else if (recordingTimer_) {
        recordingTimer_->invalidate();
        recordingTimer_.reset();
    }
    ui::View::animate(0.2, [this] { applyRecordingAlphas(); });
    view()->setNeedsLayout();
    // Laid out at once, as in buildInterface, so that the frames are settled before the shutter's
    // morph starts.
    viewDidLayoutSubviews();
    updateShutterShape(true);
}

void MessagesCameraViewController::updateShutterShape(bool animated) {
    const double shutter = look_.shutterSide;
    // Idle, the shape is 68 wide with a radius of 34, a full circle; recording, it is a 36 square
    // with corners of 8. In a shutter of 80 that leaves 6 or 22 free on each side.
    const double side = isRecording_ ? 36 : 68;
    const double radius = isRecording_ ? 8 : 34;
    QPainterPath shape;
    shape.addRoundedRect(QRectF((shutter - side) / 2, (shutter - side) / 2, side, side), radius, radius);
    if (animated) {
        auto morph = std::make_shared<ui::BasicAnimation>(QStringLiteral("path"));
        // Read before setPath below replaces it, as it is the shape the morph starts from.
        morph->fromValue = takeButtonShapeLayer_->path();
        morph->toValue = shape;
        morph->duration = shutterMorphDuration;
        morph->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
        takeButtonShapeLayer_->addAnimation(morph, QStringLiteral("path"));
    }
    // The animation only changes what is drawn while it runs; without the new path on the layer
    // itself the old shape would return at its end. The layer's own path action is switched off in
    // viewDidLoad, so this line adds no second animation.
    takeButtonShapeLayer_->setPath(shape);
}

void MessagesCameraViewController::updateRecordingTime() {
    const double now = foundation::Clock::shared().now();
    // The time is taken from the clock at each update and not counted in ticks, so a late tick
    // causes no lasting error. Without a start the elapsed time is 0.
    const QString time = recordingClockText(now - recordStart_.value_or(now));
    recordCountLabel_->setText(time);
    recordCountRotateLabel_->setText(time);
}

// Sets the alphas that depend on isRecording_, with no animation of its own: setRecording calls it
// inside one, while buildInterface applies it at once. It works through alpha and leaves the
// hidden flags, which belong to the look, untouched.
void MessagesCameraViewController::applyRecordingAlphas() {
    // Is 1 when idle and 0 when recording. Parts that give way to a recording take this value, and
    // parts that belong to one take 1 minus it.
    const double shown = isRecording_ ? 0 : 1;
    for (const auto& part : {leftHeader_, rightHeader_}) part->setAlpha(shown);
    headerLeftBlurView_->setAlpha(shown);
    headerRightBlurView_->setAlpha(shown);
    lastPhotoImageView_->setAlpha(shown);
    flipButton_->setAlpha(shown);
    switchBlurView_->setAlpha(shown);
    modeToggleView_->setAlpha(shown);
    if (look_.layout == CameraLayout::os27Video) {
        for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{centerHeader_, os27VideoMoreButton_, os27VideoMoreBlur_,
                                                                               os27ShutterRing_})
            part->setAlpha(shown);
        os27ShutterDim_->setAlpha(isRecording_ ? 0.12 : 0.3);
        // In os27 video the zoom controls vanish during a recording with the front camera only;
        // with the back camera they stay.
        const double zoom = frontEnd()->isFrontCamera() ? shown : 1;
        zoomBlurView_->setAlpha(zoom);
        zoomLabel_->setAlpha(zoom);
    }
    takeButton_->setSelected(isRecording_);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{recordingPauseButton_, recordingTakeButton_,
                                                                           recordingPauseButtonBlurView_, recordingTakeButtonBlurView_})
        part->setAlpha(1 - shown);
    // At most one clock is visible: the upright one or, on a rotated screen, the turned one. When
    // idle both are at 0.
    recordCountLabel_->setAlpha(isRotated ? 0 : 1 - shown);
    recordCountRotateLabel_->setAlpha(isRotated ? 1 - shown : 0);
}

}  // namespace velkaro
