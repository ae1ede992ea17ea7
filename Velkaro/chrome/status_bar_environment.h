#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <algorithm>
#include <functional>

namespace velkaro {

// 0 draws dark content (the black pictures), 1 light content (the white ones).
enum class StatusBarStyle { darkContent = 0, lightContent = 1 };

// Which phone geometry the bar draws: the answers of the device-family tests for the imitated device,
// with the screen's sizes. The host fills it from its device tests.
struct StatusBarDevice {
    bool isIphoneX = false;          // notched, Dynamic Island phones included
    bool hasDynamicIsland = false;
    bool isIphone13 = false;
    bool isIphoneXMax = false;
    bool isIphonePro = false;
    bool isIphoneAir = false;
    bool isIphone16Pro = false;
    bool isIphone17 = false;
    bool isIPad = false;
    bool isNewIPad = false;
    ui::Size screenSize{393, 852};   // points, portrait
    ui::Size nativeSize{1179, 2556};  // pixels, portrait
    double scale = 3;

    bool isIphoneNormal() const { return !isIPad && !isIphoneX; }  // a home-button phone
    bool isClassic() const { return !isIphoneX; }                  // home-button phones and iPads
    double longerNativeSide() const { return std::max(nativeSize.width, nativeSize.height); }
};

// What the bar reads of the scene player: the look, the Wi-Fi level, whether a scene is being
// prepared, and the colour calibration its pictures and colours go through.
struct StatusBarPlayer {
    Appearance appearance = Appearance::os16;
    int wifiLevel = 3;
    bool isPreparing = false;
    // Both leave their input unchanged when empty (calibration off).
    std::function<ui::Color(const ui::Color&)> calibrateColor;
    std::function<ui::Image(const ui::Image&, const ui::Color& tint)> calibrateImage;

    ui::Color calibratedColor(const ui::Color& color) const { return calibrateColor ? calibrateColor(color) : color; }
    ui::Image calibratedImage(const ui::Image& image, const ui::Color& tint = ui::Color::whiteColor()) const {
        if (image.isNull()) return image;
        return calibrateImage ? calibrateImage(image, tint) : image;
    }
};

}  // namespace velkaro
