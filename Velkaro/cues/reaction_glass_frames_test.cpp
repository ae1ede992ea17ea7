/*
 * Checks the matte on small hand-made pictures, then the cache on synthetic frames fed through
 * ReactionFrames::preload. The matte tests call extractFrame directly and compare alpha,
 * premultiplied channels and the crop rectangle. The fixture clears both static caches before and
 * after its tests, because state would otherwise pass from one to the next. Its tests count
 * calibration calls to tell which frames were built, and compare pixels to tell which set was
 * returned.
 */
#include "Velkaro/cues/reaction_glass_frames.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Opaque by default, with single pixels replaced by position. The scale of 3 differs from the
// default of 1, so a matte that dropped it would be noticed.
ui::Image flat(int width, int height, QColor background, std::initializer_list<std::tuple<int, int, QColor>> pixels = {}) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(background);
    for (const auto& [x, y, colour] : pixels) picture.setPixelColor(x, y, colour);
    return ui::Image(picture, 3);
}

// The expected channels in the cases are premultiplied, so the picture is read in a premultiplied
// format. A plain one would give the colour before multiplication by alpha.
QRgb premultipliedAt(const ReactionGlassFrames::Frame& frame, int x, int y) {
    return frame.image->pixels().convertToFormat(QImage::Format_RGBA8888_Premultiplied).pixel(x, y);
}

TEST(ReactionGlassFramesTest, TheMatteTakesTheLargestDepartureFromTheBackgroundAndPremultipliesWhatIsLeft) {
    struct Case {
        const char* name;
        int background[3];
        QColor pixel;
        int alpha;  // 0..255 byte, -1: nothing visible
        int red, green, blue;
    };
    // The expected numbers follow from the largest departure. Red 155 on white departs by 100 of
    // 255, so alpha is 100, red falls to 0 and the untouched channels keep 100. On the dark bar,
    // white uses the whole room above and red 0 the whole room below, so both are opaque. Red 253
    // on white departs by 2/255, which is less than 1/107.
    const Case cases[] = {
        {"pure background", {41, 38, 43}, QColor(41, 38, 43), -1, 0, 0, 0},
        {"one channel lighter than mid grey", {128, 128, 128}, QColor(128, 200, 128), 145, 73, 145, 73},
        {"darker than white", {255, 255, 255}, QColor(155, 255, 255), 100, 0, 100, 100},
        {"lighter than the dark bar", {41, 38, 43}, QColor(255, 255, 255), 255, 255, 255, 255},
        {"darker than the dark bar", {41, 38, 43}, QColor(0, 38, 43), 255, 0, 38, 43},
        {"faint noise under 1/107", {255, 255, 255}, QColor(253, 255, 255), -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frame = ReactionGlassFrames::extractFrame(flat(5, 4, QColor(c.background[0], c.background[1], c.background[2]), {{2, 1, c.pixel}}),
                                                             c.background[0], c.background[1], c.background[2]);
        if (c.alpha < 0) {
            EXPECT_FALSE(frame.image);
            EXPECT_EQ(frame.rect, ui::Rect());
            continue;
        }
        ASSERT_TRUE(frame.image);
        // The single altered pixel sits at (2, 1), so the crop is one pixel in size and its
        // rectangle carries that position.
        EXPECT_EQ(frame.rect, ui::Rect(2, 1, 1, 1));
        EXPECT_DOUBLE_EQ(frame.image->scale(), 3);
        const QRgb p = premultipliedAt(frame, 0, 0);
        // One level of tolerance leaves room for rounding.
        EXPECT_NEAR(qAlpha(p), c.alpha, 1);
        EXPECT_NEAR(qRed(p), c.red, 1);
        EXPECT_NEAR(qGreen(p), c.green, 1);
        EXPECT_NEAR(qBlue(p), c.blue, 1);
    }
}

TEST(ReactionGlassFramesTest, TheCropSpansFromTheFirstToTheLastVisiblePixelAndFaintOnesDoNotWidenIt) {
    const QColor bar(41, 38, 43);
    // White at (3, 2) and black at (7, 6) span 7 - 3 + 1 = 5 columns and 5 rows. The two corner
    // pixels differ from the bar by one level, 1/214 and 1/217, both under the floor; if they
    // counted, the crop would be the full 12 by 9.
    const auto frame = ReactionGlassFrames::extractFrame(
        flat(12, 9, bar, {{3, 2, Qt::white}, {7, 6, Qt::black}, {0, 0, QColor(42, 38, 43)}, {11, 8, QColor(41, 39, 43)}}), 41, 38, 43);
    ASSERT_TRUE(frame.image);
    EXPECT_EQ(frame.rect, ui::Rect(3, 2, 5, 5));
    EXPECT_EQ(frame.image->pixels().size(), QSize(5, 5));
    EXPECT_EQ(qAlpha(premultipliedAt(frame, 0, 0)), 255);
    // Crop position (2, 2) is source position (5, 4), plain bar colour between the two visible
    // pixels.
    EXPECT_EQ(qAlpha(premultipliedAt(frame, 2, 2)), 0);
    EXPECT_FALSE(ReactionGlassFrames::extractFrame(ui::Image(), 41, 38, 43).image);
}

TEST(ReactionGlassFramesTest, KeysAndReactionTypesAreWrittenAsTheCacheAndTheTableExpect) {
    EXPECT_EQ(ReactionGlassFrames::cacheKey(true, false, ui::Color(1, 0.5, 0.1, 1)), "true false 1 0.5 0.1 1");
    EXPECT_EQ(ReactionGlassFrames::cacheKey(false, true, ui::Color(0.3, 0, 1, 0.25)), "false true 0.3 0 1 0.25");
    for (const char* type : {"heart", "Heart", "to_heart", "heart_Left", "TO_HEART_LEFT"}) EXPECT_EQ(ReactionGlassFrames::reactionKey(type), "heart") << type;
    // Nothing remains once the suffix is gone, and the empty key is a valid result.
    EXPECT_EQ(ReactionGlassFrames::reactionKey("_left"), "");
}

// Two frames per sequence: a square of the sequence's own colour over the colour it is drawn on.
class ReactionGlassFramesPrepareTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReactionGlassFrames::clear();
        ReactionFrames::clear();
        ReactionFrames::preload(true, [this](const QString& name) -> std::optional<ui::Image> {
            ++looked;
            const auto number = QRegularExpression(QStringLiteral("_(\\d+)$")).match(name);
            // Numbers 0 and 1 exist for a sequence and the lookup fails from 2 on. Names with
            // "question" have no picture at all, which gives the tests a type without frames.
            if (!number.hasMatch() || number.captured(1).toInt() >= 2 || name.contains(QStringLiteral("question"))) return std::nullopt;
            // The fill has to equal the colour prepare later takes out. If it did not, the whole
            // 30 by 20 picture would count as visible and the crops would be wrong.
            const bool white = !name.contains(QStringLiteral("dark")) && name.contains(QStringLiteral("tail"));
            QImage picture(30, 20, QImage::Format_ARGB32);
            picture.fill(white ? QColor(255, 255, 255) : QColor(41, 38, 43));
            // Frame 0 gets a 4 pixel square and frame 1 a 5 pixel one, so a swapped order shows in
            // the rectangles.
            const int size = 4 + number.captured(1).toInt();
            // The colour comes from the name's hash, made opaque, so that sequences can be told
            // apart by their pixels.
            for (int y = 5; y < 5 + size; ++y)
                for (int x = 10; x < 10 + size; ++x) picture.setPixel(x, y, qHash(name) | 0xFF000000u);
            return ui::Image(picture, 3);
        });
    }
    void TearDown() override {
        ReactionGlassFrames::clear();
        ReactionFrames::clear();
    }
    int looked = 0;
};

