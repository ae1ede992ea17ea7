/*
 * Builds attributed strings, edits them over ranges and reads them back by index or by run. The
 * expected run counts pin down the merging of equal neighbours, and indices and ranges beyond the
 * text pin down the clamping. The HTML cases look attributes up at the position of a word, so they
 * depend on the parsed text as well as on its runs.
 */
#include "platform/ui/text/attributed_string.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Copies the runs into a vector so that a test can index them; the visitor returns true to keep
// the walk going to the last run.
std::vector<std::pair<TextRange, TextAttributes>> runsOf(const AttributedString& text) {
    std::vector<std::pair<TextRange, TextAttributes>> runs;
    text.enumerateRuns([&](TextRange range, const TextAttributes& attributes) {
        runs.emplace_back(range, attributes);
        return true;
    });
    return runs;
}

TEST(AttributedString, ModifyingARangeSplitsAndMergesRuns) {
    AttributedString text("Hello world", {.font = Font::systemFont(12)});
    // Units 0 to 5 hold "Hello " and 6 to 10 hold "world", so colouring {6, 5} leaves two runs.
    text.setForegroundColor({6, 5}, Color(1, 0, 0));
    ASSERT_EQ(text.runCount(), 2);
    TextRange effective;
    const TextAttributes red = text.attributesAt(8, &effective);
    EXPECT_EQ(effective, (TextRange{6, 5}));
    EXPECT_EQ(red.foregroundColor, Color(1, 0, 0));
    EXPECT_EQ(red.font, Font::systemFont(12));  // other attributes stay
    // Giving the first part the same colour merges everything back into one run.
    text.setForegroundColor({0, 6}, Color(1, 0, 0));
    EXPECT_EQ(text.runCount(), 1);
    // Ranges beyond the text are clamped.
    text.setKern({9, 100}, 2);
    // The text has 11 units, so {9, 100} shrinks to {9, 2} and splits the single run at 9.
    const auto runs = runsOf(text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].first, (TextRange{9, 2}));
    EXPECT_EQ(runs[1].second.kern, 2);
    EXPECT_EQ(text.attributesAt(50, &effective), TextAttributes{});
}

TEST(AttributedString, AppendSubstringAndReplaceKeepAttributes) {
    AttributedString text("ab", {.kern = 1.0});
    text.append("cd", {.kern = 2.0});
    // Equal to the run before it, so "cde" becomes one run beside "ab".
    text.append("e", {.kern = 2.0});
    EXPECT_EQ(text.string(), "abcde");
    EXPECT_EQ(text.runCount(), 2);
    const AttributedString middle = text.substring({1, 3});
    EXPECT_EQ(middle.string(), "bcd");
    EXPECT_EQ(middle.attributesAt(0).kern, 1.0);
    EXPECT_EQ(middle.attributesAt(2).kern, 2.0);
    // Takes out "bcd" and keeps "a" and "e" around the new text, so index 3 is the old "e" with
    // its kern of 2.
    text.replace({1, 3}, AttributedString("XY", {.kern = 5.0}));
    EXPECT_EQ(text.string(), "aXYe");
    EXPECT_EQ(text.attributesAt(1).kern, 5.0);
    EXPECT_EQ(text.attributesAt(3).kern, 2.0);
    // The range starts past the four units left, which gives empty text rather than a failure.
    EXPECT_EQ(text.substring({10, 4}).string(), "");
}

TEST(AttributedString, CustomKeysParagraphStylesAndAttachments) {
    AttributedString text("link here");
    text.setCustomAttribute({0, 4}, "LinkBackgroundFillColor", QVariant(QColor(Qt::yellow)));
    ParagraphStyle style;
    style.alignment = TextAlignment::Center;
    style.minimumLineHeight = 30;
    text.setParagraphStyle({0, text.length()}, style);
    EXPECT_EQ(text.attributesAt(2).custom.value("LinkBackgroundFillColor").value<QColor>(), QColor(Qt::yellow));
    EXPECT_TRUE(text.attributesAt(6).custom.isEmpty());
    EXPECT_EQ(text.attributesAt(6).paragraphStyle->minimumLineHeight, 30);

    const AttributedString picture = AttributedString::withAttachment({Image(QImage(4, 4, QImage::Format_RGB32)), Rect(0, -2, 8, 8)});
    EXPECT_EQ(picture.string(), QString(AttributedString::attachmentCharacter));
    ASSERT_TRUE(picture.attributesAt(0).attachment);
    EXPECT_EQ(picture.attributesAt(0).attachment->bounds, Rect(0, -2, 8, 8));
    int visited = 0;
    // The custom key split the text into two runs; the first visit makes the count 1, 1 < 1 is
    // false, and the walk stops before the second.
    text.enumerateRuns([&](TextRange, const TextAttributes&) { return ++visited < 1; });
    EXPECT_EQ(visited, 1);
}

TEST(AttributedString, HtmlKeepsTraitsColoursAndLinksButLoadsNothing) {
    const AttributedString text = AttributedString::fromHtmlUtf8(
        "<html><body><p>Hi <b>bold</b> <i>it</i> <span style=\"color:#ff0000\">red</span> "
        "<a href=\"https://example.invalid/x\">link</a><img src=\"file:///etc/passwd\"></p><p>Caf\xc3\xa9</p></body></html>",
        Font::systemFont(18));
    EXPECT_TRUE(text.string().startsWith("Hi bold it red link"));
    EXPECT_TRUE(text.string().endsWith(QString::fromUtf8("\nCaf\xc3\xa9")));
    auto at = [&](const char* word) { return text.attributesAt(text.string().indexOf(word)); };
    EXPECT_EQ(at("bold").font->weight(), FontWeight::Bold);
    EXPECT_EQ(at("bold").font->pointSize(), 18);
    EXPECT_TRUE(at("it").font->isItalic());
    EXPECT_EQ(at("Hi").font->weight(), FontWeight::Regular);
    EXPECT_EQ(at("red").foregroundColor, Color(1, 0, 0));
    EXPECT_EQ(at("link").link, "https://example.invalid/x");
    EXPECT_FALSE(at("Hi").link.has_value());
    EXPECT_FALSE(text.string().contains(QChar(0xFFFC)));  // the picture was refused
    EXPECT_TRUE(AttributedString::fromHtml("", Font()).isEmpty());
}

TEST(AttributedString, BaseFontGivesEveryRunItsSizeAndKeepsBoldAndItalic) {
    AttributedString text = AttributedString::fromHtml(
        "<html><p><span style=\"font-size:30pt\"><b>big</b></span> <i>slanted</i> plain</p></html>", Font::systemFont(12));
    text.append(QStringLiteral(" bare"));
    text.applyBaseFont(Font::systemFont(20));
    auto at = [&](const char* word) { return text.attributesAt(text.string().indexOf(word)); };
    // The 30 points of the markup give way to the base font's 20, while the bold weight stays.
    EXPECT_EQ(at("big").font, Font::systemFont(20, FontWeight::Bold));
    EXPECT_EQ(at("slanted").font, Font::systemFont(20).withItalic(true));
    EXPECT_EQ(at("plain").font, Font::systemFont(20));
    // Text appended without a font has none to replace, so it stays unset.
    EXPECT_FALSE(at("bare").font.has_value());
}

}  // namespace
}  // namespace ui
