#pragma once

#include "Velkaro/cues/cue_player.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"

#include <memory>

namespace velkaro {

// What the keyboard reads of the running scene (look, dark appearance, language, calibration) and of
// the imitated device. Everything is read anew at each use; a player that has gone reads as the
// defaults of a new one.
class KeyboardEnvironment {
public:
    explicit KeyboardEnvironment(std::weak_ptr<CuePlayer> player = {}) : player_(std::move(player)) {}

    std::shared_ptr<CuePlayer> player() const { return player_.lock(); }
    Appearance look() const;
    bool isPlayerDark() const;
    bool isTextLess() const;
    std::shared_ptr<Language> language() const;
    ui::Color calibratedColor(const ui::Color& color) const;
    ui::Image calibratedImage(const ui::Image& image) const;

    static bool isTablet();
    static bool isNotchedPhone();
    static bool isHomeButtonPhone();
    // Look os27 or later on a device that is not a tablet, unless excluded.
    bool isOS27PhoneStyle(bool excluded = false) const;
    static double screenScale();
    // The main screen's native width over its scale: the width in portrait points.
    static double portraitScreenWidth();
    // The device held sideways (not the keyboard's shape).
    static bool isDeviceLandscape();
    static bool reduceTransparency();
    // v on the device pixel grid, halves rounded away from zero.
    static double snap(double value);

private:
    std::weak_ptr<CuePlayer> player_;
};

}  // namespace velkaro
