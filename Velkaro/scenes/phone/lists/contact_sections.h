#pragma once

#include "Velkaro/cues/recents_cue.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velkaro {

// One letter section of the contacts list: a letter, or "#" for names that start with none of A to Z.
struct ContactSection {
    QString title;
    std::vector<RecentsCue::RecentsData> data;
};

// What a contact sorts and groups by: with exactly two words the first (by first name) or the second,
// else the whole name as written.
QString contactSortKey(const QString& name, bool byFirstName);

// The records sorted by their upper-cased keys and cut into runs of one letter each; a record without a
// name is left out. Keys before "A" and after "Z" each make a "#" run, so "#" can head two sections.
std::vector<ContactSection> makeContactSections(const std::vector<RecentsCue::RecentsData>& records, bool byFirstName);

// The index along the list's right edge: "A" to "Z" and the full-width number sign.
const QStringList& contactIndexTitles();

// The section an index title jumps to: the first whose letter is the title or orders after it, else 0.
int sectionForIndexTitle(const std::vector<ContactSection>& sections, const QString& title);

}  // namespace velkaro
