/*
 * Looks up status bar pictures in the shared asset catalog and tells an observer about names that
 * have none. Every lookup goes through catalog(), which registers the picture folder on first use,
 * so callers need no set-up call.
 */
#include "Velkaro/chrome/status_bar_assets.h"

#include "platform/ui/images/asset_catalog.h"

namespace velkaro {

namespace {

ui::AssetCatalog& catalog() {
    // A function-local static is initialised once, so the folder is added a single time however
    // often pictures are asked for.
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(StatusBarAssets::folder);
        return true;
    }();
    (void)registered;
    return ui::AssetCatalog::shared();
}

ui::TraitCollection traitsAt(double scale) {
    ui::TraitCollection traits;
    // A zero, negative or NaN scale fails the comparison and falls back to 3.
    traits.displayScale = scale > 0 ? scale : 3;
    return traits;
}

std::function<void(const QString&)>& missingPictureObserver() {
    static std::function<void(const QString&)> observer;
    return observer;
}

ui::Image reportedIfMissing(const ui::Image& image, const QString& name) {
    if (image.isNull() && !name.isEmpty() && missingPictureObserver()) missingPictureObserver()(name);
    return image;
}

}  // namespace

ui::Image StatusBarAssets::image(const QString& name, double scale) {
    if (name.isEmpty()) return {};
    return reportedIfMissing(catalog().image(name, traitsAt(scale)), name);
}

ui::Image StatusBarAssets::firstImage(const QStringList& candidates, double scale) {
    if (candidates.isEmpty()) return {};
    // When no candidate has a picture, the preferred name alone is reported, not the fallbacks.
    return reportedIfMissing(catalog().firstImage(candidates, traitsAt(scale)), candidates.front());
}

void StatusBarAssets::setMissingPictureObserver(std::function<void(const QString&)> observer) {
    missingPictureObserver() = std::move(observer);
}

bool StatusBarAssets::contains(const QString& name) { return catalog().contains(name); }

}  // namespace velkaro
