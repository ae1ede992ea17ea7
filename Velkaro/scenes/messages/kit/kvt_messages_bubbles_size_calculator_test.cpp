/*
 * Checks the sizes given to message bubbles, both straight from cellSizeForString and through a
 * Stage, whose layout has a calculator of its own. The direct tests compare with a plain
 * TextMeasurement or a newly made text view, so they do not depend on exact font metrics. The
 * Stage tests set conversation->messages and then ask for bubbleSize, which also fills the
 * calculator's cache. A cached size outlives a change in the message's media until the layout is
 * reset, so the order of change, reset and question matters.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_bubbles_size_calculator.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_cell_text_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/text/text_measurement.h"

#include <gtest/gtest.h>

#include <limits>

namespace velkaro {
namespace {

using kvt_testing::Stage;

// The extra size is the inset plus 5 points of line padding on each side. Emoji-only text of up to
// three UTF-16 units gains 10 in width and 8 + 8 = 16 in height; other text gains 10 + 14 + 14 =
// 38 and 7 + 7 = 14. U+1F600 takes two units, so a pair of them makes four and falls in the second
// group.
TEST(KvtMessagesBubblesSizeCalculatorTest, InsetsByEmojiCountTable) {
    struct Case {
        const char* name;
        QString text;
        double extraWidth, extraHeight;  // beyond the text's own size
    };
    constexpr double padding = 2 * 5;
    const Case cases[] = {
        {"one emoji of two units", QString::fromUcs4(U"\U0001F600"), padding, 16},
        {"three single-unit emoji", QStringLiteral("\u2764\u2764\u2764"), padding, 16},
        {"two emoji of four units", QString::fromUcs4(U"\U0001F600\U0001F600"), padding + 28, 14},
        {"letters", QStringLiteral("ok"), padding + 28, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::AttributedString text(c.text, {.font = ui::Font::systemFont(17)});
        const ui::Size own = ui::TextMeasurement(text, {}).size();
        const ui::Size measured = KvtMessagesBubblesSizeCalculator::cellSizeForString(text, 300);
        EXPECT_DOUBLE_EQ(measured.width - own.width, c.extraWidth);
        EXPECT_DOUBLE_EQ(measured.height - own.height, c.extraHeight);
    }
}

TEST(KvtMessagesBubblesSizeCalculatorTest, AnEqualTextAtAnEqualWidthIsAnsweredAsAFreshViewMeasuresIt) {
    const QString words = QStringLiteral("How about dinner on Friday at the usual place by the river?");
    struct Case {
        const char* name;
        ui::AttributedString text;
        double maxWidth;
    };
    const Case cases[] = {
        {"plain", ui::AttributedString(words, {.font = ui::Font::systemFont(17)}), 240},
        {"narrower", ui::AttributedString(words, {.font = ui::Font::systemFont(17)}), 120},
        {"larger font", ui::AttributedString(words, {.font = ui::Font::systemFont(26)}), 240},
        {"bold", ui::AttributedString(words, {.font = ui::Font::systemFont(17, ui::FontWeight::Bold)}), 240},
        {"shorter", ui::AttributedString(words.left(9), {.font = ui::Font::systemFont(17)}), 240},
    };
    // Measures with a new view each time, so no kept size can take part. The 7/14/7/14 inset fits
    // each case because the texts are words, not short emoji.
    const auto fresh = [](const Case& c) {
        const auto view = ui::make<KvtMessagesCellTextView>();
        view->setTextContainerInset({7, 14, 7, 14});
        view->setAttributedText(c.text);
        return view->sizeThatFits({c.maxWidth, std::numeric_limits<double>::max()});
    };
    // Twice through, so the second pass answers from what the first measured.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pass ? " again" : ""));
            const ui::Size expected = fresh(c);
            EXPECT_EQ(KvtMessagesBubblesSizeCalculator::cellSizeForString(c.text, c.maxWidth), expected);
            // Without a real difference from the plain case, a kept size handed out for the wrong
            // font, weight, length or width would still match.
            if (&c != &cases[0]) {
                EXPECT_NE(expected, fresh(cases[0])) << "the case differs from the plain one";
            }
        }
    }
}

// The picture's width is cut to whole points because the calculator holds its minimum width as an
// integer. The look's inset comes on top of that minimum: 4 for os18, 0 for os26 and os27.
TEST(KvtMessagesBubblesSizeCalculatorTest, NarrowTextGetsTheCompactBubbleWidthPlusTheLookInset) {
    const double compactWidth = std::trunc(kvt_testing::kitPictures().bubbleCompact.size().width);
    ASSERT_GT(compactWidth, 30);
    struct Case {
        Appearance look;
        double inset;
    };
    for (const auto& c : {Case{Appearance::os18, 4}, Case{Appearance::os26, 0}, Case{Appearance::os27, 0}}) {
        Stage stage(c.look);
        // One emoji sits in the narrow emoji inset, well under the compact picture's width.
        stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QString::fromUcs4(U"\U0001F44D"))};
        EXPECT_EQ(stage.bubbleSize(0).width, compactWidth + c.inset);
        // No reset is asked for between the two texts, so the new message must not be answered
        // with the size cached for the emoji.
        stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("a wider text"))};
        EXPECT_GT(stage.bubbleSize(0).width, compactWidth + c.inset + 20);
    }
}

// On a stage 1024 wide the 320 cap is the limit, not the layout. The string is seven letters, a
// space and 392 letters with no break, so the long word itself has to be split over lines. The
// upper bound of 326 is the cap plus 2 and the os18 inset of 4; the lower bound shows that the
// text does fill the width it is allowed.
TEST(KvtMessagesBubblesSizeCalculatorTest, TextIsNeverMeasuredWiderThan320) {
    Stage stage(Appearance::os18, 1024, 768);
    stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QString(400, QLatin1Char('w')).replace(7, 1, QLatin1Char(' ')))};
    const ui::Size size = stage.bubbleSize(0);
    EXPECT_LE(size.width, 320 + 2 + 4);
    EXPECT_GT(size.width, 300);
    EXPECT_GT(size.height, 100) << "the long text wraps";
}

TEST(KvtMessagesBubblesSizeCalculatorTest, NarrowLayoutWrapsAtItsWidthLessAvatarAndMargin) {
    Stage stage(Appearance::os18, 200);
    stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("a fairly long message that wraps"))};
    // 200 - 8 item inset - 30 avatar - 2 = 160 for the text view.
    EXPECT_LE(stage.bubbleSize(0).width, 160 + 2 + 4);
}

// Media whose size can be changed after its message is built while mediaHash stays 77, so the hash
// gives the cache no sign of the change. It has no views to show.
class FixedMedia : public KvtMessageMediaData {
public:
    explicit FixedMedia(ui::Size size) : size(size) {}
    std::shared_ptr<ui::View> mediaView() override { return nullptr; }
    std::shared_ptr<ui::View> mediaView2() override { return nullptr; }
    ui::Size mediaViewDisplaySize() const override { return size; }
    std::shared_ptr<ui::View> mediaPlaceholderView() override { return nullptr; }
    std::size_t mediaHash() const override { return 77; }
    ui::Size size;
};

TEST(KvtMessagesBubblesSizeCalculatorTest, MediaTakesItsDisplaySizeWithoutInset) {
    Stage stage;
    const auto media = std::make_shared<FixedMedia>(ui::Size{210, 150});
    stage.conversation->messages = {std::make_shared<KvtMessage>(kvt_testing::me, QStringLiteral("Me"), QDateTime::currentDateTimeUtc(), media)};
    EXPECT_EQ(stage.bubbleSize(0), (ui::Size{210, 150}));
    media->size = {std::nan(""), 10};
    // The first question cached 210 by 150 for this message; without the reset that size would be
    // answered again and the NaN width never read.
    stage.layout->invalidateLayoutWithContext({.invalidateFlowLayoutMessagesCache = true});
    EXPECT_EQ(stage.bubbleSize(0), (ui::Size{0, 0})) << "nonsense sizes never reach the layout";
}

// The copy hashes like its source, so the second question is answered from the first one's entry
// and the count stays at 1.
TEST(KvtMessagesBubblesSizeCalculatorTest, EqualHashesShareOneCachedSize) {
    Stage stage;
    const auto first = kvt_testing::text(kvt_testing::them, QStringLiteral("hi"));
    stage.conversation->messages = {first, first->copy()};
    const ui::Size size = stage.bubbleSize(0);
    const auto& calculator = dynamic_cast<KvtMessagesBubblesSizeCalculator&>(stage.layout->bubbleSizeCalculator());
    EXPECT_EQ(stage.bubbleSize(1), size);
    EXPECT_EQ(calculator.cachedCount(), 1);
}

TEST(KvtMessagesBubblesSizeCalculatorTest, EveryResetEmptiesTheCacheTable) {
    struct Case {
        const char* name;
        std::function<void(KvtMessagesCollectionViewFlowLayout&)> reset;
        bool empties;
    };
    const Case cases[] = {
        {"context with the messages flag",
         [](auto& layout) { layout.invalidateLayoutWithContext({.invalidateFlowLayoutMessagesCache = true}); }, true},
        {"memory warning",
         [](auto&) { foundation::NotificationCenter::defaultCenter().post(KvtMessagesCollectionViewFlowLayout::memoryWarningNotification); },
         true},
        {"orientation change",
         [](auto&) {
             foundation::NotificationCenter::defaultCenter().post(KvtMessagesCollectionViewFlowLayout::orientationDidChangeNotification);
         },
         true},
        {"plain context", [](auto& layout) { layout.invalidateLayoutWithContext({}); }, false},
        {"new font", [](auto& layout) { layout.setMessageBubbleFont(ui::Font::systemFont(20)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("hi"))};
        // Puts one entry in the cache first; without it the cases that expect 0 would pass even if
        // nothing were emptied.
        stage.bubbleSize(0);
        const auto& calculator = dynamic_cast<KvtMessagesBubblesSizeCalculator&>(stage.layout->bubbleSizeCalculator());
        c.reset(*stage.layout);
        // The count is read right after the reset call, so the notification cases also need the
        // layout's handlers to run before post returns.
        EXPECT_EQ(calculator.cachedCount(), c.empties ? 0 : 1);
    }
}

// The shorter side is 300, which gives 300 - 4 = 296. The calculator then keeps that width:
// working it out again for the 100 by 100 frame would give 96, yet the answer stays 296.
TEST(KvtMessagesBubblesSizeCalculatorTest, FixedWidthBubblesUseTheShorterSideOnce) {
    Stage stage(Appearance::os18, 400, 300);
    KvtMessagesBubblesSizeCalculator calculator(10, 40, true);
    // 300 - (0 + 0 section insets + 4 additional inset).
    EXPECT_EQ(calculator.textBubbleWidthForLayout(*stage.layout), 296);
    stage.view->setFrame(ui::Rect(0, 0, 100, 100));
    EXPECT_EQ(calculator.textBubbleWidthForLayout(*stage.layout), 296);
}

}  // namespace
}  // namespace velkaro
