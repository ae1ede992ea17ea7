/*
 * Checks the font table and the tagged text by flattening each attributed string into pairs of
 * text and font and comparing the lists. The fonts differ in weight or size, so a wrong choice
 * changes a pair; colours are not compared.
 */
#include "Velkaro/scenes/messages/conversation/messages_font_tags.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velkaro {
namespace {

using Runs = std::vector<std::pair<QString, ui::Font>>;

Runs runsOf(const ui::AttributedString& text) {
    Runs runs;
    text.enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
        // A run that carries no font is listed with a default Font, so its text still takes part
        // in the comparison.
        runs.emplace_back(text.string().mid(range.location, range.length), attributes.font.value_or(ui::Font()));
        return true;
    });
    return runs;
}

TEST(MessagesFontTagsTest, TagsSwitchTheFontOfTheTextAfterThem) {
    const MessagesFontTable fonts = messagesStatusFonts(12, std::nullopt);
    const ui::Font bold = fonts.at("bold"), semibold = fonts.at("semibold"), regular = fonts.at("regular");
    // Size 30 keeps the fallback apart from the table's fonts of size 12. The table has a semibold
    // entry, so no case here expects the fallback.
    const ui::Font fallback = ui::Font::systemFont(30);
    struct Case {
        const char* name;
        QString source;
        Runs expected;
    };
    // A tag at the start leaves an empty piece before it, which must give no run of its own. The
    // line break source holds a backslash and an n, which become one newline at the end of the
    // first run.
    const Case cases[] = {
        {"untagged", "Delivered", {{"Delivered", semibold}}},
        {"a tag in the middle", "Read <regular>Yesterday", {{"Read ", semibold}, {"Yesterday", regular}}},
        {"a tag at the start", "<bold>Today 9:41", {{"Today 9:41", bold}}},
        {"keys are lower-cased", "<Regular>9:41", {{"9:41", regular}}},
        {"an unknown key", "<italic>9:41", {{"9:41", semibold}}},
        {"two closers, no opener", "a>b>c", {{"a>b>c", semibold}}},
        {"a line break", "Today\\n<regular>9:41", {{"Today\n", semibold}, {"9:41", regular}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = fontTaggedText(c.source, fonts, fallback, ui::Color::black());
        EXPECT_EQ(runsOf(text), c.expected);
    }
}

TEST(MessagesFontTagsTest, TheStandardFontIsSemiboldThenRegularThenTheFallback) {
    const ui::Font regular = ui::Font::systemFont(11), fallback = ui::Font::systemFont(30, ui::FontWeight::Semibold);
    // The key decides, not the weight: the regular entry wins although the fallback is the
    // semibold font.
    EXPECT_EQ(runsOf(fontTaggedText("Read", {{"regular", regular}}, fallback, ui::Color::black())), (Runs{{"Read", regular}}));
    EXPECT_EQ(runsOf(fontTaggedText("Read", {}, fallback, ui::Color::black())), (Runs{{"Read", fallback}}));
}

TEST(MessagesFontTagsTest, AChosenFontGivesTheWeightsOfItsOwnFamily) {
    // Italic marks the chosen font: it must survive in the table, while the size of 17 gives way
    // to 10.
    const ui::Font chosen = ui::Font::systemFont(17).withItalic(true);
    const MessagesFontTable fonts = messagesStatusFonts(10, chosen);
    EXPECT_EQ(fonts.at("bold"), chosen.withSize(10).withWeight(ui::FontWeight::Bold));
    EXPECT_EQ(fonts.at("regular"), chosen.withSize(10).withWeight(ui::FontWeight::Regular));
    EXPECT_EQ(messagesStatusFonts(10, std::nullopt).at("semibold"), ui::Font::systemFont(10, ui::FontWeight::Semibold));
}

}  // namespace
}  // namespace velkaro
