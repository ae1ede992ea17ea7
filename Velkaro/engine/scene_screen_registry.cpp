/*
 * Keeps one process-wide table from scene key to the function that makes its screen. make asks
 * that table first and falls back to the fixed key lists, so a maker takes effect only for calls
 * that come after its registration.
 */
#include "Velkaro/engine/scene_screen_registry.h"

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"

#include <QHash>

namespace velkaro {

namespace {

QHash<QString, SceneScreenRegistry::Maker>& makers() {
    // Built on the first call, so registration during another file's static initialisation still
    // finds a live table.
    static QHash<QString, SceneScreenRegistry::Maker> registered;
    return registered;
}

}  // namespace

const QStringList& SceneScreenRegistry::storyboardKeys() { return scene_keys::storyboardKeys(); }

const QStringList& SceneScreenRegistry::generatorKeys() { return scene_keys::generatorKeys(); }

bool SceneScreenRegistry::isKnownKey(const QString& key) {
    return storyboardKeys().contains(key) || generatorKeys().contains(key);
}

void SceneScreenRegistry::registerScreen(const QString& key, Maker maker) { makers().insert(key, std::move(maker)); }

SceneScreenRegistry::Maker SceneScreenRegistry::replaceMaker(const QString& key, Maker maker) {
    // take removes the entry and returns an empty Maker if there was none.
    Maker before = makers().take(key);
    if (maker) makers().insert(key, std::move(maker));
    return before;
}

QStringList SceneScreenRegistry::registeredKeys() {
    QStringList keys = makers().keys();
    keys.sort();
    return keys;
}

std::shared_ptr<ScenePlayerViewController> SceneScreenRegistry::make(const QString& key, Appearance look) {
    // A registered maker has the last word: if it returns null, no placeholder steps in.
    if (const auto found = makers().find(key); found != makers().end()) return found.value()(look);
    if (!isKnownKey(key)) return nullptr;
    return ui::make<PlaceholderSceneViewController>(key);
}

}  // namespace velkaro
