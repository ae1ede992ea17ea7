#pragma once

#include <QString>

namespace velkaro {

// The keyboard's and emoji page's drawn pictures (by tools/make_keyboard_assets, under
// :/velkaro/keyboard), found through the player's assets like any other.
struct KeyboardPictures {
    static inline const QString folder = QStringLiteral(":/velkaro/keyboard");
    // Adds the folder to the asset catalog once; every lookup of these pictures runs it first.
    static void addToCatalog();
};

}  // namespace velkaro
