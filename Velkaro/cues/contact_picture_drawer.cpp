#include "Velkaro/cues/contact_picture_drawer.h"

namespace velkaro {

namespace {

ContactPictureDrawer::Drawer& installed() {
    static ContactPictureDrawer::Drawer drawer;
    return drawer;
}

}  // namespace

void ContactPictureDrawer::install(Drawer drawer) { installed() = std::move(drawer); }

std::optional<ui::Image> ContactPictureDrawer::draw(const QString& initials, Appearance look, bool dark) {
    const auto& drawer = installed();
    if (!drawer) return std::nullopt;
    return drawer(initials, look, dark);
}

}  // namespace velkaro
