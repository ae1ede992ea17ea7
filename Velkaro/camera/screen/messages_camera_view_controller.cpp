#include "Velkaro/camera/screen/messages_camera_view_controller.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <QBuffer>

#include <algorithm>

namespace velkaro {

namespace {

constexpr double preFlashDuration = 0.5;
constexpr double flashGap = 0.1;
constexpr double blinkDuration = 0.05;
constexpr double clockInterval = 0.5;
constexpr double frontZoomedFactor = 1.5;
constexpr int savedPhotoQuality = 90;
constexpr double headerHeight = 44;
constexpr double spacerHeight = 20;
constexpr double modeBarHeight = 30;
constexpr double zoomGap = 20;
constexpr double zoomSide = 40;
const ui::Color modeSelectedColor{1, 0.82, 0, 1};

std::shared_ptr<MessagesCameraController> frontEnd() { return MessagesCameraController::shared(); }

QByteArray jpegOf(const QImage& image, int quality) {
    QByteArray data;
    if (image.isNull()) return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return data;
}

std::shared_ptr<ui::ImageView> imageViewFor(const ui::Image& image) {
    auto view = ui::make<ui::ImageView>(image);
    view->setContentMode(ui::ContentMode::ScaleAspectFit);
    return view;
}

// Lays the pictures out in a row centred vertically in the container, from its left, spaced.
void rowOfPictures(ui::View& container, double spacing, bool fromRight) {
    double x = fromRight ? container.bounds().width() : 0;
    const auto subviews = container.subviews();
    for (std::size_t index = 0; index < subviews.size(); ++index) {
        const auto& view = subviews[fromRight ? subviews.size() - 1 - index : index];
        const auto image = std::static_pointer_cast<ui::ImageView>(view)->image().size();
        const double height = std::min(image.height, container.bounds().height());
        const double width = image.height > 0 ? image.width * height / image.height : 0;
        const double left = fromRight ? x - width : x;
        view->setFrame({left, (container.bounds().height() - height) / 2, width, height});
        x = fromRight ? left - spacing : left + width + spacing;
    }
}

}  // namespace

MessagesCameraViewController::MessagesCameraViewController(std::shared_ptr<CuePlayer> player) : player_(std::move(player)) {}

std::shared_ptr<CuePlayer> MessagesCameraViewController::player() const {
    return player_ ? player_ : std::static_pointer_cast<CuePlayer>(ScenePlayer::sharedPlayer());
}

ui::Image MessagesCameraViewController::picture(const QString& name) const {
    return name.isEmpty() ? ui::Image() : PlayerAssets::asset(name);
}

void MessagesCameraViewController::viewDidLoad() {
    ViewController::viewDidLoad();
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
    cancelButton_->setTitle(player()->language->text(Language::Text::cancel), ui::ControlStateNormal);
    cancelButton_->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    lastPhotoImageView_ = ui::make<ui::ImageView>();
    lastPhotoImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    lastPhotoImageView_->setClipsToBounds(true);
    lastPhotoImageView_->layer()->setCornerRadius(4);
    lastPhotoImageView_->setHidden(true);
    modeToggleView_ = ui::make<ui::ImageView>();
    modeToggleView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    recordShapeView_ = ui::make<ui::View>();
    recordShapeView_->setBackgroundColor(ui::Color(1, 59 / 255.0, 48 / 255.0));
    recordShapeView_->setUserInteractionEnabled(false);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{cancelButton_, lastPhotoImageView_, takeButton_,
                                                                           flipButton_, modeToggleView_})
        controlsView_->addSubview(part);
    takeButton_->addSubview(recordShapeView_);

    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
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
    ipadColumn_ = ui::make<ui::View>();
    ipadColumn_->setHidden(true);
    root->addSubview(ipadColumn_);

    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction(lifetime(), [weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (self && recognizer.state() == ui::GestureRecognizerState::Ended) self->focusAt(recognizer.location(self->cameraAreaView_.get()));
    });
    cameraAreaView_->addGestureRecognizer(tap);
    auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    pinch->addAction(lifetime(), [weak](ui::GestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (!self) return;
        const auto& pinching = static_cast<ui::PinchGestureRecognizer&>(recognizer);
        self->zoomGesture(pinching.scale(), recognizer.state() == ui::GestureRecognizerState::Ended);
    });
    cameraAreaView_->addGestureRecognizer(pinch);

    buildInterface();
    frontEnd()->enableLivephoto = false;
    frontEnd()->captureManager()->isLivePhotoEnabled = false;
    frontEnd()->setZoomFactor(false, 1.0);
    if (willStart) startPreview(true);
}

void MessagesCameraViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    const auto& subviews = cameraAreaView_->subviews();
    const bool still = std::any_of(subviews.begin(), subviews.end(),
                                   [](const auto& view) { return std::dynamic_pointer_cast<CaptureImageView>(view) != nullptr; });
    if (!still) startPreview(true);
}

void MessagesCameraViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    frontEnd()->setZoomFactor(false, 1.0);
    if (!isRunning_) return;
    isRunning_ = false;
    frontEnd()->stop(false);
}

void MessagesCameraViewController::applyCalibratedColors(const ui::Color& color) {
    loadViewIfNeeded();
    zoomLabel_->layer()->setBorderColor(color);
    const auto owner = player();
    modeSelectionView_->setSelectedTextColor(owner->calibratedColor(modeSelectionView_->selectedTextColor()));
    modeSelectionView_->setTextColor(owner->calibratedColor(modeSelectionView_->textColor()));
}

void MessagesCameraViewController::startPreview(bool selectFormat) {
    loadViewIfNeeded();
    if (isRunning_) return;
    const auto front = frontEnd();
    front->start(selectFormat);
    if (isMessagesMode) {
        lastPhotoImageView_->setContentMode(ui::ContentMode::Left);
    } else {
        const QImage& last = player()->lastPhotoImage;
        lastPhotoImageView_->setImage(last.isNull() ? ui::Image() : ui::Image(last));
        lastPhotoImageView_->setHidden(last.isNull());
    }
    willStart = false;
    const auto& container = front->captureManager()->filteredImageView();
    container->removeFromSuperview();
    cameraAreaView_->insertSubview(container, 0);
    container->setFrame(cameraAreaView_->bounds());
    container->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    container->reloadRenderView();
    cameraAreaView_->bringSubviewToFront(zoomLabel_);
    cameraAreaView_->bringSubviewToFront(zoomBlurView_);
    isRunning_ = true;
}

