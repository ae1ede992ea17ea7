#include "Velkaro/scenes/phone/lists/contact_sections.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

std::vector<RecentsCue::RecentsData> contacts(const QStringList& names) {
    std::vector<RecentsCue::RecentsData> records;
    for (const QString& name : names) records.push_back({.name = name});
    return records;
}

// Each section as "title: name, name".
QStringList outline(const std::vector<ContactSection>& sections) {
    QStringList lines;
    for (const auto& section : sections) {
        QStringList names;
        for (const auto& record : section.data) names << record.name;
        lines << section.title + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    return lines;
}

TEST(ContactSectionsTest, NamesGoIntoLetterSectionsInBothSortModes) {
    const struct {
        QStringList names;
        bool byFirstName;
        QStringList sections;
    } cases[] = {
        {{"Anna Zeller", "Ben Adams", "Carla"}, false, {"A: Ben Adams", "C: Carla", "Z: Anna Zeller"}},
        {{"Anna Zeller", "Ben Adams", "Carla"}, true, {"A: Anna Zeller", "B: Ben Adams", "C: Carla"}},
        // Three words: the whole name is the key in both modes.
        {{"Mary Ann Zeller", "Bob Young"}, false, {"M: Mary Ann Zeller", "Y: Bob Young"}},
        {{"Mary Ann Zeller", "Bob Young"}, true, {"B: Bob Young", "M: Mary Ann Zeller"}},
        // Keys are compared and grouped upper-cased.
        {{"anna zoe", "Yves Zeller", "Ann Yang"}, false, {"Y: Ann Yang", "Z: Yves Zeller, anna zoe"}},
        // Digits sort before A, accented letters after Z: two "#" sections.
        {{"\u00c9mile Roux", "Fay Bell", "2nd Floor", "911"}, true, {"#: 2nd Floor, 911", "F: Fay Bell", "#: \u00c9mile Roux"}},
        {{"2nd Floor", "Ann Fox"}, false, {"F: 2nd Floor, Ann Fox"}},
        // A leading space keeps the whole name, space first.
        {{" Ada", "Bea"}, false, {"#:  Ada", "B: Bea"}},
        // The sharp s upper-cases to two letters and splits the run of S around it.
        {{"Sa", "\u00dfb", "Sz"}, true, {"S: Sa", "SS: \u00dfb", "S: Sz"}},
        // A record without a name is left out.
        {{"", "Dan"}, false, {"D: Dan"}},
        {{}, false, {}},
    };
    for (const auto& [names, byFirstName, sections] : cases) {
        EXPECT_EQ(outline(makeContactSections(contacts(names), byFirstName)), sections) << names.join('|').toStdString();
    }
}

TEST(ContactSectionsTest, TheIndexJumpsToTheLetterOrTheFirstAfterIt) {
    const auto sections = makeContactSections(contacts({"Ann", "Dora", "Max", "123"}), false);
    ASSERT_EQ(outline(sections), QStringList({"#: 123", "A: Ann", "D: Dora", "M: Max"}));
    const auto& titles = contactIndexTitles();
    ASSERT_EQ(titles.size(), 27);
    EXPECT_EQ(titles.front(), "A");
    EXPECT_EQ(titles.back(), QString(QChar(0xFF03)));
    const struct {
        QString title;
        int section;
    } jumps[] = {{"A", 1}, {"C", 2}, {"D", 2}, {"E", 3}, {"Z", 0}, {QString(QChar(0xFF03)), 0}};
    for (const auto& [title, section] : jumps) EXPECT_EQ(sectionForIndexTitle(sections, title), section) << title.toStdString();
    EXPECT_EQ(sectionForIndexTitle({}, "A"), 0);
}

}  // namespace
}  // namespace velkaro
