/*
 * Works out which table section each part of the contact card occupies, and turns a section and
 * row back into an action and its label. Numbering starts at 1 because section 0 is the picture.
 * The lookups compare against the numbers stored by of(), so sections made from earlier data keep
 * answering for the earlier layout.
 */
#include "Velkaro/scenes/phone/card/contact_card_sections.h"

#include <algorithm>
#include <iterator>

namespace velkaro {

// A hidden row gets -1 and uses up no number: starting at 1, shown, hidden, shown gives 1, -1, 2.
std::vector<int> numberShownRows(int first, std::initializer_list<bool> shown) {
    std::vector<int> places;
    int next = first;
    for (const bool row : shown) places.push_back(row ? next++ : -1);
    return places;
}

ContactCardSections ContactCardSections::of(const ContactCardData& content) {
    ContactCardSections sections{};
    // Each row shows only with the one before it.
    const bool faceTime = content.showsFaceTime(), email = faceTime && content.hasEmail();
    const std::vector<int> places = numberShownRows(1, {content.hasPhone(), faceTime, email, email && content.hasAddress()});
    sections.phone = places[0];
    sections.faceTime = places[1];
    sections.email = places[2];
    sections.address = places[3];
    // The notes section follows the last data section; without one the actions follow the picture.
    const int last = std::max({sections.phone, sections.faceTime, sections.email, sections.address});
    // With only phone and FaceTime, last is 2, so notes is 3 and actions 4. With no data, last is
    // -1 and actions is 1.
    sections.actions = last >= 0 ? last + 2 : 1;
    sections.notes = sections.actions - 1;
    return sections;
}

std::optional<ContactCardAction> ContactCardSections::actionAt(int section, int row) const {
    using Action = ContactCardAction;
    static const Action first[] = {Action::sendMessage, Action::shareContact, Action::addToFavorites};
    if (section == actions && row >= 0 && row < int(std::size(first))) return first[row];
    // This section and the next answer with their one action whatever the row is.
    if (section == actions + 1) return Action::addToEmergencyContacts;
    if (section == actions + 2) return Action::blockCaller;
    return std::nullopt;
}

QString ContactCardSections::actionText(int section, int row) const {
    const auto action = actionAt(section, row);
    return action ? textOf(*action) : QString();
}

QString ContactCardSections::textOf(ContactCardAction action) {
    switch (action) {
    case ContactCardAction::sendMessage: return QStringLiteral("Send Message");
    case ContactCardAction::shareContact: return QStringLiteral("Share Contact");
    case ContactCardAction::addToFavorites: return QStringLiteral("Add to Favorites");
    case ContactCardAction::addToEmergencyContacts: return QStringLiteral("Add to Emergency Contacts");
    case ContactCardAction::blockCaller: return QStringLiteral("Block Caller");
    }
    // Reached only by a value that matches no enumerator.
    return {};
}

}  // namespace velkaro