CameraLookInput MessagesCameraViewController::lookInput() const {
    const DeviceFamily device;
    CameraLookInput in;
    in.look = player()->appearance();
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

void MessagesCameraViewController::fillHeader() {
    for (const auto& part : {leftHeader_, centerHeader_, rightHeader_}) {
        const auto views = part->subviews();
        for (const auto& view : views) view->removeFromSuperview();
    }
    const auto add = [this](const std::shared_ptr<ui::View>& part, const QStringList& names) {
        for (const auto& name : names) part->addSubview(imageViewFor(picture(name)));
    };
    if (!look_.headerItems.isEmpty()) {
        add(centerHeader_, look_.headerItems);
        return;
    }
    add(leftHeader_, look_.leftHeader);
    add(centerHeader_, look_.centerHeader);
    add(rightHeader_, look_.rightHeader);
    if (!look_.flashIcon.isEmpty() && !leftHeader_->subviews().empty()) {
        const auto flash = std::static_pointer_cast<ui::ImageView>(leftHeader_->subviews().front());
        flash->setImage(picture(isFlashOn ? QStringLiteral("camera_header_flash_on2_os17") : look_.flashIcon));
    }
}

std::vector<std::shared_ptr<ui::ImageView>> MessagesCameraViewController::headerImageViews() const {
    std::vector<std::shared_ptr<ui::ImageView>> views;
    for (const auto& part : {leftHeader_, centerHeader_, rightHeader_}) {
        for (const auto& view : part->subviews()) views.push_back(std::static_pointer_cast<ui::ImageView>(view));
    }
    return views;
}

void MessagesCameraViewController::buildInterface() {
    loadViewIfNeeded();
    look_ = cameraScreenLook(lookInput());
    const bool front = frontEnd()->isFrontCamera();
    const auto& container = frontEnd()->captureManager()->filteredImageView();
    if (look_.layout != CameraLayout::olderHeader) {
        container->renderContentMode = look_.fitsFrontPicture ? ui::ContentMode::ScaleAspectFit : ui::ContentMode::ScaleAspectFill;
        container->needsToReload = 5;
        if (look_.fitsFrontPicture) frontEnd()->setZoomFactor(false, frontZoomedFactor);
        if (front && !useVideoMode) isFrontZoomed_ = true;
    }
    fillHeader();
    const bool video = useVideoMode;
    const double borderAlpha = video ? 0 : 1;
    for (const auto& part : {topBlackView_, headerContainerView_, bottomBarView_}) {
        part->setBackgroundColor(ui::Color::black());
        part->setAlpha(borderAlpha);
    }
    if (look_.layout == CameraLayout::olderHeader || look_.layout == CameraLayout::notched) headerContainerView_->setAlpha(video ? 0 : 0.5);
    if (video) {
        bottomBarView_->setAlpha(1);
        topBlackView_->setAlpha(look_.layout == CameraLayout::os27Video ? 0 : 1);
    }
    const auto shutter = picture(look_.shutterNormal);
    takeButton_->setImage(look_.shutterCalibrated ? ui::Image(player()->calibratedImage(shutter.pixels()), shutter.scale()) : shutter,
                          ui::ControlStateNormal);
    takeButton_->setImage(picture(look_.shutterHighlighted), ui::ControlStateHighlighted);
    recordShapeView_->setHidden(!look_.recordShape);
    flipButton_->setImage(picture(look_.flipIcon), ui::ControlStateNormal);
    cancelButton_->setHidden(look_.layout != CameraLayout::olderHeader);
    modeSelectionView_->setTextList(look_.modes);
    modeSelectionView_->setCurrentIndex(look_.modes.isEmpty() ? 0 : 2);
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
    if (!look_.lastPhotoPlaceholder.isEmpty()) {
        lastPhotoImageView_->setImage(picture(look_.lastPhotoPlaceholder));
        lastPhotoImageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
        lastPhotoImageView_->setHidden(false);
    }
    ipadColumn_->setHidden(look_.layout != CameraLayout::iPad);
    const auto cells = ipadColumn_->subviews();
    for (const auto& cell : cells) cell->removeFromSuperview();
    if (look_.layout == CameraLayout::iPad) {
        for (const auto& name : look_.rightHeader) ipadColumn_->addSubview(imageViewFor(picture(name)));
        for (const auto& view : headerImageViews()) view->removeFromSuperview();
    }
    applyRecordingAlphas();
    view()->setNeedsLayout();
    viewDidLayoutSubviews();
}

void MessagesCameraViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    if (!cameraAreaView_) return;
    if (look_.layout == CameraLayout::iPad) {
        layoutPad();
    } else {
        layoutPhone();
    }
    const auto& container = frontEnd()->captureManager()->filteredImageView();
    if (container->superview() == cameraAreaView_) {
        container->setFrame(cameraAreaView_->bounds());
        container->reloadRenderView();
    }
    transitionImageView_->setFrame(cameraAreaView_->bounds());
}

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
    leftHeader_->setFrame({12, 8, header.width() / 3 - 12, header.height() - 16});
    centerHeader_->setFrame({header.width() / 3, 6, header.width() / 3, header.height() - 12});
    rightHeader_->setFrame({header.width() * 2 / 3, 8, header.width() / 3 - 12, header.height() - 16});
    rowOfPictures(*leftHeader_, 12, false);
    rowOfPictures(*rightHeader_, 12, true);
    const auto& middle = centerHeader_->subviews();
    if (!look_.headerItems.isEmpty()) {
        // The older strip spreads its items over the whole width.
        centerHeader_->setFrame({0, 6, header.width(), header.height() - 12});
        rowOfPictures(*centerHeader_, 0, false);
        const double cell = header.width() / double(std::max<std::size_t>(1, middle.size()));
        for (std::size_t index = 0; index < middle.size(); ++index) {
            auto frame = middle[index]->frame();
            frame.origin.x = cell * double(index) + (cell - frame.width()) / 2;
            middle[index]->setFrame(frame);
        }
    } else if (!middle.empty()) {
        rowOfPictures(*centerHeader_, 12, false);
        const auto last = middle.back()->frame();
        const double shift = (centerHeader_->bounds().width() - (last.x() + last.width())) / 2;
        for (const auto& item : middle) {
            auto frame = item->frame();
            frame.origin.x += shift;
            item->setFrame(frame);
        }
    }

    const double viewfinderTop = headerTop + headerHeight + spacerHeight;
    const double viewfinderHeight = area.width() * look_.viewfinderAspect;
    const double shutter = look_.shutterSide;
    const double bottomBar = os26Family ? look_.bottomBarHeight : std::max(look_.bottomBarHeight, safe.bottom);
    const double controlsHeight = os26Family ? shutter + 24 + 48 : shutter + 16;
    const double modeHeight = look_.modes.isEmpty() ? 0 : modeBarHeight;
    const double barHeight = modeHeight + controlsHeight + bottomBar;
    bottomBarView_->setFrame({0, area.height() - barHeight, area.width(), barHeight});
    modeSelectionView_->setFrame({0, 0, area.width(), modeHeight});
    controlsView_->setFrame({0, modeHeight, area.width(), controlsHeight});
    if (look_.cameraInViewfinder) {
        cameraAreaView_->setFrame({0, viewfinderTop, area.width(), std::min(viewfinderHeight, bottomBarView_->frame().y() - viewfinderTop)});
    } else {
        cameraAreaView_->setFrame(area);
    }
    const double rowCentre = os26Family ? shutter / 2 + 12 : controlsHeight / 2;
    takeButton_->setFrame({(area.width() - shutter) / 2, rowCentre - shutter / 2, shutter, shutter});
    const double recordSide = isRecording_ ? 36 : 68;
    recordShapeView_->setFrame({(shutter - recordSide) / 2, (shutter - recordSide) / 2, recordSide, recordSide});
    recordShapeView_->layer()->setCornerRadius(isRecording_ ? 8 : 34);
    const double sideRow = os26Family ? shutter + 24 + 24 : rowCentre;
    const double inset = look_.layout == CameraLayout::os27Photo || look_.layout == CameraLayout::os27Video ? 34 : 20;
    lastPhotoImageView_->setFrame({inset, sideRow - look_.lastPhotoSide / 2, look_.lastPhotoSide, look_.lastPhotoSide});
    if (os26Family) lastPhotoImageView_->layer()->setCornerRadius(look_.lastPhotoSide / 2);
    flipButton_->setFrame({area.width() - inset - look_.flipSide, sideRow - look_.flipSide / 2, look_.flipSide, look_.flipSide});
    const double toggleWidth = look_.layout == CameraLayout::os26 ? 176 : 220;
    modeToggleView_->setFrame({(area.width() - toggleWidth) / 2, sideRow - 24, toggleWidth, 48});
    cancelButton_->setFrame({12, rowCentre - 20, 80, 40});

    const double zoomBottom = bottomBarView_->frame().y() - cameraAreaView_->frame().y() - zoomGap;
    const ui::Size icon = zoomBlurView_->iconImageView()->image().size();
    const double zoomWidth = std::max(zoomSide, icon.height > 0 ? icon.width * zoomSide / icon.height : zoomSide);
    zoomBlurView_->setFrame({(area.width() - zoomWidth) / 2, zoomBottom - zoomSide, zoomWidth, zoomSide});
    zoomBlurView_->iconImageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    zoomLabel_->setFrame({(area.width() - 32) / 2, zoomBottom - 36, 32, 32});
    recordCountLabel_->setFrame({(area.width() - 100) / 2, headerTop + 7, 100, 30});
}

