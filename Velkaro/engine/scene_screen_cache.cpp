/*
 * Fills and empties two maps of screens held by scene key, with the registry making the screens.
 * build can replace a stored screen while buildMissing only adds, and both store through keep, so
 * a replaced screen has its lifetime ended in one place.
 */
#include "Velkaro/engine/scene_screen_cache.h"

#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/engine/scene_screen_registry.h"

namespace velkaro {

void SceneScreenCache::keep(Screens& cache, const QString& key, std::shared_ptr<ScenePlayerViewController> screen) {
    screen->setLifetimeEndedByOwner(true);
    // try_emplace leaves an occupied slot as it is, and screen goes in as a copy, so it can still
    // be moved into the slot below.
    const auto [slot, added] = cache.try_emplace(key, screen);
    if (added) return;
    // Storing the same screen again must not end it, since it stays in the slot.
    if (slot->second && slot->second != screen) slot->second->endLifetime();
    slot->second = std::move(screen);
}

void SceneScreenCache::drop(Screens& cache, const QString& key) {
    const auto found = cache.find(key);
    if (found == cache.end()) return;
    // Held here while the entry is erased, so the key is already gone from the map when
    // endLifetime runs.
    const auto screen = std::move(found->second);
    cache.erase(found);
    if (screen) screen->endLifetime();
}

void SceneScreenCache::build(const CueList& cues, Appearance look) {
    for (const auto& cue : cues) {
        const QString key = cue->sceneKey(look);
        // A key outside the tables counts only if its maker yields a screen; otherwise the cue is
        // skipped and whatever is stored under the key stays.
        if (!SceneScreenRegistry::isKnownKey(key) && !SceneScreenRegistry::make(key, look)) continue;
        // With two cues of one key, the second makes a new screen only if it does not reuse the
        // first's, which keep then ends.
        if (!screens_.contains(key) || !cue->reusesSceneViewController()) {
            if (auto screen = SceneScreenRegistry::make(key, look)) {
                keep(screens_, key, std::move(screen));
            } else {
                drop(screens_, key);
            }
        }
        // No check for a stored one here: a later cue with the same key replaces the second
        // screen.
        if (cue->needsSecondSceneViewController()) {
            if (auto second = SceneScreenRegistry::make(key, look)) keep(secondScreens_, key, std::move(second));
        }
    }
}

std::vector<std::shared_ptr<ScenePlayerViewController>> SceneScreenCache::buildMissing(const Cue& cue, Appearance look) {
    std::vector<std::shared_ptr<ScenePlayerViewController>> made;
    const QString key = cue.sceneKey(look);
    const auto add = [&](Screens& cache) {
        if (cache.contains(key)) return;
        if (auto screen = SceneScreenRegistry::make(key, look)) {
            keep(cache, key, screen);
            made.push_back(std::move(screen));
        }
    };
    add(screens_);
    if (cue.needsSecondSceneViewController()) add(secondScreens_);
    return made;
}

void SceneScreenCache::clear() {
    for (auto* cache : {&screens_, &secondScreens_}) {
        // Both maps give up their contents before the endings start, so a lookup made during
        // endLifetime finds no screen of that map.
        const auto dropped = std::exchange(*cache, {});
        for (const auto& [key, screen] : dropped) screen->endLifetime();
    }
}

std::shared_ptr<ScenePlayerViewController> SceneScreenCache::screen(const QString& key) const {
    const auto found = screens_.find(key);
    return found == screens_.end() ? nullptr : found->second;
}

std::shared_ptr<ScenePlayerViewController> SceneScreenCache::secondScreen(const QString& key) const {
    const auto found = secondScreens_.find(key);
    return found == secondScreens_.end() ? nullptr : found->second;
}

}  // namespace velkaro
