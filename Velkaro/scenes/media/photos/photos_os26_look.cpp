/*
 * Reduces the device's system version to one glass flag: system 26 or later gives glass, whatever
 * the look or settings.
 */
#include "Velkaro/scenes/media/photos/photos_os26_look.h"

namespace velkaro {

PhotosOS26Metrics PhotosOS26Metrics::forDevice(const ui::Device& device) { return {.systemHasGlass = device.isSystemVersionAtLeast(26)}; }

PhotosOS26Look PhotosOS26Look::forLook(Appearance, const Metrics& metrics, const PhotosCue::Settings&) {
    return {.glass = metrics.systemHasGlass};
}

}  // namespace velkaro
