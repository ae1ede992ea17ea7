/*
 * The static local's initialiser runs on the first call only, so the folder joins the shared
 * catalog once.
 */
#include "Velkaro/scenes/messages/apps/messaging_apps_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerMessagingAppsPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/apps"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
