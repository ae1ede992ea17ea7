/*
 * Gathers the images for the two keypad styles from the asset catalog. The classic set builds
 * names from a base, a suffix and the look's dark suffix, records each miss, and makes its pressed
 * keys from the normal ones. The newer set uses fixed names and falls back to system symbols for
 * everything but the keys. Calibration comes last for classic keys, so that a pressed key isn't
 * calibrated twice.
 */
#include "Velkaro/scenes/phone/dialer/dialer_pictures.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "platform/imaging/color_calibration.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"

namespace velkaro {

namespace {

const QString classicSuffix = QStringLiteral("_os13");
// Multiplying by 0.8 takes a channel of 200 to 160 and leaves black unchanged.
const ui::Color pressedLightFactor = ui::Color::white(0.8);
constexpr double pressedDarkTintFactor = 0.7;

// The asset of exactly this name, uncalibrated; a miss is counted.
ui::Image asset(const QString& name) {
    const auto& catalog = ui::AssetCatalog::shared();
    if (catalog.contains(name)) return catalog.image(name);
    PlayerAssets::recordUnresolved(name);
    return {};
}

// Tag 10 in a light look gives "icon_dialer_10_os13"; a dark look adds its suffix after that.
QString classicName(const QString& base, const ScreenLook& look) {
    return base + classicSuffix + (look.isDark() ? ScreenLook::darkSuffix : QString());
}

// The picture with every channel multiplied by the light factor's.
ui::Image darkened(const ui::Image& normal) {
    const imaging::RgbaColor factors{float(pressedLightFactor.red()), float(pressedLightFactor.green()), float(pressedLightFactor.blue()),
                                     float(pressedLightFactor.alpha())};
    // Keeping the scale keeps the pressed picture the same size in points as the normal one.
    return ui::Image(imaging::ColorMatrixFilter(factors).apply(normal.pixels()), normal.scale());
}

ui::Image pressed(const ui::Image& normal, const ScreenLook& look) {
    // A missing key has no pixels to work on, so its pressed picture is empty as well.
    if (normal.isNull()) return {};
    if (look.isDark()) return tintedImageWithAlpha(normal, ui::Color::whiteColor(), pressedDarkTintFactor);
    return darkened(normal);
}

// The newer keypad's key pictures are named by key tag, "*" being 10 and "#" 11.
constexpr int os26KeyTags[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11};

// The asset of that name calibrated, else the system symbol as it is.
ui::Image assetOrSymbol(const ScreenLook& look, const QString& asset, const QString& symbol) {
    // Unlike asset(), a miss here isn't recorded, because the symbol stands in for the picture.
    const auto& catalog = ui::AssetCatalog::shared();
    if (catalog.contains(asset)) return look.picture(catalog.image(asset));
    return ui::Symbol::image(symbol, ui::SymbolConfiguration{.pointSize = 22});
}

}  // namespace

DialerPictures DialerPictures::classic(const ScreenLook& look) {
    DialerPictures pictures;
    for (int tag = 0; tag < 12; ++tag) {
        const ui::Image normal = asset(classicName(QStringLiteral("icon_dialer_") + QString::number(tag), look));
        pictures.keys[tag] = normal.isNull() ? normal : look.picture(normal);
        // Made from the uncalibrated picture and calibrated afterwards, so both states go through
        // calibration exactly once.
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

DialerOS26Pictures DialerOS26Pictures::forLook(const ScreenLook& look) {
    DialerOS26Pictures pictures;
    const auto& catalog = ui::AssetCatalog::shared();
    for (int place = 0; place < 12; ++place) {
        // Place 9 has tag 10 and so asks for "icon_dialer_10_os26", while place 10 has tag 0.
        const QString name = QStringLiteral("icon_dialer_%1_os26").arg(os26KeyTags[place]);
        // A missing key stays empty, and an empty image is what makes a DialerPadButton show its
        // character and letters.
        if (catalog.contains(name)) pictures.keys[place] = catalog.image(name);
    }
    pictures.add = assetOrSymbol(look, QStringLiteral("icon_dialer_add"), QStringLiteral("plus.circle"));
    // Template mode drops the picture's own colours and draws its shape in the view's tint.
    pictures.addContact = assetOrSymbol(look, QStringLiteral("icon_dialer_add_contact_os18"),
                                        QStringLiteral("person.crop.circle.badge.plus"))
                              .withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    pictures.call = assetOrSymbol(look, QStringLiteral("icon_dialer_call_os13"), QStringLiteral("phone.fill"));
    // The source is already calibrated here, so the darkened copy isn't calibrated again. The same
    // darkening serves light and dark looks.
    if (!pictures.call.isNull()) pictures.pressedCall = darkened(pictures.call);
    pictures.erase = assetOrSymbol(look, QStringLiteral("icon_dialer_delete_os13"), QStringLiteral("delete.left.fill"));
    return pictures;
}

}  // namespace velkaro
