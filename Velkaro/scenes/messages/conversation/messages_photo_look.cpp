/*
 * Turns a look into the photo drawing choices through small tables, where a row holds from its
 * look until a later row takes over.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_look.h"

namespace velkaro {

using enum Appearance;

QString MessagesPhotoLook::exportIconName(bool dark) const {
    // The mode goes before the look's suffix, so os26 in the dark ends in "_dark_os26".
    return QStringLiteral("icon_messages_incoming_image_export") + (dark ? QStringLiteral("_dark") : QString()) + exportIconSuffix;
}

MessagesPhotoLook MessagesPhotoLook::forLook(Appearance look) {
    MessagesPhotoLook style;
    style.framed = byLook<bool>(look, {{os9, false}, {os15, true}});
    style.fansGroups = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.stackedCards = byLook<int>(look, {{os9, 4}, {os26, 5}});
    style.exportIconSuffix = byLook<QString>(look, {{os9, QString()}, {os26, QStringLiteral("_os26")}});
    style.blackViewerBackdrop = byLook<bool>(look, {{os9, false}, {os18, true}});
    return style;
}

}  // namespace velkaro
