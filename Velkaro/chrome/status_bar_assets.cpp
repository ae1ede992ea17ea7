#include "Velkaro/chrome/status_bar_assets.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

namespace {

ui::AssetCatalog& catalog() {
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(StatusBarAssets::folder);
        return true;
    }();
    (void)registered;
    return ui::AssetCatalog::shared();
}

ui::TraitCollection traitsAt(double scale) {
    ui::TraitCollection traits;
    traits.displayScale = scale > 0 ? scale : 3;
    return traits;
}

}  // namespace

ui::Image StatusBarAssets::image(const QString& name, double scale) {
    if (name.isEmpty()) return {};
    return catalog().image(name, traitsAt(scale));
}

ui::Image StatusBarAssets::firstImage(const QStringList& candidates, double scale) {
    return catalog().firstImage(candidates, traitsAt(scale));
}

bool StatusBarAssets::contains(const QString& name) { return catalog().contains(name); }

}  // namespace velkaro
