/*
 * Registers the picture folder with the shared asset catalog; the function-local static runs its
 * initialiser on the first call only.
 */
#include "Velkaro/keyboard/emoji/keyboard_pictures.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

void KeyboardPictures::addToCatalog() {
    static const bool added = [] {
        ui::AssetCatalog::shared().addFolder(folder);
        return true;
    }();
    (void)added;
}

}  // namespace velkaro
