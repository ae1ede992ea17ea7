/*
 * Answers each question by locking a weak pointer to the player: a live one is asked anew each
 * time, otherwise the input or the stored value is returned. Nothing here keeps a player alive,
 * and no answer is cached.
 */
#include "Velkaro/uikit/kit_look.h"

#include "Velkaro/cues/cue_player.h"

namespace velkaro {

ui::Color KitCalibration::color(const ui::Color& color, double level) const {
    const auto player = player_.lock();
    return player ? player->calibratedColor(color, level) : color;
}

QImage KitCalibration::image(const QImage& image) const {
    const auto player = player_.lock();
    return player ? player->calibratedImage(image) : image;
}

ui::Image KitCalibration::image(const ui::Image& image) const {
    if (image.isNull()) return {};
    // Calibration works on bare pixels, so the scale is put back by hand; without it a picture at
    // scale 2 would lose its size in points.
    return ui::Image(this->image(image.pixels()), image.scale());
}

std::optional<imaging::ColorMatrixFilter> KitCalibration::videoFilter() const {
    const auto player = player_.lock();
    return player ? player->makeCalibrationFilter() : std::nullopt;
}

KitLook KitLook::following(const std::shared_ptr<const CuePlayer>& player) {
    KitLook look({}, false, false, KitCalibration(player));
    // The fixed values passed above stay unused until this pointer no longer locks.
    look.followed_ = player;
    return look;
}

Appearance KitLook::look() const {
    const auto player = followed_.lock();
    return player ? player->appearance() : look_;
}

bool KitLook::dark() const {
    const auto player = followed_.lock();
    return player ? player->isDarkMode() : dark_;
}

bool KitLook::hidesTexts() const {
    const auto player = followed_.lock();
    return player ? player->hidesTexts() : hidesTexts_;
}

}  // namespace velkaro
