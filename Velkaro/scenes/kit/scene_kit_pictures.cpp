/*
 * The static's initializer adds the folder to the shared catalogue on the first call; later calls
 * add nothing.
 */
#include "Velkaro/scenes/kit/scene_kit_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void SceneKitPictures::registerFolder() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(folder);
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
