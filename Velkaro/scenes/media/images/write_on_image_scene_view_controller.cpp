/*
 * Builds a page to draw on and fills it anew for each step. The views and tap recognisers are
 * created in setUp, nested and wired in viewDidLoad, and given their pictures, brush and tap
 * counts in play. The picture and the drawing share one wrapper inside the scroll view, and that
 * wrapper is what zooms, so strokes stay in place on the picture.
 */
#include "Velkaro/scenes/media/images/write_on_image_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/media/images/pinch_zoom.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

// A setting without an image file leaves the view as it is; a file that loads as a null image
// gives it an empty one.
void showPicture(ui::ImageView& view, const SettingRead& setting) {
    const auto picture = setting.as<ImageFileSetting>();
    if (!picture) return;
    const QImage image = picture->loadImage();
    view.setImage(image.isNull() ? ui::Image() : ui::Image(image));
}

// A tap count of a setting, or the recogniser's own when missing; a recogniser takes 1 to 5.
int tapCount(const SettingRead& setting, int whenMissing) {
    // The clamp comes before the cast, which drops the fraction: 0 gives 1, 2.7 gives 2 and 9
    // gives 5.
    return static_cast<int>(std::clamp(setting.numberIfSet().value_or(whenMissing), 1.0, 5.0));
}

}  // namespace

void WriteOnImageSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<WriteOnImageSceneViewController>(); });
}

void WriteOnImageSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    scrollView = ui::make<ui::ScrollView>();
    backgroundImageView2 = ui::make<ui::ImageView>();
    drawView = ui::make<DrawView>();
    overlayImageView = ui::make<ui::ImageView>();
    scrollWrapView = ui::make<ui::View>();
    clearGesture = std::make_shared<ui::TapGestureRecognizer>();
    advanceGesture = std::make_shared<ui::TapGestureRecognizer>();
}

void WriteOnImageSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    drawView->parentScrollView = scrollView;
    // Later subviews lie on top: the drawing over the picture here, and the overlay over the
    // scroll view below.
    scrollWrapView->addSubview(backgroundImageView2);
    scrollWrapView->addSubview(drawView);
    scrollView->addSubview(scrollWrapView);
    root->addSubview(scrollView);
    root->addSubview(overlayImageView);
    pinEdgesToSuperview(backgroundImageView2);
    pinEdgesToSuperview(drawView);
    pinEdgesToSuperview(scrollView);
    pinEdgesToSuperview(overlayImageView);
    backgroundImageView2->setContentMode(ui::ContentMode::ScaleToFill);
    overlayImageView->setContentMode(ui::ContentMode::ScaleToFill);
    // The overlay covers the whole page and would otherwise take the touches meant for drawing.
    overlayImageView->setUserInteractionEnabled(false);

    scrollView->setMaximumZoomScale(maximumZoomScale);
    scrollView->setMinimumZoomScale(minimumZoomScale);
    // The wrapper alone is placed by frame instead of being pinned; the picture and the drawing
    // are pinned to it and follow its size.
    scrollWrapView->setFrame(root->bounds());
    scrollView->setContentSize(root->bounds().size);
    // As delegate, this screen names the wrapper as the view to zoom.
    scrollView->setDelegate(self<WriteOnImageSceneViewController>());
    // One finger draws, also on the zoomed picture, instead of moving it; two fingers zoom.
    scrollView->setScrollEnabled(false);
    addPinchZoom(scrollView);

    const auto screen = self<WriteOnImageSceneViewController>();
    clearGesture->addTarget(screen, &WriteOnImageSceneViewController::clearDraw);
    advanceGesture->addTarget(screen, &WriteOnImageSceneViewController::moveToNextCue);
    // Both recognisers sit on the root, so their taps count anywhere on the page.
    root->addGestureRecognizer(clearGesture);
    root->addGestureRecognizer(advanceGesture);
}

void WriteOnImageSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    drawView->clear();
    showPicture(*backgroundImageView2, settings.backgroundImage);
    showPicture(*overlayImageView, settings.overlayImage);
    if (const auto color = settings.brushColor.as<ColorSetting>()) {
        drawView->brushColor = step.screenLook.color(ui::Color(color->red, color->green, color->blue, color->alpha));
    }
    // A negative size becomes 0, and a missing one keeps the brush's present size.
    if (const auto size = settings.brushSize.numberIfSet()) drawView->brushSize = std::max(0.0, *size);
    // With no settings one finger's tap ends the step and a two-finger tap erases, so the finger
    // count keeps the two apart.
    advanceGesture->setNumberOfTapsRequired(tapCount(settings.numberOfTapsToAdvance, 1));
    advanceGesture->setNumberOfTouchesRequired(tapCount(settings.numberOfFingersToAdvance, 1));
    clearGesture->setNumberOfTapsRequired(tapCount(settings.numberOfTapsToErase, 1));
    clearGesture->setNumberOfTouchesRequired(tapCount(settings.numberOfFingersToErase, 2));
}

}  // namespace velkaro
