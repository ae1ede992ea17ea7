#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <functional>
#include <optional>

namespace velkaro {

// Draws a contact picture of initials as the phone of a look draws it. The kit installs the drawer;
// without one a cue gets no picture.
class ContactPictureDrawer {
public:
    using Drawer = std::function<ui::Image(const QString& initials, Appearance look, bool dark)>;
    static void install(Drawer drawer);
    static std::optional<ui::Image> draw(const QString& initials, Appearance look, bool dark);
};

}  // namespace velkaro
