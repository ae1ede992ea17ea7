#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <concepts>
#include <functional>
#include <optional>

namespace velkaro {

class CuePlayer;

// Draws a contact picture of initials as the phone of a look draws it: over the look's own initials
// background, or over the background picture named. The kit installs the drawer; without one a cue
// gets no picture.
class ContactPictureDrawer {
public:
    using Drawer = std::function<ui::Image(const QString& initials, Appearance look, bool dark,
                                           const std::optional<QString>& background)>;
    static void install(Drawer drawer);
    // A drawer that only ever draws over the look's own background.
    template <std::invocable<const QString&, Appearance, bool> OwnBackgroundDrawer>
    static void install(OwnBackgroundDrawer drawer) {
        install(Drawer([drawer = std::move(drawer)](const QString& initials, Appearance look, bool dark,
                                                    const std::optional<QString>&) { return drawer(initials, look, dark); }));
    }

    static std::optional<ui::Image> draw(const QString& initials, Appearance look, bool dark,
                                         const std::optional<QString>& background = std::nullopt);
    // In the look and mode the player prepares its scene for.
    static std::optional<ui::Image> draw(const QString& initials, const CuePlayer& player,
                                         const std::optional<QString>& background = std::nullopt);
};

}  // namespace velkaro
