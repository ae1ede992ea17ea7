#pragma once

#include "platform/ui/images/image.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace velkaro {

// The player's named pictures. Every name asked for that resolves to no picture is remembered, so the
// tooling can list what the drawing still lacks.
class PlayerAssets {
public:
    static QImage image(const QString& name) { return asset(name).pixels(); }
    // The catalogue's picture with its scale, else what the fallback draws for the name; only a name
    // that neither knows counts as unresolved.
    static ui::Image asset(const QString& name, const std::function<ui::Image(const QString&)>& fallback = {});
    // For pictures looked up elsewhere (the chrome's own catalogue folder, a cue's frame folder): counts a
    // name none had.
    static void recordUnresolved(const QString& name);
    static QStringList unresolvedNames();
    static void clearUnresolvedNames();
};

}  // namespace velkaro
