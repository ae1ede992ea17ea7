#pragma once

#include "Velkaro/cues/player_look.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velkaro {

class ScenePlayerViewController;

// The scene keys the root screen builds screens for. Screen classes register their makers from above;
// a key of the tables with no maker yet gets the placeholder screen, any other key no screen.
class SceneScreenRegistry {
public:
    using Maker = std::function<std::shared_ptr<ScenePlayerViewController>(Appearance look)>;

    // The keys whose screens the storyboard "ScenePlayer" holds, then those made in code.
    static const QStringList& storyboardKeys();
    static const QStringList& generatorKeys();
    static bool isKnownKey(const QString& key);

    static void registerScreen(const QString& key, Maker maker);
    // Puts the maker in for the key and hands back the one it replaces (empty when there was none); an
    // empty maker takes the key's maker out.
    static Maker replaceMaker(const QString& key, Maker maker);
    // The keys with a registered maker, sorted.
    static QStringList registeredKeys();
    // The registered maker's screen, the placeholder for a known key, none for any other key.
    static std::shared_ptr<ScenePlayerViewController> make(const QString& key, Appearance look);
};

}  // namespace velkaro
