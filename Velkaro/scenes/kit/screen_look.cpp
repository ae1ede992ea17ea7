/*
 * Freezes a player's look, mode and language when made, and keeps the player for the rest. Time,
 * date, hidden texts and calibration are asked of the player at each call, so they can move on
 * while the frozen look stays. Named lookups turn that look and mode into candidate names, take
 * the first one in the shared catalog and calibrate it; raw and optional lookups ask the catalog
 * for one name and hand its picture back unchanged.
 */
#include "Velkaro/scenes/kit/screen_look.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/look_source.h"
#include "platform/ui/images/asset_catalog.h"

#include <algorithm>
#include <vector>

namespace velkaro {

ScreenLook ScreenLook::of(const std::shared_ptr<const ScenePlayer>& player) {
    // The player is read at once, so it must not be null.
    return ScreenLook(player, player->appearance(), player->isDarkMode(), player->language);
}

ScreenLook ScreenLook::of(const ScenePlayerViewController& screen) { return of(lookSourceOf(screen)); }

QString ScreenLook::shortTime() const { return player_->shortTime(); }

QString ScreenLook::date() const { return player_->date; }

ui::Color ScreenLook::color(const ui::Color& color) const { return player_->calibratedColor(color); }

ui::Color ScreenLook::color(const ui::Color& color, double level) const { return player_->calibratedColor(color, level); }

ui::Image ScreenLook::picture(const ui::Image& image) const {
    if (image.isNull()) return image;
    // The name is set again from the source picture, so a calibrated picture still tells which
    // candidate was found.
    return KitCalibration(player_).image(image).withAssetName(image.assetName());
}

KitLook ScreenLook::kit() const { return {look_, dark_, player_->hidesTexts(), KitCalibration(player_)}; }

KitLook ScreenLook::followingKit() const { return KitLook::following(player_); }

QStringList ScreenLook::pictureNames(const QString& base, std::initializer_list<LookStep<QString>> suffixes) const {
    // The reached steps, newest first, then the bare name.
    std::vector<LookStep<QString>> reached;
    for (const auto& step : suffixes) {
        if (lookAtLeast(look_, step.from)) reached.push_back(step);
    }
    // The steps may be given in any order: for os27, os16 listed before os26 still puts os26
    // first.
    std::ranges::sort(reached, [](const auto& a, const auto& b) { return appearanceOrder(a.from) > appearanceOrder(b.from); });
    QStringList names;
    const auto add = [&](const QString& name) {
        if (dark_) names << name + darkSuffix;
        names << name;
    };
    for (const auto& step : reached) add(base + step.value);
    add(base);
    // An empty suffix repeats the bare name; the first occurrence stays, so the order holds.
    names.removeDuplicates();
    return names;
}

ui::Image ScreenLook::namedPicture(const QString& base, std::initializer_list<LookStep<QString>> suffixes) const {
    const QStringList names = pictureNames(base, suffixes);
    const auto& catalog = ui::AssetCatalog::shared();
    for (const QString& name : names) {
        if (catalog.contains(name)) return picture(catalog.image(name));
    }
    // The bare name is added even without steps, so front() exists.
    PlayerAssets::recordUnresolved(names.front());
    return {};
}

ui::Image ScreenLook::rawPicture(const QString& name) const {
    ui::Image found = optionalPicture(name);
    if (found.isNull()) PlayerAssets::recordUnresolved(name);
    return found;
}

ui::Image ScreenLook::optionalPicture(const QString& name) const {
    const auto& catalog = ui::AssetCatalog::shared();
    return catalog.contains(name) ? catalog.image(name) : ui::Image();
}

}  // namespace velkaro
