/*
 * Turns contact records into titled letter sections and maps index titles back to them. Each name
 * is reduced to a sort key, which yields both the scalars to sort by and the section letter; one
 * pass over the sorted keys then cuts the sections. The index lookup relies on the same scalar
 * order.
 */
#include "Velkaro/scenes/phone/lists/contact_sections.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace velkaro {

namespace {

const QString otherLetters = QStringLiteral("#");

QStringList wordsOf(const QString& name) { return name.split(u' ', Qt::SkipEmptyParts); }

// What text order compares: Unicode scalars after canonical composition, without locale rules.
QList<uint> orderOf(const QString& text) { return text.normalized(QString::NormalizationForm_C).toUcs4(); }

bool scalarsBefore(const QString& a, const QString& b) { return std::ranges::lexicographical_compare(orderOf(a), orderOf(b)); }

// Takes a whole grapheme, so a base letter keeps its combining marks. Empty text has no next
// boundary and gives an empty string.
QString firstCharacter(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = characters.toNextBoundary();
    return end <= 0 ? QString() : text.left(end);
}

QString sectionLetter(const QString& key) {
    const QString letter = firstCharacter(key).toUpper();
    const QChar first = letter.isEmpty() ? QChar() : letter.front();
    // Only the first code unit is tested, but the whole upper-cased letter is returned; an empty
    // letter counts as a null character and falls under "#".
    return first >= u'A' && first <= u'Z' ? letter : otherLetters;
}

}  // namespace

QString contactSortKey(const QString& name, bool byFirstName) {
    const QStringList words = wordsOf(name);
    if (words.size() != 2) return name;
    return byFirstName ? words[0] : words[1];
}

std::vector<ContactSection> makeContactSections(const std::vector<RecentsCue::RecentsData>& records, bool byFirstName) {
    struct Keyed {
        QList<uint> order;
        QString letter;
        // Points into the caller's records, which outlive the sort; the record is copied only when
        // it enters its section.
        const RecentsCue::RecentsData* record;
    };
    std::vector<Keyed> sorted;
    sorted.reserve(records.size());
    for (const auto& record : records) {
        const QString key = contactSortKey(record.name, byFirstName);
        if (!key.isEmpty()) sorted.push_back({orderOf(key.toUpper()), sectionLetter(key), &record});
    }
    // Stable, so contacts with equal keys keep the order they came in.
    std::ranges::stable_sort(sorted, [](const Keyed& a, const Keyed& b) { return std::ranges::lexicographical_compare(a.order, b.order); });

    std::vector<ContactSection> sections;
    for (const Keyed& keyed : sorted) {
        const QString& letter = keyed.letter;
        // Compares with the last section only, so a letter that returns after another run opens a
        // new section.
        if (sections.empty() || sections.back().title != letter) sections.push_back({letter, {}});
        sections.back().data.push_back(*keyed.record);
    }
    return sections;
}

const QStringList& contactIndexTitles() {
    static const QStringList titles = [] {
        QStringList letters;
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) letters << QString(QChar(letter));
        letters << QString(QChar(0xFF03));
        return letters;
    }();
    return titles;
}

int sectionForIndexTitle(const std::vector<ContactSection>& sections, const QString& title) {
    for (std::size_t index = 0; index < sections.size(); ++index) {
        const QString letter = firstCharacter(sections[index].title).toUpper();
        // With sections "#", "A", "D" and "M", the title "C" passes the first two and stops at
        // "D", index 2. The full-width number sign orders after the letters and so falls through
        // to 0.
        if (letter == title || scalarsBefore(title, letter)) return static_cast<int>(index);
    }
    return 0;
}

}  // namespace velkaro
