#include "Velkaro/scenes/phone/dialer/dialer_pictures.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

namespace {

const QString classicSuffix = QStringLiteral("_os13");
const ui::Color pressedLightFactor = ui::Color::white(0.8);
constexpr double pressedDarkTintFactor = 0.7;

// The asset of exactly this name, uncalibrated; a miss is counted.
ui::Image asset(const QString& name) {
    const auto& catalog = ui::AssetCatalog::shared();
    if (catalog.contains(name)) return catalog.image(name);
    PlayerAssets::recordUnresolved(name);
    return {};
}

QString classicName(const QString& base, const ScreenLook& look) {
    return base + classicSuffix + (look.isDark() ? ScreenLook::darkSuffix : QString());
}

ui::Image pressed(const ui::Image& normal, const ScreenLook& look) {
    if (normal.isNull()) return {};
    if (look.isDark()) return tintedImageWithAlpha(normal, ui::Color::whiteColor(), pressedDarkTintFactor);
    return ui::Image(ScenePlayer::colorMatrixImage(normal.pixels(), pressedLightFactor), normal.scale());
}

}  // namespace

DialerPictures DialerPictures::classic(const ScreenLook& look) {
    DialerPictures pictures;
    for (int tag = 0; tag < 12; ++tag) {
        const ui::Image normal = asset(classicName(QStringLiteral("icon_dialer_") + QString::number(tag), look));
        pictures.keys[tag] = normal.isNull() ? normal : look.picture(normal);
        const ui::Image down = pressed(normal, look);
        pictures.pressedKeys[tag] = down.isNull() ? down : look.picture(down);
    }
    const auto calibrated = [&](const QString& base) {
        const ui::Image found = asset(classicName(base, look));
        return found.isNull() ? found : look.picture(found);
    };
    pictures.call = calibrated(QStringLiteral("icon_dialer_call"));
    pictures.erase = calibrated(QStringLiteral("icon_dialer_delete"));
    return pictures;
}

}  // namespace velkaro
