#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/imaging/color_calibration.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"

#include <QImage>

#include <memory>
#include <optional>

namespace velkaro {

class CuePlayer;

// The colour calibration a kit widget draws through: the given player's, as it stands at each use.
// Without a player, or once it has gone, colours, pictures and videos pass unchanged.
class KitCalibration {
public:
    KitCalibration() = default;
    explicit KitCalibration(std::weak_ptr<const CuePlayer> player) : player_(std::move(player)) {}

    ui::Color color(const ui::Color& color, double level = 1) const;
    QImage image(const QImage& image) const;
    // Keeps the scale; a null picture stays null.
    ui::Image image(const ui::Image& image) const;
    std::optional<imaging::ColorMatrixFilter> videoFilter() const;
    // The same player's (or both without one): what either draws through the other would too, while its
    // calibration holds.
    bool sharesPlayerWith(const KitCalibration& other) const {
        return !player_.owner_before(other.player_) && !other.player_.owner_before(player_);
    }

private:
    std::weak_ptr<const CuePlayer> player_;
};

// What a kit widget draws by, handed over by the screen that makes it: fixed values, or a player's
// read afresh at each use (a widget kept between cues may show a later cue in another look).
class KitLook {
public:
    KitLook(Appearance look = Appearance::os16, bool dark = false, bool hidesTexts = false, KitCalibration calibration = {})
        : look_(look), dark_(dark), hidesTexts_(hidesTexts), calibration(std::move(calibration)) {}
    // The player's look, mode and texts as they stand at each use, and its calibration; the fixed
    // defaults once it has gone.
    static KitLook following(const std::shared_ptr<const CuePlayer>& player);

    Appearance look() const;
    bool dark() const;
    bool hidesTexts() const;

private:
    std::weak_ptr<const CuePlayer> followed_;
    Appearance look_;
    bool dark_;
    bool hidesTexts_;

public:
    KitCalibration calibration;
};

}  // namespace velkaro
