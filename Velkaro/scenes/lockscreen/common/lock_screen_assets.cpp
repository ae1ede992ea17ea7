/*
 * Registers the picture folders and turns the animated padlock file into frames ready for a look.
 * Both keep a static result, so the folders are added and the file is decoded once for the whole
 * run.
 */
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "platform/imaging/animated_image.h"
#include "platform/ui/images/asset_catalog.h"

#include <QDir>
#include <QHash>

namespace velkaro {

void LockScreenAssets::registerFolder() {
    // The static's initialiser runs on the first call only, which is what makes repeated calls
    // harmless.
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(folder);
        // The island's unlock frames are the chrome's.
        ui::AssetCatalog::shared().addFolder(ChromeAssets::folder);
        return true;
    }();
    (void)registered;
}

std::vector<ui::Image> LockScreenAssets::bigUnlockFrames(const ScreenLook& look, const std::optional<ui::Color>& recolour) {
    // Decoded once for the whole run; each set-up only calibrates.
    static const std::vector<QImage> decoded = [] {
        const auto frames = imaging::decodeAnimatedImageFile(QDir(folder).filePath(bigUnlockAnimation + QStringLiteral(".gif")));
        return frames ? frames->frames : std::vector<QImage>{};
    }();
    // A failed decode is kept as an empty list: it is not tried again, but each call records the
    // name.
    if (decoded.empty()) PlayerAssets::recordUnresolved(bigUnlockAnimation);
    std::vector<ui::Image> frames;
    for (const QImage& pixels : decoded) {
        // Three pixels to a point, so a picture 300 pixels wide shows at 100 points.
        const ui::Image frame(pixels, 3);
        frames.push_back(look.picture(recolour ? tintedImage(frame, *recolour) : frame));
    }
    return frames;
}

}  // namespace velkaro