TEST_F(ReactionGlassFramesPrepareTest, EachSetKeepsItsSourceOrderAndOffsetAndUnknownTypesFallBackToTheHeart) {
    int calibrations = 0;
    ReactionGlassFrames::prepare("false false 1 1 1 1", {"heart", "haha", "question"}, false, [&calibrations](const ui::Image& image) {
        ++calibrations;
        return std::optional(image);
    });
    const auto bar = ReactionGlassFrames::showBarFrames();
    ASSERT_EQ(bar.size(), ReactionFrames::menuBeginFrames(true).size());
    ASSERT_EQ(bar.size(), 2u);
    // The square starts at (10, 5) and the bar set adds an offset of (1, 1).
    EXPECT_EQ(bar[0].rect, ui::Rect(11, 6, 4, 4));
    EXPECT_EQ(bar[1].rect, ui::Rect(11, 6, 5, 5));
    const auto tail = ReactionGlassFrames::showBubbleFrames();
    ASSERT_EQ(tail.size(), 2u);
    // The bubble set has no offset, so the square's own position comes back.
    EXPECT_EQ(tail[1].rect, ui::Rect(10, 5, 5, 5));
    EXPECT_EQ(ReactionGlassFrames::reactionBubbleFrames().size(), ReactionFrames::menuTailEndFrames(false).size());
    // Mixed case and both affixes, while the type was prepared as "haha"; the lookup has to
    // normalise it.
    const auto haha = ReactionGlassFrames::reactionFrames(QStringLiteral("To_Haha_left"));
    const auto heart = ReactionGlassFrames::reactionFrames(QStringLiteral("heart"));
    ASSERT_EQ(haha.size(), 2u);
    EXPECT_NE(haha[0].image->pixels(), heart[0].image->pixels());
    // "question" was prepared but has no frames, so its empty entry must not hide the heart.
    EXPECT_EQ(ReactionGlassFrames::reactionFrames(QStringLiteral("question"))[0].image->pixels(), heart[0].image->pixels());
    EXPECT_EQ(ReactionGlassFrames::reactionFrames(std::nullopt)[0].image->pixels(), heart[0].image->pixels());
    EXPECT_GT(calibrations, 0);
    EXPECT_GT(ReactionGlassFrames::heldBytes(), 0);
}

TEST_F(ReactionGlassFramesPrepareTest, TheSameKeyBuildsOnlyNewTypesAndAnotherKeyRebuildsEverySet) {
    int calibrations = 0;
    const auto counting = [&calibrations](const ui::Image& image) {
        ++calibrations;
        return std::optional(image);
    };
    ReactionGlassFrames::prepare("true false 1 1 1 1", {"heart"}, true, counting);
    const int first = calibrations;
    ReactionGlassFrames::prepare("true false 1 1 1 1", {"heart"}, true, counting);
    // The sets are filled and the heart is held, so the repeated call builds nothing.
    EXPECT_EQ(calibrations, first);
    ReactionGlassFrames::prepare("true false 1 1 1 1", {"heart", "haha"}, true, counting);
    // Just the two frames of the new type are added.
    EXPECT_EQ(calibrations, first + 2);
    ReactionGlassFrames::prepare("true true 1 1 1 1", {"heart"}, true, counting);
    // Another key with the types of the first call repeats that call's full amount of work.
    EXPECT_EQ(calibrations, first + 2 + first);
    // The new key dropped "haha" and this call did not ask for it, so the lookup answers with the
    // heart.
    EXPECT_TRUE(ReactionGlassFrames::reactionFrames(QStringLiteral("haha"))[0].image->pixels() ==
                ReactionGlassFrames::reactionFrames(QStringLiteral("heart"))[0].image->pixels());
}

}  // namespace
}  // namespace velkaro
