/*
 * Adds the web screens' resource folder to the shared asset catalog; a static's initialiser keeps
 * later calls from adding it again.
 */
#include "Velkaro/scenes/media/web/web_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerWebPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/media/web"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
