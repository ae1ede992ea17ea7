/*
 * Adds the feeds' resource folder to the shared asset catalog from a static initialiser, which
 * runs once per process.
 */
#include "Velkaro/scenes/social/twitter/social_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerSocialFeedPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/social/twitter"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
