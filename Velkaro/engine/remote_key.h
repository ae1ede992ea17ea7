#pragma once

#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>

namespace velkaro {

// A key text from the remote or the host: modifiers and a key joined by "," ("CMD,SHIFT,a"), the key last.
struct RemoteKey {
    QString input;
    unsigned flags = 0;  // ui::KeyModifier bits

    static RemoteKey parse(const QString& text);
};

// The remote's one key slot as the screens below the remote link reach it: a screen about to appear
// installs its key handler there, for as long as its owner lives. The remote link fills it in; without
// it a handler goes nowhere.
class RemoteKeySlot {
public:
    using Handler = std::function<void(const QString& text)>;
    using Installer = std::function<void(Handler handler, const foundation::LifetimeToken& owner)>;
    static void setInstaller(Installer installer);
    static void install(Handler handler, const foundation::LifetimeToken& owner);
};

}  // namespace velkaro
