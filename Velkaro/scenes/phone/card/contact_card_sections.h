#pragma once

#include <QString>
#include <QStringList>

namespace velkaro {

// What decides which rows the classic contact card shows.
struct ContactCardData {
    QString phoneNumber, email, mapHeader, mapAddress;
    bool useFaceTime = true, hasMapImage = false;
};

// The card's section indexes, -1 where a row is not shown: the e-mail row only with the FaceTime row,
// the address row only with the e-mail row, the notes row just before the three action sections.
struct ContactCardSections {
    static constexpr int photo = 0;
    int phone, faceTime, email, address, actions, notes;

    static ContactCardSections of(const ContactCardData& content);
    int count() const { return actions + 3; }
    int rowsIn(int section) const { return section == actions ? 3 : 1; }
    // The action row's text; empty outside the action sections.
    QString actionText(int section, int row) const;
};

}  // namespace velkaro
