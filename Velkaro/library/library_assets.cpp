#include "Velkaro/library/library_assets.h"

#include "Velkaro/engine/player_assets.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

ui::Image LibraryAssets::image(const QString& name) {
    static const bool added = [] {
        ui::AssetCatalog::shared().addFolder(folder);
        return true;
    }();
    (void)added;
    // Through the player's lookup, so a missing picture is listed with the others.
    if (PlayerAssets::image(name).isNull()) return {};
    return ui::AssetCatalog::shared().image(name);
}

}  // namespace velkaro
