/*
 * Checks which sections a classic contact card shows and where they stand. Contacts that differ
 * from one full contact by a field go through ContactCardSections::of, and the resulting indexes
 * are compared with a table. The numbering helper and the texts of the action rows are tested
 * apart from that.
 */
#include "Velkaro/scenes/phone/card/contact_card_sections.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(ContactCardSectionsTest, RowsFollowTheContactsData) {
    const ContactCardData defaults{.phoneNumber = "000", .email = "amb", .mapHeader = "work"};
    ContactCardData noPhone = defaults;
    noPhone.phoneNumber.clear();
    ContactCardData noFaceTime = defaults;
    noFaceTime.useFaceTime = false;
    ContactCardData noEmail = defaults;
    noEmail.email.clear();
    // The defaults have a map header but no address text or image, so clearing the header alone
    // hides the address row; mapOnly then brings it back with the image flag.
    ContactCardData noAddress = defaults;
    noAddress.mapHeader.clear();
    ContactCardData mapOnly = noAddress;
    mapOnly.hasMapImage = true;
    const struct {
        const char* name;
        ContactCardData content;
        int phone, faceTime, email, address, actions, notes, count;
    } cases[] = {
        {"defaults", defaults, 1, 2, 3, 4, 6, 5, 9},
        // No phone number: the picture row and the three action sections, no notes.
        {"no phone", noPhone, -1, -1, -1, -1, 1, 0, 4},
        {"FaceTime off", noFaceTime, 1, -1, -1, -1, 3, 2, 6},
        {"no e-mail", noEmail, 1, 2, -1, -1, 4, 3, 7},
        {"no address", noAddress, 1, 2, 3, -1, 5, 4, 8},
        {"a thumbnail alone", mapOnly, 1, 2, 3, 4, 6, 5, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sections = ContactCardSections::of(c.content);
        EXPECT_EQ(sections.phone, c.phone);
        EXPECT_EQ(sections.faceTime, c.faceTime);
        EXPECT_EQ(sections.email, c.email);
        EXPECT_EQ(sections.address, c.address);
        EXPECT_EQ(sections.actions, c.actions);
        EXPECT_EQ(sections.notes, c.notes);
        EXPECT_EQ(sections.count(), c.count);
        // The first action section holds three rows and the next one a single row, whichever rows
        // above are hidden.
        EXPECT_EQ(sections.rowsIn(sections.actions), 3);
        EXPECT_EQ(sections.rowsIn(sections.actions + 1), 1);
    }
}

TEST(ContactCardSectionsTest, ShownRowsTakeTheNextPlaceAndHiddenOnesNone) {
    // Starting at 1, the hidden second row takes no number, so the third row gets 2 and the fourth
    // 3.
    EXPECT_EQ(numberShownRows(1, {true, false, true, true}), (std::vector<int>{1, -1, 2, 3}));
    EXPECT_EQ(numberShownRows(0, {false, false}), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(numberShownRows(0, {}).empty());
}

TEST(ContactCardSectionsTest, ActionRowsInTheirOrder) {
    // With a phone number alone, phone is 1, FaceTime 2 and notes 3, so the action sections are 4,
    // 5 and 6.
    const auto sections = ContactCardSections::of({.phoneNumber = "000"});
    EXPECT_EQ(sections.actionText(sections.actions, 0), "Send Message");
    EXPECT_EQ(sections.actionText(sections.actions, 2), "Add to Favorites");
    EXPECT_EQ(sections.actionText(sections.actions + 1, 0), "Add to Emergency Contacts");
    EXPECT_EQ(sections.actionText(sections.actions + 2, 0), "Block Caller");
    EXPECT_EQ(sections.actionText(sections.phone, 0), "");
}

}  // namespace
}  // namespace velkaro
