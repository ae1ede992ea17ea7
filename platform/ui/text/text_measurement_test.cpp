/*
 * Holds text layouts to their promises: what is measured is what gets painted, and character
 * geometry agrees with the lines. A test builds a layout with the options from at(), then reads
 * its numbers directly or passes it to render(), which paints it on a blank picture that the pixel
 * helpers reduce to a box or a largest difference. Expected values come from font metrics, short
 * sums or a second layout of the same text, not from stored pictures. A layout carries state from
 * one draw to the next, so the tests on reuse draw one object several times and depend on the
 * order of those draws.
 */
#include "platform/ui/text/text_measurement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

namespace ui {
namespace {

// Has no line breaks of its own, so its line counts come from the width and the line limit alone.
const QString sentence = QStringLiteral("The quick brown fox jumps over the lazy dog while the band plays on");

// A width of 0 leaves the line unbounded, which the tests use to read a text's natural width.
// Without a mode, the paragraph style's line breaking applies.
TextLayoutOptions at(double width, int lines = 0, std::optional<LineBreakMode> mode = std::nullopt) {
    TextLayoutOptions options;
    options.width = width;
    options.numberOfLines = lines;
    options.lineBreakMode = mode;
    options.defaultFont = Font::systemFont(17);
    return options;
}

// Bounding box of painted pixels of a picture, in its pixels.
QRect inkBounds(const QImage& image) {
    // A null QRect is neutral in a union, so a picture without paint gives an empty rect. QRect's
    // right() and bottom() are the last painted column and row, not one past them.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Bounding box of the strongly reddish pixels (the emoji faces), in its pixels.
QRect colouredBounds(const QImage& image) {
    // Black letters have equal red and blue and never pass the test below, while a yellow such as
    // (255, 200, 50) does, since 255 > 50 + 60. The alpha limit drops faint edge pixels.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 200 && qRed(p) > qBlue(p) + 60) bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// The canvas and origin are in points: at scale 2 an origin of 3.25 lands on pixel 6.5. The
// picture is new on each call, so anything reused between two renders lives in the layout.
QImage render(const TextMeasurement& text, Size canvas, double scale, Point origin = {}) {
    QImage image(int(canvas.width * scale), int(canvas.height * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);  // a 96-dpi picture, unlike the layout device
    QPainter painter(&image);
    painter.scale(scale, scale);
    text.draw(painter, origin);
    return image;
}

TEST(TextMeasurement, OneLineIsItsAdvanceByTheLineHeight) {
    const Font font = Font::systemFont(17);
    const TextMeasurement text(AttributedString("Hello"), at(0));
    EXPECT_EQ(text.lineCount(), 1);
    // The expected advance is taken on the layout's own device, because metrics for another
    // resolution could differ by more than the tolerance.
    EXPECT_NEAR(text.size().width, QFontMetricsF(font.qFont(), textLayoutDevice()).horizontalAdvance("Hello"), 0.01);
    EXPECT_NEAR(text.size().height, font.lineHeight(), 1e-6);
    EXPECT_NEAR(text.firstBaseline(), font.ascender(), 1e-6);
    EXPECT_EQ(boundingSize(AttributedString("Hello"), at(0)).width, std::ceil(text.size().width));
}

TEST(TextMeasurement, DrawingStaysInsideWhatWasMeasured) {
    for (double scale : {1.0, 3.0}) {
        const TextMeasurement text(AttributedString(sentence), at(150));
        // With a single line the height check would say nothing about how lines stack.
        ASSERT_GT(text.lineCount(), 2);
        const QImage image = render(text, {200, 200}, scale, {10, 20});
        const QRect ink = inkBounds(image);
        const QRectF measured(10 * scale, 20 * scale, text.size().width * scale, text.size().height * scale);
        // The pixel of slack left and right allows for smoothed glyph edges; top and bottom get
        // none, so ink may not leave the measured height.
        EXPECT_GE(ink.left(), measured.left() - 1) << scale;
        EXPECT_LE(ink.right(), measured.right() + 1) << scale;
        EXPECT_GE(ink.top(), measured.top()) << scale;
        EXPECT_LE(ink.bottom(), measured.bottom()) << scale;
        // And it fills it: the widest line's ink reaches within a point of the measured width.
        EXPECT_GT(ink.right(), measured.right() - 1.5 * scale) << scale;
    }
}

// Expected counts hold for the system font at 17 points and change with its metrics.
struct WrapCase {
    double width;
    int lines;
    int expectedLines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, CountsLinesAndKeepsThemInsideTheWidth) {
    const TextMeasurement text(AttributedString(sentence), at(GetParam().width, GetParam().lines));
    EXPECT_EQ(text.lineCount(), GetParam().expectedLines);
    for (const auto& line : text.lines()) EXPECT_LE(line.rect.width(), GetParam().width + 1e-6);
    EXPECT_NEAR(text.size().height, text.lineCount() * Font::systemFont(17).lineHeight(), 1e-6);
    // Also holds for the case of 120 points and 2 lines, where the text needs 6: lines dropped by
    // the limit do not count as truncation unless a truncating mode is in force.
    EXPECT_FALSE(text.isTruncated());
}

INSTANTIATE_TEST_SUITE_P(Widths, Wrapping,
                         ::testing::Values(WrapCase{2000, 0, 1}, WrapCase{300, 0, 2}, WrapCase{120, 0, 6},
                                           WrapCase{120, 2, 2}));

TEST(TextMeasurement, TruncationEndsTheLastLineWithTheToken) {
    const TextMeasurement tail(AttributedString(sentence), at(120, 2, LineBreakMode::ByTruncatingTail));
    ASSERT_EQ(tail.lineCount(), 2);
    EXPECT_TRUE(tail.isTruncated());
    // The truncated line stands for all the remaining text, so its range runs to the end of the
    // source although fewer characters are shown.
    EXPECT_EQ(tail.lines()[1].range.end(), sentence.size());
    EXPECT_LE(tail.size().width, 120);

    const TextMeasurement head(AttributedString(sentence), at(120, 1, LineBreakMode::ByTruncatingHead));
    ASSERT_EQ(head.lineCount(), 1);
    EXPECT_TRUE(head.isTruncated());
    EXPECT_LE(head.size().width, 120);
    // The lower bound makes sure the line is filled with as much text as fits, not cut down to
    // little more than the token.
    EXPECT_GT(head.size().width, 100);

    // A token wider than the room still gives one line, never a crash.
    TextLayoutOptions tiny = at(5, 1, LineBreakMode::ByTruncatingMiddle);
    tiny.truncationToken = AttributedString(" more");
    EXPECT_EQ(TextMeasurement(AttributedString(sentence), tiny).lineCount(), 1);

    // A truncating mode alone must not set the flag when the text fits.
    const TextMeasurement fits(AttributedString("Short"), at(120, 1, LineBreakMode::ByTruncatingTail));
    EXPECT_FALSE(fits.isTruncated());
}

TEST(TextMeasurement, ParagraphStyleSetsLineHeightsAndSpacing) {
    const Font font = Font::systemFont(17);
    ParagraphStyle style;
    style.minimumLineHeight = 40;
    style.maximumLineHeight = 40;
    style.lineSpacing = 5;
    const TextMeasurement text(AttributedString("one\ntwo\nthree", {.paragraphStyle = style}), at(300));
    ASSERT_EQ(text.lineCount(), 3);
    // Spacing goes between lines and not after the last: 3 * 40 + 2 * 5 = 130, and the second line
    // starts at 40 + 5 = 45.
    EXPECT_NEAR(text.size().height, 3 * 40 + 2 * 5, 1e-6);
    EXPECT_NEAR(text.lines()[1].rect.y(), 45, 1e-6);
    // The descender is negative, so the baseline sits above the line's bottom by the font's
    // descent and leading, and the extra height of a 40 point line goes above the text.
    EXPECT_NEAR(text.lines()[0].baseline, 40 + font.descender() - font.leading(), 1e-6);

    // Resetting the style drops the fixed heights and spacing, leaving alignment as the one thing
    // under test.
    style = {};
    style.alignment = TextAlignment::Center;
    const TextMeasurement centred(AttributedString("middle", {.paragraphStyle = style}), at(300));
    // The line's rect hugs its text instead of spanning the width: a 50 point line would start at
    // (300 - 50) / 2 = 125.
    EXPECT_NEAR(centred.lines()[0].rect.x(), (300 - centred.lines()[0].rect.width()) / 2, 1e-6);
}

TEST(TextMeasurement, KernAndMonospacedDigitsChangeAdvances) {
    const double plain = TextMeasurement(AttributedString("abcd"), at(0)).size().width;
    const double kerned = TextMeasurement(AttributedString("abcd", {.kern = 2.0}), at(0)).size().width;
    // Kerning is added after every character, the last included: 4 * 2 = 8, not 3 * 2.
    EXPECT_NEAR(kerned - plain, 8, 0.01);

    auto width = [](const QString& digits, const Font& font) {
        return TextMeasurement(AttributedString(digits, {.font = font}), at(0)).size().width;
    };
    const Font proportional = Font::systemFont(20), tabular = Font::monospacedDigitSystemFont(20);
    // Shows that the proportional font's digits really differ in width; otherwise the tabular
    // checks below would prove nothing.
    EXPECT_GT(std::abs(width("111", proportional) - width("000", proportional)), 1);
    // Advances are kept in 1/64 points.
    EXPECT_NEAR(width("111", tabular), width("000", tabular), 0.02);
    EXPECT_NEAR(width("1259", tabular), width("1000", tabular), 0.02);
}

TEST(TextMeasurement, AttachmentsTakeTheirBoundsAndAreDrawn) {
    QImage green(20, 20, QImage::Format_ARGB32_Premultiplied);
    green.fill(qRgb(0, 255, 0));
    AttributedString text("a");
    text.append(AttributedString::withAttachment({Image(green), Rect(0, -5, 20, 30)}));
    text.append("b");
    const Font font = Font::systemFont(17);
    const TextMeasurement laid(text, at(0));
    const double letters = TextMeasurement(AttributedString("ab"), at(0)).size().width;
    EXPECT_NEAR(laid.size().width, letters + 20, 0.01);
    EXPECT_NEAR(laid.firstBaseline(), 25, 1e-6);  // 30 high, 5 of it below the baseline
    // The part below the baseline is the deeper of the attachment's 5 points and the font's
    // descent, with the leading added once.
    EXPECT_NEAR(laid.size().height, 25 + std::max(5.0, -font.descender()) + font.leading(), 1e-6);
    const QImage image = render(laid, {80, 60}, 2);
    const double x = QFontMetricsF(font.qFont(), textLayoutDevice()).horizontalAdvance("a");
    // The probes at 25 and 2 points down are further apart than the picture's own 20 points, so
    // both are green only if it is stretched to its 30 point bounds.
    EXPECT_EQ(image.pixel(int((x + 10) * 2), int(25 * 2)), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(int((x + 10) * 2), int(2 * 2)), qRgb(0, 255, 0));
}

TEST(TextMeasurement, EmojiDrawInColour) {
    const TextMeasurement laid(AttributedString(QString::fromUtf8("\xF0\x9F\x98\x80")), at(0));
    EXPECT_GT(laid.size().width, 10);
    EXPECT_FALSE(colouredBounds(render(laid, {40, 40}, 2)).isEmpty());
}

TextLayoutOptions keepingEmojiAdvances(double width) {
    TextLayoutOptions options = at(width);
    options.keepsEmojiAdvances = true;
    return options;
}

TEST(TextMeasurement, KeptEmojiAdvancesLayOutAsTheFontEngineDoesTable) {
    struct Case {
        const char* name;
        QString text;
        double width;
    };
    // The sequences matter because several code points form one emoji there, so adding up an
    // advance for each code point would come out too wide. The last case checks that the option
    // leaves plain text alone.
    const Case cases[] = {
        {"one emoji", QString::fromUcs4(U"\U0001F602"), 0},
        {"emoji among words", QString::fromUcs4(U"ok \U0001F602 see you \U0001F44D"), 0},
        {"skin tone", QString::fromUcs4(U"\U0001F44D\U0001F3FD"), 0},
        {"family sequence", QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467"), 0},
        {"flag", QString::fromUcs4(U"\U0001F1F5\U0001F1F9 Lisbon"), 0},
        {"wrapping between emoji", QString::fromUcs4(U"\U0001F602\U0001F602\U0001F602\U0001F602\U0001F602\U0001F602\U0001F602\U0001F602"), 80},
        {"wrapping words", QString::fromUcs4(U"I was thinking \U0001F914 we could try the new place \U0001F37D by the river"), 150},
        {"no emoji", sentence, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextMeasurement native(AttributedString(c.text), at(c.width));
        const TextMeasurement kept(AttributedString(c.text), keepingEmojiAdvances(c.width));
        EXPECT_NEAR(kept.size().width, native.size().width, 1e-6);
        EXPECT_NEAR(kept.size().height, native.size().height, 1e-6);
        // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(kept.lines().size(), native.lines().size());
        for (std::size_t i = 0; i < kept.lines().size(); ++i) {
            EXPECT_EQ(kept.lines()[i].range, native.lines()[i].range) << i;
            EXPECT_NEAR(kept.lines()[i].baseline, native.lines()[i].baseline, 1e-6) << i;
        }
    }
}

TEST(TextMeasurement, KeptEmojiAdvancesDrawTheEmojiWhereTheFontEngineDoes) {
    const QString text = QString::fromUcs4(U"ok \U0001F600 go");
    const QImage native = render(TextMeasurement(AttributedString(text), at(0)), {120, 40}, 2);
    const QImage kept = render(TextMeasurement(AttributedString(text), keepingEmojiAdvances(0)), {120, 40}, 2);
    // Without this, two pictures that both lack the emoji would compare as equal.
    ASSERT_FALSE(colouredBounds(native).isEmpty());
    EXPECT_EQ(colouredBounds(kept), colouredBounds(native));
    EXPECT_EQ(inkBounds(kept), inkBounds(native)) << "the letters stand where they stood, and nothing else shows";
}

TEST(TextMeasurement, CharacterGeometryMatchesTheLines) {
    const TextMeasurement text(AttributedString(sentence), at(150));
    ASSERT_GT(text.lineCount(), 2);
    const TextLine& second = text.lines()[1];
    // Every character of the second line maps back to itself through its box centre.
    for (qsizetype i = second.range.location; i < second.range.end() - 1; ++i) {
        const Rect box = text.characterRect(i);
        ASSERT_GT(box.width(), 0) << i;
        EXPECT_EQ(box.y(), second.rect.y());
        EXPECT_EQ(text.characterIndexAt(box.center()), i) << i;
    }
    // An index at a wrap gets its caret at the start of the new line, not at the end of the line
    // before.
    const Rect caret = text.caretRect(second.range.location);
    EXPECT_EQ(caret, Rect(second.rect.x(), second.rect.y(), 2, second.rect.height()));
    const Rect end = text.caretRect(sentence.size());
    EXPECT_EQ(end.y(), text.lines().back().rect.y());
    EXPECT_NEAR(end.x(), text.lines().back().rect.maxX(), 1e-6);
    EXPECT_FALSE(text.characterIndexAt({-5, 2}).has_value());
    EXPECT_FALSE(text.characterIndexAt({5, 1000}).has_value());
    // An index past the end is answered with an empty rect rather than moved to the last
    // character.
    EXPECT_EQ(text.characterRect(sentence.size() + 3), Rect());
}

// The largest difference of any channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

TEST(TextMeasurement, DrawnAgainAtOnePlacementItCopiesItsFirstPixels) {
    const TextMeasurement text(AttributedString(sentence), at(200, 2));
    const Size canvas{220, 60};
    const QImage direct = render(text, canvas, 2, {3.25, 4.5});
    ASSERT_FALSE(inkBounds(direct).isEmpty());
    // A first draw paints directly, so text drawn once never pays for a raster.
    EXPECT_EQ(text.rasterizationCount(), 0);
    // The second draw keeps the pixels, the third copies them: both look like the first.
    for (int draw = 0; draw < 2; ++draw) EXPECT_LE(largestDifference(render(text, canvas, 2, {3.25, 4.5}), direct), 2);
    EXPECT_EQ(text.rasterizationCount(), 1);
    // Half a point at scale 2 is a whole pixel: the same pixels, one further.
    EXPECT_EQ(inkBounds(render(text, canvas, 2, {3.75, 4.5})), inkBounds(direct).translated(1, 0));
    EXPECT_EQ(text.rasterizationCount(), 1);
    // Another scale is another raster.
    for (int draw = 0; draw < 2; ++draw) render(text, canvas, 3, {3.25, 4.5});
    // The first draw at scale 3 paints directly again and the second one rasterises, taking the
    // count from 1 to 2.
    EXPECT_EQ(text.rasterizationCount(), 2);
}

// Drawn at one placement, the first drawing (painted) and the later ones (copied from the kept raster)
// give the same pixels, also where the placement's sub-pixel phase falls between the kept steps.
TEST(TextMeasurement, EveryDrawingAtOnePlacementGivesTheFirstDrawingsPixels) {
    struct Case {
        double scale;
        Point origin;
    };
    // With steps of 1/64 pixel, 7 + 0.01 / 3 at scale 3 is pixel 21.01, and 0.01 * 64 = 0.64
    // rounds to step 1. The second origin rounds up to a full pixel, so the step must wrap to 0
    // and carry into the whole part. The third has a negative whole part.
    const Case cases[] = {
        {3, {4, 7 + 0.01 / 3}},   // a hundredth of a pixel below a whole pixel
        {3, {4 - 1e-12, 7}},      // just short of a whole pixel
        {3, {2.1234, -0.4321}},   // between steps, above the canvas's top
        {2, {3.25, 4.5}},         // on whole steps
        {1, {0.3, 0.7}},
    };
    for (const auto& [scale, origin] : cases) {
        // A new layout for each case starts the count at 0, so exactly 1 is expected after three
        // draws.
        const TextMeasurement text(AttributedString(QStringLiteral("e s Quick")), at(120, 1));
        const QImage first = render(text, {130, 40}, scale, origin);
        const QImage kept = render(text, {130, 40}, scale, origin), copied = render(text, {130, 40}, scale, origin);
        ASSERT_EQ(text.rasterizationCount(), 1) << scale << " " << origin.x << "," << origin.y;
        // No tolerance here: the first drawing must already use the rounded position, or the
        // raster made by the second would differ from it.
        EXPECT_EQ(largestDifference(kept, first), 0) << scale << " " << origin.x << "," << origin.y;
        EXPECT_EQ(largestDifference(copied, first), 0) << scale << " " << origin.x << "," << origin.y;
    }
}

TEST(TextMeasurement, TurnedPaintersDrawTheTextItself) {
    const TextMeasurement text(AttributedString(sentence), at(200, 2));
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    // Three draws would be enough to make and copy a raster if a rotated painter qualified for
    // one. Clearing the picture each time means the ink found afterwards is the third draw's.
    for (int draw = 0; draw < 3; ++draw) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(150, 20);
        painter.rotate(30);
        text.draw(painter, {0, 0});
    }
    EXPECT_FALSE(inkBounds(image).isEmpty());
    EXPECT_EQ(text.rasterizationCount(), 0);
}

TEST(TextMeasurement, EmptyTextHasNoLines) {
    const TextMeasurement empty(AttributedString(), at(100));
    EXPECT_EQ(empty.lineCount(), 0);
    EXPECT_EQ(empty.size(), (Size{0, 0}));
    // The baseline must come back as 0 without reading a last line that does not exist.
    EXPECT_EQ(empty.lastBaseline(), 0);
}

}  // namespace
}  // namespace ui
