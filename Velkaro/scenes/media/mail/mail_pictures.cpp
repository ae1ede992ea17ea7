/*
 * Adds the mail picture folder to the shared asset catalogue and has the scene kit add its own.
 */
#include "Velkaro/scenes/media/mail/mail_pictures.h"

#include "Velkaro/scenes/kit/scene_kit_pictures.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerMailPictures() {
    // A static's initialiser runs on the first call only.
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/media/mail"));
        SceneKitPictures::registerFolder();
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
