/*
 * Looks up the chrome's pictures in the shared asset catalogue.
 */
#include "Velkaro/chrome/chrome_assets.h"

#include "Velkaro/engine/player_assets.h"
#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

namespace {

ui::AssetCatalog& catalog() {
    // A local static adds the folder once, on the first lookup, so callers need no setup
    // beforehand.
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(ChromeAssets::folder);
        return true;
    }();
    (void)registered;
    return ui::AssetCatalog::shared();
}

}  // namespace

ui::Image ChromeAssets::image(const QString& name, double scale) {
    // An empty name returns early and is not recorded as unresolved.
    if (name.isEmpty()) return {};
    ui::TraitCollection traits;
    // Zero or negative scales fall back to 3.
    traits.displayScale = scale > 0 ? scale : 3;
    ui::Image picture = catalog().image(name, traits);
    if (picture.isNull()) PlayerAssets::recordUnresolved(name);
    return picture;
}

bool ChromeAssets::contains(const QString& name) { return catalog().contains(name); }

}  // namespace velkaro
