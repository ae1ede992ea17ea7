/*
 * Checks the three summary functions against tables of texts and a few exact strings. The tables
 * ask for fitting widths, line counts and ellipses rather than exact break positions, since those
 * depend on the application's font.
 */
#include "Orbisk/editor/summary_line.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

TEST(SummaryLineTest, ASummaryShowsAsOneLineThatFits) {
    const QFontMetrics metrics(QApplication::font());
    const int width = 200;
    const struct {
        const char* name;
        QString summary;
        // Whether the text comes back unchanged; otherwise it must end in an ellipsis.
        bool whole;
    } cases[] = {
        {"short", QStringLiteral("Calls Mum"), true},
        {"two lines", QStringLiteral("first\nsecond"), false},
        {"a million characters", QString(1'000'000, u'w'), false},
        {"a million spaces and words", QStringLiteral("a ").repeated(500'000), false},
        {"emoji at the cut", QString(999, u'x') + QStringLiteral("\U0001F600\U0001F600"), false},
    };
    for (const auto& c : cases) {
        const QString line = summaryLine(c.summary, metrics, width);
        EXPECT_LE(metrics.horizontalAdvance(line), width) << c.name;
        EXPECT_FALSE(line.contains(u'\n')) << c.name;
        // At most 1000 characters of the summary and the ellipsis.
        EXPECT_LE(line.size(), 1001) << c.name;
        EXPECT_FALSE(line.back().isHighSurrogate()) << c.name;
        if (c.whole) {
            EXPECT_EQ(line, c.summary) << c.name;
        } else {
            EXPECT_TRUE(line.endsWith(QChar(0x2026))) << c.name;
        }
    }
    // The width has room to spare here, so the ellipsis comes from the line break and not from
    // eliding.
    EXPECT_EQ(summaryLine(QStringLiteral("first\nsecond"), metrics, 1000), QStringLiteral("first\u2026"));
}

// Wrapped at words into the lines a row has, each fitting its width, the last elided when more is left.
TEST(SummaryLineTest, ASummaryWrapsIntoTheLinesGivenTheLastElided) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int width = 200;
    const QString sentence = QStringLiteral("The performer types a long message to Anna about the dinner plans ");
    const struct {
        const char* name;
        QString summary;
        int lines;
        // The number of lines expected, which can be below the number allowed: a short text given
        // two lines fills one.
        qsizetype shown;
        bool elided;
    } cases[] = {
        {"short", QStringLiteral("Calls Mum"), 2, 1, false},
        {"one line's worth", QStringLiteral("Calls Mum"), 1, 1, false},
        {"long, two lines", sentence.repeated(4), 2, 2, true},
        {"long, one line", sentence.repeated(4), 1, 1, true},
        {"long, three lines", sentence.repeated(4), 3, 3, true},
        {"a word wider than the row", QString(300, u'w'), 2, 2, true},
        {"only the first of its lines", QStringLiteral("first\nsecond"), 2, 1, true},
        {"empty", QString(), 2, 1, false},
        {"a million characters", QStringLiteral("a ").repeated(500'000), 2, 2, true},
    };
    for (const auto& c : cases) {
        const QStringList lines = summaryLines(c.summary, font, width, c.lines);
        // Stops the test on a wrong count, before back() is called on a list that may be empty.
        ASSERT_EQ(lines.size(), c.shown) << c.name;
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width) << c.name;
        EXPECT_EQ(lines.back().endsWith(QChar(0x2026)), c.elided) << c.name;
        // The lines read as the summary's start, in order.
        QString shown = lines.join(QString()).remove(u' ');
        // The added ellipsis is not in the summary and has to go before the comparison. Spaces are
        // taken out of both sides because trimming drops them at the breaks. In the case of two
        // short lines, "first…" becomes "first", which is how the summary starts.
        if (c.elided) shown.chop(1);
        EXPECT_TRUE(QString(c.summary).remove(u' ').startsWith(shown)) << c.name << ": " << lines.join(u'|').toStdString();
    }
    // With a single line nothing is wrapped, and both functions elide the same first line.
    EXPECT_EQ(summaryLines(sentence.repeated(4), font, width, 1).front(), summaryLine(sentence.repeated(4), metrics, width));
}

TEST(SummaryLineTest, ATooltipShowsTheSummarysStartWithItsLines) {
    EXPECT_EQ(summaryExcerpt(QStringLiteral("first\nsecond")), QStringLiteral("first\nsecond"));
    const QString cut = summaryExcerpt(QStringLiteral("line\n").repeated(200'000));
    // 1000 characters, here 200 lines of five, plus the ellipsis.
    EXPECT_EQ(cut.size(), 1001);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("line\nline\n")));
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    const QString emoji = summaryExcerpt(QString(999, u'x') + QStringLiteral("\U0001F600\U0001F600"));
    // A cut at 1000 would fall inside the first emoji, so it moves back to 999.
    EXPECT_EQ(emoji, QString(999, u'x') + QChar(0x2026)) << "never half a pair";
}

}  // namespace
}  // namespace orbisk
