#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace velkaro {

// What decides which rows the classic contact card shows.
struct ContactCardData {
    QString phoneNumber{}, email{}, mapHeader{}, mapAddress{};
    bool useFaceTime = true, hasMapImage = false;

    bool hasPhone() const { return !phoneNumber.isEmpty(); }
    // FaceTime is offered with a phone number only.
    bool showsFaceTime() const { return useFaceTime && hasPhone(); }
    bool hasEmail() const { return !email.isEmpty(); }
    bool hasAddress() const { return hasMapImage || !mapHeader.isEmpty() || !mapAddress.isEmpty(); }
};

// The rows of the card's three action sections, in order.
enum class ContactCardAction { sendMessage, shareContact, addToFavorites, addToEmergencyContacts, blockCaller };

// The places of rows shown in order from `first`: each shown row takes the place after the last shown
// one, a row not shown is -1.
std::vector<int> numberShownRows(int first, std::initializer_list<bool> shown);

// The card's section indexes, -1 where a row is not shown: the e-mail row only with the FaceTime row,
// the address row only with the e-mail row, the notes row just before the three action sections.
struct ContactCardSections {
    static constexpr int photo = 0;
    int phone, faceTime, email, address, actions, notes;

    static ContactCardSections of(const ContactCardData& content);
    int count() const { return actions + 3; }
    int rowsIn(int section) const { return section == actions ? 3 : 1; }
    // The action row there; none outside the action sections.
    std::optional<ContactCardAction> actionAt(int section, int row) const;
    // The action row's text; empty outside the action sections.
    QString actionText(int section, int row) const;
    static QString textOf(ContactCardAction action);
};

}  // namespace velkaro
