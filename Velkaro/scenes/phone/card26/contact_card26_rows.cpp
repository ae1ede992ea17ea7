/*
 * Turns the contact's data into row numbers for the data section and back from a row number to its
 * kind, so counting and lookup must follow the same order.
 */
#include "Velkaro/scenes/phone/card26/contact_card26_rows.h"


namespace velkaro {

ContactCard26Rows ContactCard26Rows::of(const ContactCardData& data) {
    ContactCard26Rows rows{};
    // The e-mail and address rows show only after a phone row.
    const bool phone = data.hasPhone();
    const std::vector<int> places = numberShownRows(0, {phone, data.showsFaceTime(), phone && data.hasEmail(), phone && data.hasAddress()});
    rows.phone = places[0];
    rows.faceTime = places[1];
    rows.email = places[2];
    rows.address = places[3];
    // Without an address row notes falls to 0, which is also the phone row's number. With the full
    // data the rows are 0 to 3 and notes is 4.
    rows.notes = rows.address == -1 ? 0 : rows.address + 1;
    return rows;
}

int ContactCard26Rows::rowsIn(int section) const {
    if (section == dataSection) return address == -1 ? 1 : address + 2;
    if (section == 2) return 3;
    return section >= 0 && section < sectionCount ? 1 : 0;
}

ContactCard26Rows::DataRow ContactCard26Rows::dataRowAt(int row) const {
    // Phone is tested before notes, so row 0 is the phone row whenever there is one, even when
    // notes is 0 too.
    if (faceTime != -1 && row == faceTime) return DataRow::faceTime;
    if (phone != -1 && row == phone) return DataRow::phone;
    if (row == email) return DataRow::email;
    if (row == notes) return DataRow::notes;
    return DataRow::address;
}

QString ContactCard26Rows::actionText(int section, int row) {
    // The classic card's action sections, placed right after the data section.
    ContactCardSections classic{};
    classic.actions = dataSection + 1;
    return classic.actionText(section, row);
}

}  // namespace velkaro
