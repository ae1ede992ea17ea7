#include "Velkaro/engine/emoji_text.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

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
        const QString text = QString::fromUcs4(row.text.data(), qsizetype(row.text.size()));
        EXPECT_EQ(firstNonEmojiScalar(text), row.expected) << row.name;
    }
    EXPECT_TRUE(containsOnlyEmoji(QString()));
    EXPECT_FALSE(containsOnlyEmoji(QStringLiteral("a")));
}

}  // namespace
}  // namespace velkaro
