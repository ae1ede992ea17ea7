/*
 * Adds the feed's picture folder to the shared asset catalogue; a function-local static makes
 * later calls do nothing.
 */
#include "Velkaro/scenes/social/tiktok/tiktok_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerTiktokPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/social/tiktok"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
