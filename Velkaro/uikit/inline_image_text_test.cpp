/*
 * Reads back the label's attributed text to check how a clock string is split into pictures, hair
 * spaces and plain text. digitPicture stands for the asset lookup and names each picture after the
 * request, so the tests can tell which name was asked for. Positions in the result are counted in
 * characters, an attachment taking one.
 */
#include "Velkaro/uikit/inline_image_text.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr QChar attachment = ui::AttributedString::attachmentCharacter;

// Digit pictures twice as tall as wide; none for "7".
ui::Image digitPicture(const QString& name) {
    if (name.endsWith(u'7')) return {};
    return ui::Image::drawn({10, 20}, 1, false, [](QPainter&) {}).withAssetName(name);
}

TEST(InlineImageTextTest, DigitsAndColonsBecomePicturesEachFollowedByAKernedHairSpace) {
    const auto made = ui::make<ui::Label>();
    ui::Label& label = *made;
    label.setFont(ui::Font::systemFont(40));
    setTextWithInlineImages(label, "9:41", {.prefix = "lock_time_digit_", .spacing = 2}, digitPicture);
    const ui::AttributedString& text = label.attributedText();
    // Four characters, each a picture and a hair space, make 8; pictures sit at even positions and
    // spaces at odd ones.
    ASSERT_EQ(text.length(), 8);
    const double capHeight = label.font().capHeight();
    const QString names[] = {"lock_time_digit_9", "lock_time_digit_:", "lock_time_digit_4", "lock_time_digit_1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text.string()[2 * i], attachment);
        const auto picture = text.attributesAt(2 * i).attachment;
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->image.assetName(), names[i]);
        // With the default factors a picture is exactly as tall as the cap height, so its width is
        // half of that and nothing is left over to shift it vertically.
        EXPECT_NEAR(picture->bounds.height(), capHeight, 1e-9);
        EXPECT_NEAR(picture->bounds.width(), capHeight / 2, 1e-9);
        EXPECT_NEAR(picture->bounds.y(), 0, 1e-9);
        EXPECT_EQ(text.string()[2 * i + 1], QChar(0x200A));
        EXPECT_EQ(text.attributesAt(2 * i + 1).kern, 2);
    }
}

TEST(InlineImageTextTest, OtherCharactersStayTextAndAMissingPictureIsDropped) {
    const auto made = ui::make<ui::Label>();
    ui::Label& label = *made;
    label.setFont(ui::Font::systemFont(30));
    setTextWithInlineImages(label, "AM 7:05", {.prefix = "d_", .heightFactor = 0.5, .colonScale = 0.5}, digitPicture);
    const ui::AttributedString& text = label.attributedText();
    // "7" has no picture and vanishes, leaving three text characters and the pictures for ":", "0"
    // and "5". Spacing is 0 here, so no hair spaces come between.
    EXPECT_EQ(text.string(), QStringLiteral("AM ") + attachment + attachment + attachment);
    EXPECT_EQ(text.attributesAt(0).font, label.font());
    const double capHeight = label.font().capHeight();
    // Both factors apply: 0.5 × 0.5 is a quarter of the cap height, while the digits keep half.
    EXPECT_NEAR(text.attributesAt(3).attachment->bounds.height(), capHeight * 0.25, 1e-9);  // the colon
    EXPECT_NEAR(text.attributesAt(4).attachment->bounds.height(), capHeight * 0.5, 1e-9);
    EXPECT_GE(text.attributesAt(0).paragraphStyle->minimumLineHeight, label.font().lineHeight());
}

// A time of ten thousand digits is cut before its pictures are laid out, with one line saying so.
TEST(InlineImageTextTest, AClockTextPastWhatAnyScreenShowsIsCutAndSaidOnce) {
    const auto made = ui::make<ui::Label>();
    ui::Label& label = *made;
    label.setFont(ui::Font::systemFont(40));
    ::testing::internal::CaptureStderr();
    // Two runs with the same text, since the message must come out the first time and not the
    // second.
    for (int run = 0; run < 2; ++run) setTextWithInlineImages(label, QString(10000, u'8'), {.prefix = "d"}, digitPicture);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(label.attributedText().string(), QString(maximumInlineImageTextLength, attachment));
    const std::string said = "the clock shows the first 64 of the time's 10000 characters";
    ASSERT_NE(lines.find(said), std::string::npos) << lines;
    // Searching again from just past the first match must find nothing.
    EXPECT_EQ(lines.find(said, lines.find(said) + 1), std::string::npos) << lines;

    // Cut before half a pair is kept.
    QString emoji = QString(maximumInlineImageTextLength - 1, u'x') + QString::fromUtf8("\U0001F600") + "x";
    // 63 letters, an emoji of two units and a letter make 66 units. The cut at 64 falls inside the
    // emoji, whose first half goes too, leaving 63.
    setTextWithInlineImages(label, emoji, {.prefix = "d"}, digitPicture);
    EXPECT_EQ(label.attributedText().string(), QString(maximumInlineImageTextLength - 1, u'x'));
}

}  // namespace
}  // namespace velkaro
