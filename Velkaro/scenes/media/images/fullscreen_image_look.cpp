/*
 * Works out what a full-screen picture step is drawn with: the photo frame, taken from the
 * screen's metrics and the step's settings, whatever the appearance.
 */
#include "Velkaro/scenes/media/images/fullscreen_image_look.h"

namespace velkaro {

FullscreenImageLook FullscreenImageLook::forLook(Appearance, const ScreenMetrics& metrics, const FullscreenImageCue::Settings& settings) {
    return {.overlay = PhotoFrame::of(metrics, settings.usePercentageForOverlayFrame, settings.photoFrameOriginX,
                                      settings.photoFrameOriginY, settings.photoFrameWidth, settings.photoFrameHeight,
                                      settings.photoFrameCornerRadius)};
}

}  // namespace velkaro
