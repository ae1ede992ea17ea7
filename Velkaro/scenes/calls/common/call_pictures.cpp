/*
 * Adds two resource folders to the shared asset catalog on the first call; the static's
 * initialiser does not run again on later ones.
 */
#include "Velkaro/scenes/calls/common/call_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerCallPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/calls/common"));
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/calls/common/ringing"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
