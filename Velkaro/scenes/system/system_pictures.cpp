/*
 * Adds one resource folder to the shared asset catalog from a function-local static, whose
 * initialiser C++ runs once.
 */
#include "Velkaro/scenes/system/system_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerSystemPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/system"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
