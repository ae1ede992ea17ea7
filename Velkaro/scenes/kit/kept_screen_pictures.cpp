#include "Velkaro/scenes/kit/kept_screen_pictures.h"

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/images/asset_catalog.h"

#include <utility>

namespace velkaro {

namespace {

qint64 pixelCount(const ui::Image& image) {
    const QSize size = image.pixels().size();
    return qint64(size.width()) * size.height();
}

}  // namespace

void KeptScreenPictures::letGo(const ui::View& root, const ScreenLook& look, qint64 minimumPixels) {
    for (const auto& child : root.subviews()) {
        letGo(*child, look, minimumPixels);
        const auto imageView = std::dynamic_pointer_cast<ui::ImageView>(child);
        if (!imageView) continue;
        const ui::Image shown = imageView->image();
        const QString name = shown.assetName();
        if (shown.isNull() || pixelCount(shown) < minimumPixels || !ui::AssetCatalog::shared().listsFileFor(name)) continue;
        // Only a picture the same lookup gives back is let go: the file as drawn, or through the calibration.
        const ui::Image raw = look.optionalPicture(name);
        bool calibrated = false;
        if (!(raw == shown)) {
            if (!look.picture(raw).drawsLike(shown)) continue;
            calibrated = true;
        }
        imageView->setImage({});
        // Its step is the one that asks for it again: the catalogue need not keep it meanwhile.
        ui::AssetCatalog::shared().forget(name);
        letGo_.push_back({imageView, name, calibrated});
    }
}

void KeptScreenPictures::askAgain(const ScreenLook& look) {
    for (const LetGo& entry : std::exchange(letGo_, {})) {
        if (!entry.view->image().isNull()) continue;
        const ui::Image raw = look.optionalPicture(entry.name);
        entry.view->setImage(entry.calibrated ? look.picture(raw) : raw);
    }
}

}  // namespace velkaro
