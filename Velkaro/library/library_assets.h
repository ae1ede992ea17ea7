#pragma once

#include "platform/ui/images/image.h"

#include <QString>

namespace velkaro {

// The library screens' own pictures (under :/velkaro/library), found with the player's other assets.
struct LibraryAssets {
    static inline const QString folder = QStringLiteral(":/velkaro/library");
    static inline const QString orderHandleName = QStringLiteral("icon_cell_order");
    static inline const QString helpName = QStringLiteral("help_bluetooth");
    static inline const QString settingsName = QStringLiteral("icon_settings");

    static ui::Image image(const QString& name);
};

}  // namespace velkaro
