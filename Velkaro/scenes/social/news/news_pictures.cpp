/*
 * Adds the news folder to the shared asset catalog from a static local's initialiser, which the
 * language runs just once.
 */
#include "Velkaro/scenes/social/news/news_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerNewsPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/social/news"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
