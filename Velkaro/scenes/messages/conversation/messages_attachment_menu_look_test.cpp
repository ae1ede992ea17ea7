/*
 * Checks the values that AttachmentMenuLook::forLook gives for a range of looks, first without
 * glass support and then with it. No views or pictures are needed, because the menu's choices are
 * plain data.
 */
#include "Velkaro/scenes/messages/conversation/messages_attachment_menu_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Reduces the entries to their titles in order, so one comparison covers a missing, extra or
// misplaced row.
QStringList titles(const AttachmentMenuLook& look) {
    QStringList list;
    for (const auto& entry : look.entries) list << entry.title;
    return list;
}

TEST(AttachmentMenuLookTest, RowsByLook) {
    using enum Appearance;
    const QStringList older{"Camera", "Photos", "Stickers", "Apple Cash", "Audio", "Location", "More"};
    const QStringList os17List{"Camera", "Photos", "Stickers", "Apple Cash", "Audio", "Send Later", "Genmoji"};
    const QStringList newest{"Camera", "Photos", "Stickers", "#images", "Audio", "Send Later", "Genmoji"};
    // The os16 and quillon1 rows matter because forLook names neither: they show that such a look
    // takes its values from an earlier step, os9 and os27 here.
    const struct {
        Appearance look;
        QStringList titles;
        bool panel;
        ui::FontWeight weight;
        const char* camera;
        bool fadesListOnly;
    } cases[] = {
        {os9, older, false, ui::FontWeight::Medium, "icon_messages_attachment_popup_camera", false},
        {os16, older, false, ui::FontWeight::Medium, "icon_messages_attachment_popup_camera", false},
        {os17, os17List, false, ui::FontWeight::Medium, "icon_messages_attachment_popup_camera", false},
        {os18, newest, false, ui::FontWeight::Medium, "icon_messages_attachment_popup_camera", false},
        {os26, newest, false, ui::FontWeight::Regular, "icon_messages_attachment_popup_camera_os26", true},
        {os27, newest, true, ui::FontWeight::Regular, "icon_messages_attachment_popup_camera", true},
        {quillon1, newest, true, ui::FontWeight::Regular, "icon_messages_attachment_popup_camera", true},
    };
    for (const auto& c : cases) {
        // Adds the look's number to a failure message, as the checks below are the same for each
        // case.
        SCOPED_TRACE(int(c.look));
        // Empty metrics leave glassSystem false, which is why glassBackdrop is expected to be
        // false even for os26 and later.
        const auto look = AttachmentMenuLook::forLook(c.look, {});
        EXPECT_EQ(titles(look), c.titles);
        EXPECT_EQ(look.panel, c.panel);
        EXPECT_EQ(look.titleWeight, c.weight);
        EXPECT_EQ(look.pictureName("camera"), c.camera);
        EXPECT_EQ(look.fadesListOnly, c.fadesListOnly);
        EXPECT_FALSE(look.glassBackdrop);
    }
}

TEST(AttachmentMenuLookTest, GlassBackdropFromTheOs26LookOnAndOnlyOnAGlassSystem) {
    const AttachmentMenuLook::Metrics glass{.glassSystem = true};
    // The device supports glass here, so the look alone turns it down; os26 is the first step that
    // accepts it.
    EXPECT_FALSE(AttachmentMenuLook::forLook(Appearance::os18, glass).glassBackdrop);
    EXPECT_TRUE(AttachmentMenuLook::forLook(Appearance::os26, glass).glassBackdrop);
    EXPECT_TRUE(AttachmentMenuLook::forLook(Appearance::os27, glass).glassBackdrop);
}

}  // namespace
}  // namespace velkaro
