/*
 * Keeps one drawing function for the whole process and forwards picture requests to it. The player
 * overload takes look and mode from the player and calls the other one, which returns nothing
 * until a drawer is installed.
 */
#include "Velkaro/cues/contact_picture_drawer.h"

#include "Velkaro/cues/cue_player.h"

namespace velkaro {

namespace {

ContactPictureDrawer::Drawer& installed() {
    // Built on first use, so installing works even during static initialisation.
    static ContactPictureDrawer::Drawer drawer;
    return drawer;
}

}  // namespace

void ContactPictureDrawer::install(Drawer drawer) { installed() = std::move(drawer); }

std::optional<ui::Image> ContactPictureDrawer::draw(const QString& initials, Appearance look, bool dark,
                                                    const std::optional<QString>& background) {
    const auto& drawer = installed();
    if (!drawer) return std::nullopt;
    return drawer(initials, look, dark, background);
}

std::optional<ui::Image> ContactPictureDrawer::draw(const QString& initials, const CuePlayer& player,
                                                    const std::optional<QString>& background) {
    return draw(initials, player.appearance(), player.isDarkMode(), background);
}

}  // namespace velkaro
