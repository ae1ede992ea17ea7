/*
 * Adds the Photos resource folder to the shared asset catalog and looks pictures up there by exact
 * name.
 */
#include "Velkaro/scenes/media/photos/photos_pictures.h"

#include "Velkaro/engine/player_assets.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerPhotosPictures() {
    // A function-local static runs its initialiser once, so repeated calls add the folder only
    // once.
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/media/photos"));
        return true;
    }();
    (void)registered;
}

ui::Image photosPicture(const ScreenLook& look, const QString& name) {
    const auto& catalog = ui::AssetCatalog::shared();
    if (catalog.contains(name)) return look.picture(catalog.image(name));
    PlayerAssets::recordUnresolved(name);
    return {};
}

}  // namespace velkaro
