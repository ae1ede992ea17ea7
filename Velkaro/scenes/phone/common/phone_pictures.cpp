/*
 * Adds the phone pictures' resource folder to the shared asset catalog and registers the kit's.
 */
#include "Velkaro/scenes/phone/common/phone_pictures.h"

#include "Velkaro/scenes/kit/scene_kit_pictures.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerPhonePictures() {
    // The static's initializer runs on the first call only, so later calls add nothing.
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/phone/common"));
        // The search bars' microphone is the kit's.
        SceneKitPictures::registerFolder();
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
