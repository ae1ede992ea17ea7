/*
 * Adds an embedded Qt resource folder to the shared asset catalog from a static initialiser, which
 * C++ runs once.
 */
#include "Velkaro/scenes/system/home/home_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerHomePictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/system/home"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
