/*
 * Checks the photo choices of several looks against fixed rows, then the light icon name and the
 * viewer backdrop on both sides of its change.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// os18 and quillon1 have no row of their own in the framing and fanning tables, so their cases
// prove that a value carries on to later looks.
TEST(MessagesPhotoLookTest, RowsByLook) {
    using enum Appearance;
    const struct {
        Appearance look;
        bool framed, fansGroups;
        int stackedCards;
        const char* darkIcon;
    } cases[] = {
        {os9, false, false, 4, "icon_messages_incoming_image_export_dark"},
        {os15, true, false, 4, "icon_messages_incoming_image_export_dark"},
        {os18, true, false, 4, "icon_messages_incoming_image_export_dark"},
        {os26, true, true, 5, "icon_messages_incoming_image_export_dark_os26"},
        {quillon1, true, true, 5, "icon_messages_incoming_image_export_dark_os26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.look));
        const auto look = MessagesPhotoLook::forLook(c.look);
        EXPECT_EQ(look.framed, c.framed);
        EXPECT_EQ(look.fansGroups, c.fansGroups);
        EXPECT_EQ(look.stackedCards, c.stackedCards);
        EXPECT_EQ(look.exportIconName(true), c.darkIcon);
    }
    EXPECT_EQ(MessagesPhotoLook::forLook(os26).exportIconName(false), "icon_messages_incoming_image_export_os26");
    // os17 and os18 stand on either side of the step to the black backdrop, and quillon1 shows
    // that it stays.
    EXPECT_FALSE(MessagesPhotoLook::forLook(os17).blackViewerBackdrop);
    EXPECT_TRUE(MessagesPhotoLook::forLook(os18).blackViewerBackdrop);
    EXPECT_TRUE(MessagesPhotoLook::forLook(quillon1).blackViewerBackdrop);
}

}  // namespace
}  // namespace velkaro
