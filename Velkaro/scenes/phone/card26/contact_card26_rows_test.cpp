/*
 * Checks the row arithmetic without building any view. Variants of one default contact each change
 * a field or two, and for each the row count and the kind at every position are compared with a
 * written list. A second test checks which action text belongs to which section.
 */
#include "Velkaro/scenes/phone/card26/contact_card26_rows.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Row = ContactCard26Rows::DataRow;

TEST(ContactCard26RowsTest, TheDataSectionFollowsTheCardsData) {
    const ContactCardData defaults{.phoneNumber = "000", .email = "amb", .mapHeader = "work"};
    ContactCardData noPhone = defaults;
    noPhone.phoneNumber.clear();
    ContactCardData noAddress = defaults;
    // Clearing the header is enough to lose the address row, since the defaults set no mapAddress.
    noAddress.mapHeader.clear();
    ContactCardData noFaceTime = defaults;
    noFaceTime.useFaceTime = false;
    // The address is filled next to the header already there, and the two still give a single
    // address row.
    noFaceTime.mapAddress = "1 Main St";
    ContactCardData noEmail = defaults;
    noEmail.email.clear();
    ContactCardData thumbnailOnly = noAddress;
    thumbnailOnly.hasMapImage = true;
    ContactCardData spaceAsPhone = noAddress;
    // A space is not an empty string, so it counts as a phone number. Otherwise row 0 would be the
    // notes row.
    spaceAsPhone.phoneNumber = " ";
    struct Case {
        const char* name;
        ContactCardData data;
        std::vector<Row> shown;
    };
    const Case cases[] = {
        {"defaults", defaults, {Row::phone, Row::faceTime, Row::email, Row::address, Row::notes}},
        {"no phone number", noPhone, {Row::notes}},
        {"no address data", noAddress, {Row::phone}},
        {"FaceTime off", noFaceTime, {Row::phone, Row::email, Row::address, Row::notes}},
        {"no e-mail", noEmail, {Row::phone, Row::faceTime, Row::address, Row::notes}},
        {"a thumbnail alone", thumbnailOnly, {Row::phone, Row::faceTime, Row::email, Row::address, Row::notes}},
        {"a space as phone number", spaceAsPhone, {Row::phone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContactCard26Rows rows = ContactCard26Rows::of(c.data);
        // Stops here on a wrong count, because the loop below trusts the list's length.
        ASSERT_EQ(rows.rowsIn(ContactCard26Rows::dataSection), static_cast<int>(c.shown.size()));
        for (int row = 0; row < static_cast<int>(c.shown.size()); ++row) EXPECT_EQ(rows.dataRowAt(row), c.shown[row]) << row;
        EXPECT_EQ(rows.rowsIn(0), 1);
        EXPECT_EQ(rows.rowsIn(2), 3);
        EXPECT_EQ(rows.rowsIn(3), 1);
        EXPECT_EQ(rows.rowsIn(4), 1);
        EXPECT_EQ(rows.rowsIn(5), 0);
    }
}

TEST(ContactCard26RowsTest, TheActionSectionsFollowTheDataSection) {
    EXPECT_EQ(ContactCard26Rows::actionText(2, 0), "Send Message");
    EXPECT_EQ(ContactCard26Rows::actionText(2, 2), "Add to Favorites");
    EXPECT_EQ(ContactCard26Rows::actionText(3, 0), "Add to Emergency Contacts");
    EXPECT_EQ(ContactCard26Rows::actionText(4, 0), "Block Caller");
    // The data section has no action text, so the result is empty.
    EXPECT_EQ(ContactCard26Rows::actionText(1, 0), "");
}

}  // namespace
}  // namespace velkaro
