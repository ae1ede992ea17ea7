#pragma once

#include "Velkaro/cues/screen_cues.h"
#include "platform/ui/images/image.h"

#include <QImage>
#include <QString>

#include <optional>

namespace velkaro {

// The initials of the picture a card shows for "Generic User Icon": a name without letters draws the
// look's unknown-person picture.
inline const QString genericContactPictureText = QStringLiteral("!!");

// The contact's data a classic or os26 card keeps from cue to cue.
struct ContactCardFields {
    QString contactName = QStringLiteral("name");
    QString phoneHeader = QStringLiteral("mobile");
    QString phoneNumber = QStringLiteral("000");
    QString emailHeader = QStringLiteral("work");
    QString email = QStringLiteral("amb");
    bool useFaceTime = true;
    QString mapHeader = QStringLiteral("work");
    QString mapAddress;
    std::optional<ui::Image> mapImage;
};

// The picture a cue asks for; each later one overrides the one before: the new name's initials, the
// generic picture, a picture file that loads.
struct ContactCardPictureRequest {
    std::optional<QString> nameInitials;
    bool generic = false;
    std::optional<QImage> custom;
};

// The address lines a cue names, the second and third each on a line of its own.
QString contactCardAddress(const ContactCardCue::Settings& read);

// A cue changes what it names and keeps the rest. The address is rebuilt from the cue's lines each time.
ContactCardPictureRequest readContactCardSettings(const ContactCardCue::Settings& read, ContactCardFields& fields);

}  // namespace velkaro
