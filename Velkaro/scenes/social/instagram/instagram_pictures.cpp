#include "Velkaro/scenes/social/instagram/instagram_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void registerInstagramPictures() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/social/instagram"));
        return true;
    }();
    (void)registered;
}

}  // namespace velkaro
