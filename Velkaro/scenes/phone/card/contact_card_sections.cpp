#include "Velkaro/scenes/phone/card/contact_card_sections.h"

namespace velkaro {

ContactCardSections ContactCardSections::of(const ContactCardData& content) {
    ContactCardSections sections{};
    const bool hasPhone = !content.phoneNumber.isEmpty();
    sections.phone = hasPhone ? 1 : -1;
    sections.faceTime = content.useFaceTime && hasPhone ? 2 : -1;
    sections.email = sections.faceTime >= 0 && !content.email.isEmpty() ? 3 : -1;
    const bool addressed = content.hasMapImage || !content.mapHeader.isEmpty() || !content.mapAddress.isEmpty();
    sections.address = sections.email >= 0 && addressed ? sections.email + 1 : -1;
    sections.actions = sections.address >= 0 ? sections.address + 2
                       : sections.email >= 0 ? sections.email + 2
                       : sections.faceTime >= 0 ? 4
                       : hasPhone ? 3
                                  : 1;
    sections.notes = sections.actions - 1;
    return sections;
}

QString ContactCardSections::actionText(int section, int row) const {
    static const QStringList first{QStringLiteral("Send Message"), QStringLiteral("Share Contact"), QStringLiteral("Add to Favorites")};
    if (section == actions && row >= 0 && row < first.size()) return first[row];
    if (section == actions + 1) return QStringLiteral("Add to Emergency Contacts");
    if (section == actions + 2) return QStringLiteral("Block Caller");
    return {};
}

}  // namespace velkaro
