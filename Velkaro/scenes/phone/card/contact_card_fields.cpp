/*
 * Reads the settings of a contact card cue into the card's lasting fields and returns the picture
 * the cue asks for. Texts that the cue doesn't name stay as they are, while the address is put
 * together anew on every read. The picture is handed back as a request, so the card itself draws
 * the initials and picks among the candidates.
 */
#include "Velkaro/scenes/phone/card/contact_card_fields.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/model/file_settings.h"

namespace velkaro {

QString contactCardAddress(const ContactCardCue::Settings& read) {
    // The later lines always start a line of their own, so a missing first line leaves an empty one.
    QString address = read.streetAddressLine1 ? read.streetAddressLine1.text() : QString();
    for (const SettingRead* line : {&read.streetAddressLine2, &read.streetAddressLine3})
        if (*line) address += u'\n' + line->text();
    return address;
}

ContactCardPictureRequest readContactCardSettings(const ContactCardCue::Settings& read, ContactCardFields& fields) {
    ContactCardPictureRequest picture;
    fields.mapAddress = contactCardAddress(read);
    if (read.contactName) {
        fields.contactName = read.contactName.text();
        picture.nameInitials = contactInitials(fields.contactName);
    }
    // Each pair ties a setting to the field it fills, and only settings the cue names are copied.
    for (const auto& [setting, field] : {std::pair{&read.phoneLabel, &fields.phoneHeader}, std::pair{&read.phoneNumber, &fields.phoneNumber},
                                         std::pair{&read.emailLabel, &fields.emailHeader}, std::pair{&read.emailAddress, &fields.email},
                                         std::pair{&read.streetAddressLabel, &fields.mapHeader}})
        if (*setting) *field = setting->text();
    picture.generic = read.genericUserIcon.on();
    // A file that doesn't load leaves custom empty, so the initials or the generic picture still
    // count.
    if (const auto custom = read.customIcon.as<ImageFileSetting>())
        if (QImage loaded = custom->loadImage(); !loaded.isNull()) picture.custom = std::move(loaded);
    // Three outcomes: no map setting keeps the earlier picture, a file that loads replaces it, and
    // one that fails to load clears it.
    if (const auto map = read.mapThumbnail.as<ImageFileSetting>()) {
        const QImage loaded = map->loadImage();
        fields.mapImage = loaded.isNull() ? std::nullopt : std::optional(ui::Image(loaded));
    }
    if (read.faceTimeAvailable) fields.useFaceTime = read.faceTimeAvailable.on();
    return picture;
}

}  // namespace velkaro
