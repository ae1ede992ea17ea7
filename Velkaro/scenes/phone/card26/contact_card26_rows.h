#pragma once

#include "Velkaro/scenes/phone/card/contact_card_sections.h"

#include <QString>

namespace velkaro {

// The OS26 card's five sections: the picture row, the contact's data rows, then the classic card's
// three action sections. Data row indexes are -1 where a row is not shown: without a phone number
// only the notes row, without address data no notes row after the phone ones.
struct ContactCard26Rows {
    enum class DataRow { phone, faceTime, email, address, notes };
    static constexpr int sectionCount = 5, photoSection = 0, dataSection = 1;

    int phone, faceTime, email, address, notes;

    static ContactCard26Rows of(const ContactCardData& data);
    int rowsIn(int section) const;
    DataRow dataRowAt(int row) const;
    // The action row's text; empty outside sections 2 to 4.
    static QString actionText(int section, int row);
};

}  // namespace velkaro
