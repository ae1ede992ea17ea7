/*
 * Implements the player's picture lookup and three calibration setters. Each setter updates the
 * player's own factor, then writes it back into that channel's setting in the current colour cue.
 */
#include "Velkaro/cues/cue_player.h"

#include "Velkaro/cues/cue.h"
#include "Velkaro/model/value_settings.h"
#include "platform/ui/images/asset_catalog.h"

#include <cmath>

namespace velkaro {

QImage CuePlayer::namedPicture(const QString& name) const { return ui::AssetCatalog::shared().image(name).pixels(); }

void CuePlayer::setCalibrateColorR(float factor) {
    calibrateColorR_ = factor;
    storeCalibration(QStringLiteral("Red"), factor);
}

void CuePlayer::setCalibrateColorG(float factor) {
    calibrateColorG_ = factor;
    storeCalibration(QStringLiteral("Green"), factor);
}

void CuePlayer::setCalibrateColorB(float factor) {
    calibrateColorB_ = factor;
    storeCalibration(QStringLiteral("Blue"), factor);
}

void CuePlayer::storeCalibration(const QString& channel, float factor) {
    // With no cue, or no such number in it, the factor stays on the player alone.
    const auto cue = currentColorCue();
    if (!cue) return;
    const auto number = settingValue<NumberSetting>(cue->settings, channel);
    if (!number) return;
    // With a range of 10 to 110 the span is 100, so 0.5 stores 10 + 50 = 60.
    const float span = static_cast<float>(number->maximum - number->minimum);
    // A hair above the product before truncating, so a factor stored as n / 255 reads back as n.
    number->defaultValue = number->minimum + static_cast<qint64>(std::trunc(factor * span + 1e-3f));
}

}  // namespace velkaro
