#include "Velkaro/scenes/media/images/fullscreen_image_look.h"

namespace velkaro {

FullscreenImageLook FullscreenImageLook::forLook(Appearance, const ScreenMetrics& metrics, const FullscreenImageCue::Settings& settings) {
    const double scale = metrics.scale > 0 ? metrics.scale : 1;
    const double x = settings.photoFrameOriginX.number(), y = settings.photoFrameOriginY.number();
    const double width = settings.photoFrameWidth.number(), height = settings.photoFrameHeight.number();
    FullscreenImageLook look;
    if (settings.usePercentageForOverlayFrame.on()) {
        const ui::Size screen = metrics.screenSize;
        look.overlayFrame = {{x / 100 * screen.width, y / 100 * screen.height}, {width / 100 * screen.width, height / 100 * screen.height}};
    } else {
        look.overlayFrame = {{x / scale, y / scale}, {width / scale, height / scale}};
    }
    if (const auto radius = settings.photoFrameCornerRadius.numberIfSet()) look.overlayCornerRadius = *radius / scale;
    return look;
}

}  // namespace velkaro
