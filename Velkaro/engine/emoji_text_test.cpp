/*
 * Checks both emoji functions against tables of UTF-32 texts, which are converted to QString
 * before each call. The two differ on the zero-width joiner: the first test accepts it as part of
 * an emoji text, while the second expects it to be dropped.
 */
#include "Velkaro/engine/emoji_text.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Digits lie outside the emoji ranges, so a keycap fails at its "1", and the keycap mark, U+20E3,
// falls just below the block that starts at U+2100.
TEST(EmojiTextTest, FirstNonEmojiScalar) {
    const struct {
        const char* name;
        std::u32string text;
        std::optional<char32_t> expected;
    } cases[] = {
        {"empty", U"", std::nullopt},
        {"heart with variation selector", U"\u2764\uFE0F", std::nullopt},
        {"family joined by zero-width joiners", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", std::nullopt},
        {"flag", U"\U0001F1E9\U0001F1EA", std::nullopt},
        {"skin tone", U"\U0001F44B\U0001F3FD", std::nullopt},
        {"trade mark sign", U"\u2122", std::nullopt},
        {"text then emoji", U"Hi\U0001F44B", U'H'},
        {"emoji with a space", U"\U0001F600 \U0001F600", U' '},
        {"keycap", U"1\uFE0F\u20E3", U'1'},
        {"keycap mark alone", U"\u20E3", U'\u20E3'},
    };
    for (const auto& row : cases) {
        // Scalars above U+FFFF become surrogate pairs in the QString, so the expected values also
        // prove that the pairs are joined again before the range check.
        const QString text = QString::fromUcs4(row.text.data(), qsizetype(row.text.size()));
        EXPECT_EQ(firstNonEmojiScalar(text), row.expected) << row.name;
    }
    EXPECT_TRUE(containsOnlyEmoji(QString()));
    EXPECT_FALSE(containsOnlyEmoji(QStringLiteral("a")));
}

// U+27C0, U+1F780 and U+1FB00 each lie one past the end of a range and have to vanish, which pins
// the upper bounds as inclusive.
TEST(EmojiTextTest, EmojiOnlyKeepsTheEmojiScalarsInOrder) {
    const struct {
        const char* name;
        std::u32string text;
        std::u32string expected;
    } cases[] = {
        {"empty", U"", U""},
        {"letters only", U"Hello", U""},
        {"letters and the copyright sign", U"a\u00A9b", U"\u00A9"},
        {"registered sign and wavy dash", U"\u00AE-\u3030", U"\u00AE\u3030"},
        {"first and last of the letterlike to dingbat block", U"\u2100x\u27BF\u27C0", U"\u2100\u27BF"},
        {"joiner dropped, its emoji kept", U"\U0001F468\u200D\U0001F469", U"\U0001F468\U0001F469"},
        {"variation selector kept", U"\u2764\uFE0F!", U"\u2764\uFE0F"},
        {"edges of the pictograph blocks", U"\U0001D000\U0001F77F\U0001F780\U0001F900\U0001F9FF\U0001FA00\U0001FAFF\U0001FB00",
         U"\U0001D000\U0001F77F\U0001F900\U0001F9FF\U0001FA00\U0001FAFF"},
        {"bullet operator counts", U"a\u2219", U"\u2219"},
    };
    const auto text = [](const std::u32string& s) { return QString::fromUcs4(s.data(), qsizetype(s.size())); };
    for (const auto& row : cases) {
        EXPECT_EQ(emojiOnly(text(row.text)), text(row.expected)) << row.name;
    }
}

}  // namespace
}  // namespace velkaro
