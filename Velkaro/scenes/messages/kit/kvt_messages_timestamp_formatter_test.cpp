/*
 * Checks the formatter's words, formats and text attributes against a virtual clock held at 15:00
 * on 2 January 2026. Each test installs that clock before it formats anything, because today and
 * yesterday are judged by the shared clock. An explicit US English locale keeps date formats
 * independent of the machine, while the language under test varies separately and supplies just
 * the words for today and yesterday.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_timestamp_formatter.h"

#include "Velkaro/model/language.h"
#include "platform/foundation/clock.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
// Built without a time zone, so it is local time, like the dates in the cases; the day borders
// therefore hold wherever the tests run.
const QDateTime now(QDate(2026, 1, 2), QTime(15, 0));

TEST(KvtMessagesTimestampFormatterTest, RelativeDatesUseTheLanguagesWordsTable) {
    foundation::ScopedVirtualClock clock(now);
    struct Case {
        const char* language;
        QDateTime date;
        QString expected;
    };
    // The first four rows walk the borders: midnight today, the last minute of yesterday, two days
    // back and tomorrow, the last two falling through to the medium date. The rest take one word
    // from each of the other languages.
    const Case cases[] = {
        {"English", QDateTime(QDate(2026, 1, 2), QTime(0, 0)), "Today"},
        {"English", QDateTime(QDate(2026, 1, 1), QTime(23, 59)), "Yesterday"},
        {"English", QDateTime(QDate(2025, 12, 31), QTime(12, 0)), "Dec 31, 2025"},
        {"English", QDateTime(QDate(2026, 1, 3), QTime(8, 0)), "Jan 3, 2026"},
        {"German", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Heute"},
        {"Russian", QDateTime(QDate(2026, 1, 1), QTime(9, 0)), "Вчера"},
        {"French", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Aujourd’hui"},
        {"Spanish", QDateTime(QDate(2026, 1, 1), QTime(9, 0)), "Ayer"},
        {"Italian", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Oggi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const KvtMessagesTimestampFormatter formatter(Language::named(c.language, false), english);
        EXPECT_EQ(formatter.relativeDateForDate(c.date), c.expected);
    }
}

TEST(KvtMessagesTimestampFormatterTest, StylesNeverLeakBetweenCallsAndNoDateGivesNoText) {
    foundation::ScopedVirtualClock clock(now);
    const KvtMessagesTimestampFormatter formatter(nullptr, english);
    const QDateTime earlier(QDate(2025, 11, 20), QTime(9, 41));
    // Taken from the locale and not written out, so the test does not depend on how it spells a
    // short time.
    const QString time = english.toString(QTime(9, 41), QLocale::ShortFormat);
    EXPECT_EQ(formatter.timeForDate(earlier), time);
    EXPECT_EQ(formatter.timestampForDate(earlier), "Nov 20, 2025, " + time);
    // The time is asked for again after a full timestamp, to show that the date style used in
    // between left nothing behind.
    EXPECT_EQ(formatter.timeForDate(earlier), time);
    EXPECT_EQ(formatter.timestampForDate(QDateTime(QDate(2026, 1, 2), QTime(9, 41))), "Today, " + time);
    EXPECT_EQ(formatter.timestampForDate(std::nullopt), std::nullopt);
    // A default QDateTime is present but invalid, and is refused just like a missing one.
    EXPECT_EQ(formatter.relativeDateForDate(QDateTime()), std::nullopt);
    EXPECT_EQ(formatter.timeForDate(std::nullopt), std::nullopt);
    EXPECT_EQ(formatter.attributedTimestampForDate(std::nullopt), std::nullopt);
}

TEST(KvtMessagesTimestampFormatterTest, AttributedTimestampOfTodayIsABoldWordASpaceAndTheTime) {
    foundation::ScopedVirtualClock clock(now);
    const KvtMessagesTimestampFormatter formatter(nullptr, english);
    const auto timestamp = formatter.attributedTimestampForDate(QDateTime(QDate(2026, 1, 2), QTime(9, 41)));
    ASSERT_TRUE(timestamp);
    const QString time = english.toString(QTime(9, 41), QLocale::ShortFormat);
    EXPECT_EQ(timestamp->string(), "Today " + time);
    // "Today" fills positions 0 to 4, the space is position 5, and the time starts at 6.
    ui::TextRange run;
    const auto date = timestamp->attributesAt(0, &run);
    EXPECT_EQ(run, (ui::TextRange{0, 5}));
    EXPECT_EQ(date.font, ui::Font::boldSystemFont(12));
    const auto space = timestamp->attributesAt(5, &run);
    EXPECT_EQ(run, (ui::TextRange{5, 1}));
    // The space is appended without attributes, so it forms a run of its own between the two
    // styled parts.
    EXPECT_EQ(space, ui::TextAttributes{});
    const auto rest = timestamp->attributesAt(6);
    EXPECT_EQ(rest.font, ui::Font::systemFont(12));
    for (const auto& part : {date, rest}) {
        EXPECT_EQ(part.foregroundColor, ui::Color::white(2 / 3.0));
        ASSERT_TRUE(part.paragraphStyle);
        EXPECT_EQ(part.paragraphStyle->alignment, ui::TextAlignment::Center);
    }
    // Two calls give the same address, so there is one shared object and not a copy per call.
    EXPECT_EQ(&KvtMessagesTimestampFormatter::sharedFormatter(), &KvtMessagesTimestampFormatter::sharedFormatter());
}

}  // namespace
}  // namespace velkaro
