/*
 * Checks the size, vertical position and paragraph style of appended pictures, on bare attributed
 * strings and through a label. Pictures are plain filled bitmaps, and the expected offsets are
 * worked out from the same text measurement the code uses, so they don't depend on the fonts
 * installed.
 */
#include "Velkaro/uikit/image_attachment_string.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/text/text_measurement.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::AttributedString;
using ui::Image;
using ui::Rect;

Image blank(double width, double height) {
    QImage pixels(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::red);
    return Image(pixels);
}

// Reads the last character, where the append puts the picture, so the text must not be empty. The
// bounds of -1 stand for no attachment and match no expected size.
Rect attachedBounds(const AttributedString& text) {
    const auto attachment = text.attributesAt(text.length() - 1).attachment;
    return attachment ? attachment->bounds : Rect{-1, -1, -1, -1};
}

TEST(ImageAttachmentStringTest, BringsTheLongerSideDownTo200) {
    struct Case {
        double width, height, expectedWidth, expectedHeight;
    };
    // Covers a wide, a tall and a square picture that shrink and one already small enough.
    // Centring is skipped, so y must be 0.
    for (const Case c : {Case{400, 100, 200, 50}, Case{100, 400, 50, 200}, Case{300, 300, 200, 200}, Case{150, 80, 150, 80}}) {
        AttributedString text;
        makeImageAttachmentString(text, blank(c.width, c.height), true);
        const Rect bounds = attachedBounds(text);
        EXPECT_EQ(bounds.width(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(bounds.height(), c.expectedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(bounds.y(), 0);
    }
}

TEST(ImageAttachmentStringTest, CentresAgainstTheWholeTextSoFarLoweredByAPoint) {
    AttributedString empty;
    makeImageAttachmentString(empty, blank(40, 30));
    // Empty text has height 0, which leaves -15 - 1 = -16.
    EXPECT_EQ(attachedBounds(empty).y(), -30.0 / 2 - 1);

    AttributedString lines(QStringLiteral("one\ntwo\nthree"));
    // Measured before the append, since the picture would change the height; the width is the one
    // the code measures with.
    const double height = ui::boundingSize(lines, {.width = 1000}).height;
    ASSERT_GT(height, 0);
    AttributedString& same = makeImageAttachmentString(lines, blank(40, 30));
    // Compares addresses: the returned reference must be the receiver itself, not an equal copy.
    EXPECT_EQ(&same, &lines);
    EXPECT_DOUBLE_EQ(attachedBounds(lines).y(), (height - 30) / 2 - 1);
    EXPECT_EQ(lines.string(), QStringLiteral("one\ntwo\nthree") + AttributedString::attachmentCharacter);
    const auto style = lines.attributesAt(lines.length() - 1).paragraphStyle;
    ASSERT_TRUE(style);
    EXPECT_EQ(style->alignment, ui::TextAlignment::Center);
    // The centring must not spread to the text that was already there.
    EXPECT_FALSE(lines.attributesAt(0).paragraphStyle);
}

TEST(ImageAttachmentStringTest, NoPictureLeavesTheTextAsItWas) {
    AttributedString text(QStringLiteral("caller"));
    // A copy taken beforehand, because the call works on the receiver in place.
    const AttributedString before = text;
    EXPECT_EQ(&makeImageAttachmentString(text, Image()), &text);
    EXPECT_EQ(text, before);
}

TEST(ImageAttachmentStringTest, ALabelGetsThePictureAfterItsTextInItsFontAndAnEmptyOneNothing) {
    const ui::Font font = ui::Font::systemFont(18, ui::FontWeight::Semibold);
    const auto named = ui::make<ui::Label>();
    named->setFont(font);
    named->setText(QStringLiteral("Anna "));
    appendImage(*named, blank(10, 12));
    const AttributedString& text = named->attributedText();
    EXPECT_EQ(text.string(), QStringLiteral("Anna ") + AttributedString::attachmentCharacter);
    EXPECT_EQ(text.attributesAt(0).font, font);
    // The height has to be measured in the label's font; the default font could give another
    // offset.
    const double height = ui::boundingSize(AttributedString(QStringLiteral("Anna "), {.font = font}), {.width = 1000}).height;
    EXPECT_DOUBLE_EQ(attachedBounds(text).y(), (height - 12) / 2 - 1);

    const auto empty = ui::make<ui::Label>();
    appendImage(*empty, blank(10, 12));
    EXPECT_TRUE(empty->attributedText().isEmpty());
}

}  // namespace
}  // namespace velkaro
