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
        EXPECT_LE(line.size(), 1001) << c.name;
        EXPECT_FALSE(line.back().isHighSurrogate()) << c.name;
        if (c.whole) {
            EXPECT_EQ(line, c.summary) << c.name;
        } else {
            EXPECT_TRUE(line.endsWith(QChar(0x2026))) << c.name;
        }
    }
    EXPECT_EQ(summaryLine(QStringLiteral("first\nsecond"), metrics, 1000), QStringLiteral("first\u2026"));
}

TEST(SummaryLineTest, ATooltipShowsTheSummarysStartWithItsLines) {
    EXPECT_EQ(summaryExcerpt(QStringLiteral("first\nsecond")), QStringLiteral("first\nsecond"));
    const QString cut = summaryExcerpt(QStringLiteral("line\n").repeated(200'000));
    EXPECT_EQ(cut.size(), 1001);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("line\nline\n")));
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    const QString emoji = summaryExcerpt(QString(999, u'x') + QStringLiteral("\U0001F600\U0001F600"));
    EXPECT_EQ(emoji, QString(999, u'x') + QChar(0x2026)) << "never half a pair";
}

}  // namespace
}  // namespace orbisk
