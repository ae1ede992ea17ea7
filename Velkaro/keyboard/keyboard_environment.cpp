/*
 * Answers the keyboard's questions about the scene and the device. The scene getters lock the weak
 * player once per call and keep that pointer, so the player cannot vanish between check and use.
 * Once it is gone they fall back to the os16 look, light, not text-less, English, and colours and
 * images unchanged.
 */
#include "Velkaro/keyboard/keyboard_environment.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/values/device.h"

#include <cmath>

namespace velkaro {

Appearance KeyboardEnvironment::look() const {
    const auto running = player();
    return running ? running->appearance() : Appearance::os16;
}

bool KeyboardEnvironment::isPlayerDark() const {
    const auto running = player();
    return running && running->isDarkMode();
}

bool KeyboardEnvironment::isTextLess() const {
    const auto running = player();
    return running && running->isTextLess;
}

std::shared_ptr<Language> KeyboardEnvironment::language() const {
    const auto running = player();
    if (running && running->language) return running->language;
    // Built on first need and kept, so later fallbacks return the same object.
    static const auto english = std::make_shared<EnglishLanguage>();
    return english;
}

ui::Color KeyboardEnvironment::calibratedColor(const ui::Color& color) const {
    const auto running = player();
    return running ? running->calibratedColor(color, 1) : color;
}

ui::Image KeyboardEnvironment::calibratedImage(const ui::Image& image) const {
    const auto running = player();
    if (!running || image.isNull()) return image;
    const QImage calibrated = running->calibratedImage(image.pixels());
    // An equal cache key means calibration left the pixels alone, so the given image is returned
    // as it is. New pixels are wrapped at the old scale, which keeps the size in points.
    return calibrated.cacheKey() == image.pixels().cacheKey() ? image : ui::Image(calibrated, image.scale());
}

bool KeyboardEnvironment::isTablet() { return DeviceFamily().isIPad(); }
bool KeyboardEnvironment::isNotchedPhone() { return DeviceFamily().isIphoneX(); }
bool KeyboardEnvironment::isHomeButtonPhone() { return DeviceFamily().isIphoneLegacy(); }

bool KeyboardEnvironment::isOS27PhoneStyle(bool excluded) const {
    if (!lookAtLeast(look(), Appearance::os27)) return false;
    return !isTablet() && !excluded;
}

double KeyboardEnvironment::screenScale() {
    const double scale = ui::Device::current().scale();
    // portraitScreenWidth and snap divide by this, so a scale of 0 or less reads as 1.
    return scale > 0 ? scale : 1;
}

double KeyboardEnvironment::portraitScreenWidth() {
    const ui::Size native = ui::Device::current().nativeSize();
    // 1179 native pixels at scale 3 give 393 points.
    return native.width / screenScale();
}

bool KeyboardEnvironment::isDeviceLandscape() {
    const auto orientation = ui::Device::current().orientation();
    return orientation == ui::DeviceOrientation::LandscapeLeft || orientation == ui::DeviceOrientation::LandscapeRight;
}

bool KeyboardEnvironment::reduceTransparency() { return ui::Device::current().reduceTransparency(); }

double KeyboardEnvironment::snap(double value) {
    const double scale = screenScale();
    // At scale 3, 10.5 becomes 31.5, rounds to 32 and returns as about 10.67.
    return std::round(value * scale) / scale;  // std::round rounds halves away from zero
}

}  // namespace velkaro
