#pragma once

#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>

namespace velkaro {

// A key text from the remote or the host, read once where it arrives: the scene-menu command, or modifiers
// and a key joined by "," ("CMD,SHIFT,a"), the key last.
struct RemoteKey {
    // The device-menu button's text: back to the scene's menu, not a key.
    static inline const QString sceneMenuText = QStringLiteral("SceneMenu");

    bool isSceneMenu = false;
    QString input;
    unsigned flags = 0;  // ui::KeyModifier bits
    // As received, for the key log.
    QString text;

    static RemoteKey parse(const QString& text);
};

// The remote's one key slot as the screens below the remote link reach it: a screen about to appear
// installs its key handler there, for as long as its owner lives. The remote link fills it in; without
// it a handler goes nowhere.
class RemoteKeySlot {
public:
    using Handler = std::function<void(const RemoteKey& key)>;
    using Installer = std::function<void(Handler handler, const foundation::LifetimeToken& owner)>;
    static void setInstaller(Installer installer);
    static void install(Handler handler, const foundation::LifetimeToken& owner);
};

}  // namespace velkaro
