/*
 * Parses a received key text into a RemoteKey and passes the key handlers of screens to one
 * installer kept in a function-local static. setInstaller has to run before install: a handler
 * offered earlier is dropped, not kept for later.
 */
#include "Velkaro/engine/remote_key.h"

#include "platform/ui/views/event.h"

#include <QStringList>

#include <array>
#include <utility>

namespace velkaro {

RemoteKey RemoteKey::parse(const QString& text) {
    static const std::array<std::pair<QLatin1String, unsigned>, 4> modifiers{{{QLatin1String("CMD"), ui::KeyModifierCommand},
                                                                              {QLatin1String("CTRL"), ui::KeyModifierControl},
                                                                              {QLatin1String("OPT"), ui::KeyModifierAlternate},
                                                                              {QLatin1String("SHIFT"), ui::KeyModifierShift}}};
    if (text == sceneMenuText) return {.isSceneMenu = true, .input = {}, .flags = ui::KeyModifierNone, .text = text};
    const QStringList parts = text.split(u',');
    // Splitting an empty text still yields one empty part, so last() is valid and the input is
    // simply empty.
    RemoteKey key{.input = parts.last(), .flags = ui::KeyModifierNone, .text = text};
    for (const auto& part : parts) {
        for (const auto& [name, flag] : modifiers) {
            // Names compare case-sensitively and an unknown part is passed over, so "cmd,x" gives
            // input "x" with no flags.
            if (part == name) key.flags |= flag;
        }
    }
    return key;
}

namespace {

RemoteKeySlot::Installer& installerSlot() {
    static RemoteKeySlot::Installer installer;
    return installer;
}

}  // namespace

void RemoteKeySlot::setInstaller(Installer installer) { installerSlot() = std::move(installer); }

void RemoteKeySlot::install(Handler handler, const foundation::LifetimeToken& owner) {
    if (const auto& installer = installerSlot()) installer(std::move(handler), owner);
}

}  // namespace velkaro