void MessagesCameraViewController::layoutPad() {
    const ui::Rect area = view()->bounds();
    cameraAreaView_->setFrame(area);
    topBlackView_->setFrame({});
    headerContainerView_->setFrame({});
    bottomBarView_->setFrame({area.width() - 110, 0, 110, area.height()});
    bottomBarView_->setAlpha(0);
    ipadColumn_->setFrame({area.width() - 8 - 80, 0, 80, area.height()});
    const auto& cells = ipadColumn_->subviews();
    double y = area.height() / 2 - 240;
    for (const auto& cell : cells) {
        cell->setFrame({13, y, 54, 54});
        y += 66;
    }
    takeButton_->removeFromSuperview();
    view()->addSubview(takeButton_);
    takeButton_->setFrame({area.width() - 8 - 80, y + 12, 80, 80});
}

void MessagesCameraViewController::record() {
    if (useVideoMode) {
        const bool starting = !isRecording_;
        if (saveToDevice) {
            if (starting) {
                // The clock runs only for a recording that started.
                if (!frontEnd()->startRecording(true)) return;
            } else {
                std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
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
    const auto torch = setCameraTorch ? setCameraTorch : [](bool on) { Torch::shared().setOn(on); };
    torch(true);
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    foundation::DispatchQueue::main().asyncAfter(preFlashDuration, [weak, torch] {
        torch(false);
        foundation::DispatchQueue::main().asyncAfter(flashGap, [weak, torch] {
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
    ui::View::animate(blinkDuration, [blink] { blink->setAlpha(1); }, [blink](bool) {
        ui::View::animate(blinkDuration, [blink] { blink->setAlpha(0); }, [blink](bool) { blink->removeFromSuperview(); });
    });
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    frontEnd()->takeJPEGPhoto([weak](QByteArray data, std::optional<QString>) {
        foundation::DispatchQueue::main().async([weak, data] {
            if (const auto self = weak.lock()) self->handleCapturedPhoto(data);
        });
    });
}

void MessagesCameraViewController::handleCapturedPhoto(const QByteArray& photo) {
    if (isFlashOn) (setCameraTorch ? setCameraTorch : [](bool on) { Torch::shared().setOn(on); })(false);
    const QImage decoded = QImage::fromData(photo);
    // Every photo comes out in a 3:4 portrait frame.
    const QImage framed = decoded.isNull() ? QImage() : decoded.scaled(photoFrameSize(decoded.size()), Qt::IgnoreAspectRatio,
                                                                        Qt::SmoothTransformation);
    lastPhotoImageView_->setImage(framed.isNull() ? ui::Image() : ui::Image(framed));
    lastPhotoImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    ui::View::animate(0.2, [view = lastPhotoImageView_] { view->setHidden(false); });
    if (!didTakeShotAction) return;
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    // The action runs once the library has answered, whatever it answered.
    PhotoLibrary::shared()->savePhoto(jpegOf(framed, savedPhotoQuality), [weak, framed](const PhotoLibrary::Outcome&) {
        const auto self = weak.lock();
        if (!self || !self->didTakeShotAction) return;
        self->didTakeShotAction(framed.isNull() ? std::nullopt : std::optional<QImage>(self->player()->calibratedImage(framed)));
    });
}

void MessagesCameraViewController::changeCamera() {
    std::weak_ptr<MessagesCameraViewController> weak = std::static_pointer_cast<MessagesCameraViewController>(shared_from_this());
    frontEnd()->switchCamera(
        [weak](QImage before) {
            const auto self = weak.lock();
            if (!self) return;
            self->cameraAreaView_->bringSubviewToFront(self->transitionImageView_);
            self->transitionImageView_->setHidden(false);
            self->transitionImageView_->setImage(before.isNull() ? ui::Image() : ui::Image(before));
        },
        [weak](QImage after) {
            const auto self = weak.lock();
            if (!self) return;
            self->transitionImageView_->setImage(after.isNull() ? ui::Image() : ui::Image(after));
            self->transitionImageView_->setHidden(true);
            self->buildInterface();
        });
}

void MessagesCameraViewController::focusAt(ui::Point point) {
    const ui::Rect frame = cameraAreaView_->frame();
    if (frame.width() <= 0 || frame.height() <= 0) return;
    // The sensor's point of interest is in landscape coordinates.
    frontEnd()->captureManager()->focus(QPointF(point.y / frame.height(), 1 - point.x / frame.width()));
}

void MessagesCameraViewController::zoomGesture(double scale, bool ended) {
    const PinchZoom zoom = pinchZoom(previousZoomLevel_, scale);
    currentZoomLevel_ = zoom.level;
    zoomLabel_->setText(zoom.label);
    if (ended) previousZoomLevel_ = currentZoomLevel_;
    frontEnd()->setZoomFactor(false, currentZoomLevel_);
}

void MessagesCameraViewController::tapZoom() {
    if (!frontEnd()->isFrontCamera() || !LookTests{player()->appearance()}.os18AndLater()) return;
    const bool wasZoomed = isFrontZoomed_;
    isFrontZoomed_ = !wasZoomed;
    frontEnd()->setZoomFactor(true, wasZoomed ? 1.0 : frontZoomedFactor);
    zoomBlurView_->iconImageView()->setImage(
        picture(isFrontZoomed_ ? QStringLiteral("camera_zoom_set_front_os16") : QStringLiteral("camera_zoom_set_front_zoomed_os16")));
}

void MessagesCameraViewController::cancel() {
    if (const auto navigation = navigationController()) navigation->dismiss(true);
    if (didSkipAction) didSkipAction();
}

void MessagesCameraViewController::setRecording(bool recording) {
    if (recording == isRecording_) return;
    isRecording_ = recording;
    if (recording) {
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
    viewDidLayoutSubviews();
}

void MessagesCameraViewController::updateRecordingTime() {
    const double now = foundation::Clock::shared().now();
    recordCountLabel_->setText(recordingClockText(now - recordStart_.value_or(now)));
}

void MessagesCameraViewController::applyRecordingAlphas() {
    const double shown = isRecording_ ? 0 : 1;
    for (const auto& part : {leftHeader_, rightHeader_}) part->setAlpha(shown);
    lastPhotoImageView_->setAlpha(shown);
    flipButton_->setAlpha(shown);
    modeToggleView_->setAlpha(shown);
    takeButton_->setSelected(isRecording_);
    recordCountLabel_->setAlpha(1 - shown);
}

}  // namespace velkaro
