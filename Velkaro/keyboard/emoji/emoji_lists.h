#pragma once

#include <QString>
#include <QStringList>

namespace velkaro {

// The section titles of the emoji page.
inline const QString frequentlyUsedTitle = QStringLiteral("FREQUENTLY USED");
inline const QString smileysAndPeopleTitle = QStringLiteral("SMILEYS & PEOPLE");

// The 70 emoji of the smileys section, in order; also the table the frequently used list is
// filled up from.
const QStringList& smileysAndPeopleEmoji();
// The 30 frequently used emoji a new page and a fresh app start with, most recent first.
const QStringList& defaultFrequentlyUsedEmoji();

}  // namespace velkaro
