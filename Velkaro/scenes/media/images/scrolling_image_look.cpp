/*
 * Derives the screen's look from its settings and the device; the appearance is ignored, and the
 * work is left to PhotoFrame::of.
 */
#include "Velkaro/scenes/media/images/scrolling_image_look.h"

namespace velkaro {

ScrollingImageLook ScrollingImageLook::forLook(Appearance, const ScreenMetrics& metrics, const ScrollingImageCue::Settings& settings) {
    return {.lastPhoto = PhotoFrame::of(metrics, settings.usePercentageForOverlayFrame, settings.photoFrameOriginX,
                                        settings.photoFrameOriginY, settings.photoFrameWidth, settings.photoFrameHeight,
                                        settings.photoFrameCornerRadius)};
}

}  // namespace velkaro
