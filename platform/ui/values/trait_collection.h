#pragma once

namespace ui {

enum class UserInterfaceStyle { Unspecified, Light, Dark };
enum class UserInterfaceIdiom { Unspecified, Phone, Pad };

// The environment a view draws in; dynamic colours resolve against it.
struct TraitCollection {
    UserInterfaceStyle userInterfaceStyle = UserInterfaceStyle::Light;
    UserInterfaceIdiom userInterfaceIdiom = UserInterfaceIdiom::Phone;
    double displayScale = 3;

    bool isDark() const { return userInterfaceStyle == UserInterfaceStyle::Dark; }
    friend bool operator==(const TraitCollection&, const TraitCollection&) = default;
};

}  // namespace ui
