/*
 * Adds the kit's folder to the shared catalog once, before the first lookup, then leaves finding
 * the picture to PlayerAssets.
 */
#include "Velkaro/uikit/kit_assets.h"

#include "Velkaro/engine/player_assets.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

QImage KitAssets::image(const QString& name) {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(folder);
        return true;
    }();
    (void)registered;
    return PlayerAssets::image(name);
}

}  // namespace velkaro
