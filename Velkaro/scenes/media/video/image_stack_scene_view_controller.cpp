/*
 * Shows the pictures of a folder one at a time, over an optional video playing behind them. play
 * decodes the whole folder into imageFiles, sets up the taps and the end action, and puts up the
 * first picture. From then on idx is the place in the stack: a tap goes through showNextImage,
 * which shows the next picture or, at the last one, runs the end action if there is one.
 */
#include "Velkaro/scenes/media/video/image_stack_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <QPainter>

#include <algorithm>

namespace velkaro {

namespace {

// Keeps the count within 1 to 5 and drops the fraction: 0 becomes 1, 2.7 becomes 2 and 9 becomes
// 5.
int tapCount(const SettingRead& setting) { return static_cast<int>(std::clamp(setting.number(), 1.0, 5.0)); }

// The picture decoded once into a bitmap of its own, so a tap only swaps pictures. One already in a form
// drawn as it is stays the shared picture: a copy of each would hold the folder twice.
QImage decoded(const QImage& picture) {
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied) return picture;
    QImage bitmap(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // Must match before painting. Without it a picture of 200 pixels at ratio 2 would be drawn 100
    // pixels wide and fill only a quarter of the bitmap.
    bitmap.setDevicePixelRatio(picture.devicePixelRatio());
    // A new QImage holds undefined pixels, which would show through the transparent parts of the
    // picture.
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.drawImage(QPoint(0, 0), picture);
    return bitmap;
}

}  // namespace

void ImageStackSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<ImageStackSceneViewController>(); });
}

void ImageStackSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    imageView = ui::make<ui::ImageView>();
    avMovieView = ui::make<AVPlayerView>();
}

void ImageStackSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    // Added before the image view and so beneath it; the video is seen where the picture is
    // transparent or leaves space.
    view()->addSubview(avMovieView);
    pinEdgesToSuperview(avMovieView);
    avMovieView->aspectMode1 = ui::ContentsGravity::ResizeAspectFill;
    avMovieView->imageLayer()->removeAllAnimations();
    avMovieView->aspectMode2 = ui::VideoGravity::ResizeAspectFill;
    avMovieView->videoPlayer()->setVideoGravity(ui::VideoGravity::ResizeAspectFill);
    avMovieView->videoPlayer()->layer()->removeAllAnimations();
    avMovieView->setHidden(true);
    imageView->setContentMode(ui::ContentMode::ScaleToFill);
    view()->addSubview(imageView);
    pinEdgesToSuperview(imageView);
    // The tap gesture sits on the image view, so that view has to accept touches.
    imageView->setUserInteractionEnabled(true);
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addAction(foundation::guard(weakSelf<ImageStackSceneViewController>(),
                                            [](ImageStackSceneViewController& self, ui::GestureRecognizer&) { self.showNextImage(); }));
    imageView->addGestureRecognizer(tapGesture);
}

void ImageStackSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    idx = 0;
    loadImages(step);
    // Hidden first, so a step without a background video does not show the one from an earlier
    // step.
    avMovieView->setHidden(true);
    if (const auto video = settings.backgroundVideoFile.as<VideoFileSetting>(); video && !video->path.isEmpty()) {
        avMovieView->loadVideo(QUrl::fromLocalFile(video->path));
        avMovieView->videoPlayer()->play();
        avMovieView->setHidden(false);
    }
    // An unset scaling keeps the mode used so far.
    if (const auto mode = settings.imageScaling.choice<ui::ContentMode>()) imageView->setContentMode(*mode);
    tapGesture->setNumberOfTapsRequired(tapCount(settings.numberOfTapsToAdvance));
    tapGesture->setNumberOfTouchesRequired(tapCount(settings.numberOfFingersToAdvance));
    applyEndAction(step);
    idx = 0;
    // An empty stack shows nothing rather than the picture of an earlier cue.
    imageView->setImage(imageFiles.empty() ? ui::Image() : ui::Image(imageFiles.front()));
}

void ImageStackSceneViewController::loadImages(const Step& step) {
    // Emptied before the folder is looked at, so a step without one does not keep earlier
    // pictures.
    imageFiles.clear();
    const auto folder = step.settings.imageAssets.as<AssetFolderSetting>();
    if (!folder) return;
    // The folder's pictures together are bounded as a scene's are, the cut said in one line.
    const DecodedImageCache::Scope bounded;
    for (const QString& file : folder->fileURLs()) {
        const QImage picture = DecodedImageCache::decode(file);
        // A file that cannot be decoded is left out, so idx counts pictures and not files.
        if (!picture.isNull()) imageFiles.push_back(decoded(picture));
    }
}

void ImageStackSceneViewController::applyEndAction(const Step& step) {
    // A step that sets no end keeps both the action and the looping of the step before.
    if (!step.settings.endAction) return;
    const auto end = step.settings.endAction.choice<StackEnd>();
    const auto weak = weakSelf<ImageStackSceneViewController>();
    // Wrapping back past the first picture goes with the looping end, not with the end of a later cue.
    canLoop = end == StackEnd::loop;
    // Any other end leaves this empty, and a tap on the last picture then does nothing.
    endAction = nullptr;
    if (end == StackEnd::nextCue) endAction = foundation::guard(weak, [](ImageStackSceneViewController& self) { self.callDidEndAction(); });
    if (end == StackEnd::loop) endAction = foundation::guard(weak, [](ImageStackSceneViewController& self) { self.show(0); });
}

void ImageStackSceneViewController::show(int index) {
    // Needed before the clamp, whose upper limit would be -1 for an empty stack and so lie below
    // the lower one.
    if (imageFiles.empty()) return;
    idx = std::clamp(index, 0, static_cast<int>(imageFiles.size()) - 1);
    imageView->setImage(ui::Image(imageFiles[static_cast<std::size_t>(idx)]));
}

void ImageStackSceneViewController::showNextImage() {
    // With three pictures, taps at 0 and 1 move on and a tap at 2 runs the end action. An empty
    // stack runs it on the first tap.
    if (idx + 1 < static_cast<int>(imageFiles.size())) {
        show(idx + 1);
    } else if (endAction) {
        endAction();
    }
}

// With three pictures, going back from 0 leads to 2 in a looping stack and stays at 0 in any
// other.
void ImageStackSceneViewController::showPreviousImage() {
    if (idx - 1 >= 0) {
        show(idx - 1);
    } else if (canLoop && !imageFiles.empty()) {
        show(static_cast<int>(imageFiles.size()) - 1);
    }
}

}  // namespace velkaro
