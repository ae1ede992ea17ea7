/*
 * Cross-fades two header images over a scrolling picture as the scroll offset moves between two
 * limits. A step sets the headers and the limits, then runs the scroll handler once by hand. From
 * then on each scroll callback turns the offset into one fraction, which sets both alphas.
 */
#include "Velkaro/scenes/media/images/animated_scrolling_image_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/media/images/pinned_header.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void AnimatedScrollingImageSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<AnimatedScrollingImageSceneViewController>(); });
}

double AnimatedScrollingImageSceneViewController::fadeFraction(double offset, double fadeTop, double fadeBottom) {
    // Testing the top first settles limits that are equal or reversed, so the division below only
    // runs with a positive span.
    if (offset <= fadeTop) return 0;
    if (offset >= fadeBottom) return 1;
    return (offset - fadeTop) / (fadeBottom - fadeTop);
}

void AnimatedScrollingImageSceneViewController::setUp() {
    ScrollingImageSceneViewController::setUp();
    overlayImageView2 = ui::make<ui::ImageView>();
}

void AnimatedScrollingImageSceneViewController::viewDidLoad() {
    ScrollingImageSceneViewController::viewDidLoad();
    pinHeader(overlayImageView2, view());
}

void AnimatedScrollingImageSceneViewController::play(const Step& step) {
    ScrollingImageSceneViewController::play(step);
    showHeader(overlayImageView, overlayHeightLayout, step.settings.beforeHeaderImage);
    showHeader(overlayImageView2, overlayHeightLayout2, step.settings.afterHeaderImage);
    // An offset the step leaves unset keeps the field's present value, at first 0 and 50.
    if (const auto top = step.settings.fadeTopOffset.numberIfSet()) fadeTopOffset = *top;
    if (const auto bottom = step.settings.fadeBottomOffset.numberIfSet()) fadeBottomOffset = *bottom;
    // Applies the alphas for the present offset at once, without waiting for a scroll; it must
    // follow the header and limit changes above.
    scrollViewDidScroll(*scrollView);
}

void AnimatedScrollingImageSceneViewController::scrollViewDidScroll(ui::ScrollView& scrolled) {
    ScrollingImageSceneViewController::scrollViewDidScroll(scrolled);
    const double fraction = fadeFraction(scrolled.contentOffset().y, fadeTopOffset, fadeBottomOffset);
    overlayImageView->setAlpha(1 - fraction);
    overlayImageView2->setAlpha(fraction);
}

}  // namespace velkaro
