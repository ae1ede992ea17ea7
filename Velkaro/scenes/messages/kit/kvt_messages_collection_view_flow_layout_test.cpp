/*
 * Exercises the messages flow layout through a Stage: a test puts messages and label heights into
 * the stage's conversation, then reads sizes, insets or cell attributes back from the layout.
 * Table tests build a fresh Stage per case, so a look, font or margin set for one row can't leak
 * into the next. The spring tests run on a virtual clock and compare a cell's frame on screen with
 * the frame the flow gives it, so they must lay out after scrolling and pump the clock before they
 * look for movement.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using kvt_testing::Stage;

// Answers one bubble size for every row, so item heights show the layout's own arithmetic.
class FixedCalculator : public KvtMessagesBubbleSizeCalculating {
public:
    explicit FixedCalculator(ui::Size size) : size(size) {}
    std::int64_t additionalInset() const override { return 0; }
    void setAdditionalInset(std::int64_t) override {}
    // Ignores the message, the path, the layout and the width, so what a height test sees beyond
    // this size was added by the layout.
    ui::Size messageBubbleSizeForMessageData(const KvtMessageData&, const ui::IndexPath&, const KvtMessagesCollectionViewFlowLayout&,
                                             double) override {
        return size;
    }
    void prepareForResettingLayout(const KvtMessagesCollectionViewFlowLayout&) override {}
    ui::Size size;
};

// Changes the message it is given and hands the same one back, which lets a table entry set the
// flag inline.
std::shared_ptr<KvtMessage> roundCropped(std::shared_ptr<KvtMessage> message) {
    message->setUseRoundCrop(true);
    return message;
}

// The expected column spells each height out as a sum. An outgoing os26 row with a bottom label is
// 40 + 10 + 20 - 4 + 12 = 78, while the same row without the label loses both the 20 and the -4,
// giving 62. A large font takes 16 off: 50 + 10 - 16 = 44.
TEST(KvtMessagesCollectionViewFlowLayoutTest, ItemHeightTable) {
    struct Case {
        const char* name;
        Appearance look;
        double bubbleHeight;
        std::shared_ptr<KvtMessage> message;
        double bottomLabel;
        bool exceptionalFont;
        double expected;
    };
    // Both lambdas make a new message per call, so the round crop flag set in one entry stays out
    // of the others.
    const auto out = [] { return kvt_testing::text(kvt_testing::me, QStringLiteral("x")); };
    const auto in = [] { return kvt_testing::text(kvt_testing::them, QStringLiteral("x")); };
    const Case cases[] = {
        {"bubble and labels", Appearance::os18, 40, in(), 20, false, 40 + 10 + 20},
        {"fractions round up", Appearance::os18, 40.2, in(), 0, false, 41 + 10},
        {"exceptional font", Appearance::os18, 50, in(), 0, true, 50 + 10 - 16},
        {"short rows take the avatar height", Appearance::os18, 5, out(), 0, false, 30},
        {"os26 incoming", Appearance::os26, 40, in(), 20, false, 40 + 10 + 20 + 12},
        {"os26 outgoing with a bottom label", Appearance::os26, 40, out(), 20, false, 40 + 10 + 20 - 4 + 12},
        {"os26 outgoing without one", Appearance::os26, 40, out(), 0, false, 40 + 10 + 12},
        {"os26 round crop", Appearance::os26, 40, roundCropped(in()), 0, false, 40 + 10 + 6},
        {"os27 counts as os26", Appearance::os27, 40, in(), 0, false, 40 + 10 + 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(c.look);
        stage.layout->setBubbleSizeCalculator(std::make_shared<FixedCalculator>(ui::Size{100, c.bubbleHeight}));
        stage.conversation->messages = {c.message};
        stage.conversation->cellTopLabelHeight = 10;
        stage.conversation->cellBottomLabelHeight = c.bottomLabel;
        // The map is keyed by row, and row 0 is the one message of this stage. The entry has to be
        // there before itemSize is asked for.
        if (c.exceptionalFont) stage.layout->exceptionalFontForIndex()[0] = ui::Font::systemFont(30);
        // An exact comparison works because the heights are whole numbers. A 40.2 bubble with a 10
        // point label gives 51, and a 5 point bubble with the same label would give 15 but is
        // lifted to 30.
        EXPECT_EQ(stage.itemSize(0).height, c.expected);
    }
}

// The 375 point list loses 8 points under os18, leaving 367, and 16 more under os26, leaving 351.
// Under os18 both sides share one set of insets; under os26 the 7 and the 14 change places between
// incoming and outgoing.
TEST(KvtMessagesCollectionViewFlowLayoutTest, WidthsAndInsetsByLook) {
    struct Case {
        Appearance look;
        double width;
        ui::EdgeInsets incoming, outgoing;
    };
    const Case cases[] = {
        {Appearance::os18, 375 - 8, {7, 14, 7, 14}, {7, 14, 7, 14}},
        {Appearance::os26, 375 - 8 - 16, {9, 7, 7, 14}, {9, 14, 7, 7}},
    };
    for (const auto& c : cases) {
        Stage stage(c.look);
        stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("a")),
                                        kvt_testing::text(kvt_testing::me, QStringLiteral("b"))};
        EXPECT_EQ(stage.itemSize(0).width, c.width);
        EXPECT_EQ(stage.layout->textContainerInsetsForIndexPath({0, 0}), c.incoming);
        EXPECT_EQ(stage.layout->textContainerInsetsForIndexPath({0, 1}), c.outgoing);
    }
}

// Both rows sit in the same list with the same bubble size, so the list's width cancels out and
// just the 8 point difference is tested.
TEST(KvtMessagesCollectionViewFlowLayoutTest, MediaWithoutSenderIsEightPointsWider) {
    Stage stage;
    stage.layout->setBubbleSizeCalculator(std::make_shared<FixedCalculator>(ui::Size{100, 100}));
    stage.conversation->messages = {
        std::make_shared<KvtMessage>(QString(), QString(), QDateTime::currentDateTimeUtc(), std::shared_ptr<KvtMessageMediaData>()),
        kvt_testing::text(kvt_testing::them, QStringLiteral("a"))};
    EXPECT_EQ(stage.itemSize(0).width, stage.itemSize(1).width + 8);
}

TEST(KvtMessagesCollectionViewFlowLayoutTest, ExceptionalFontRowsGetZeroInsetsAndTheirFont) {
    Stage stage;
    stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("big"))};
    const ui::Font big = ui::Font::systemFont(48);
    stage.layout->exceptionalFontForIndex()[0] = big;
    // Built straight from an index path, so no layout pass of the view is needed to see what the
    // layout fills in.
    const auto attributes = stage.layout->messageCellLayoutAttributes(ui::CollectionViewLayoutAttributes::forCell({0, 0}));
    EXPECT_EQ(attributes.messageBubbleFont, big);
    EXPECT_EQ(attributes.textViewTextContainerInsets, ui::EdgeInsets{});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(attributes.textViewFrameInsets, (ui::EdgeInsets{0, 0, 0, 6}));
}

TEST(KvtMessagesCollectionViewFlowLayoutTest, AttributesRoundLabelHeightsUp) {
    Stage stage;
    stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("a"))};
    stage.conversation->cellTopLabelHeight = 20.1;
    // A height that is not a number has to come out as 0. Rounding alone would keep it NaN, which
    // equals nothing, itself included.
    stage.conversation->bubbleTopLabelHeight = std::nan("");
    const auto attributes = stage.layout->messageCellLayoutAttributes(ui::CollectionViewLayoutAttributes::forCell({0, 0}));
    EXPECT_EQ(attributes.cellTopLabelHeight(), 21);
    EXPECT_EQ(attributes.messageBubbleTopLabelHeight(), 0);
    EXPECT_EQ(attributes.incomingAvatarViewSize(), (ui::Size{30, 30}));
}

// Widths and heights are rounded up when they are set, and equality looks at the rounded values:
// 320.2 and 320.9 are both held as 321, and 0.5 matches 1. The font takes part in the comparison
// too.
TEST(KvtMessagesCollectionViewFlowLayoutTest, AttributesCompareAsStoredWholeNumbers) {
    KvtMessagesCollectionViewLayoutAttributes a, b;
    a.setMessageBubbleContainerViewWidth(320.2);
    b.setMessageBubbleContainerViewWidth(320.9);
    EXPECT_EQ(a.messageBubbleContainerViewWidth(), 321);
    EXPECT_TRUE(a == b);
    b.setCellBottomLabelHeight(1);
    EXPECT_FALSE(a == b);
    a.setCellBottomLabelHeight(0.5);
    EXPECT_TRUE(a == b);
    a.messageBubbleFont = ui::Font::systemFont(30);
    EXPECT_FALSE(a == b);
}

// Each setter runs twice with the same value. The first call must leave the layout unprepared, a
// layout pass prepares it again, and the second call shows whether an unchanged value invalidates.
// The margin is the exception: 10.2 reads back as 11, and setting 10.2 again still invalidates.
TEST(KvtMessagesCollectionViewFlowLayoutTest, SettersInvalidateOnlyOnChangeTable) {
    struct Case {
        const char* name;
        std::function<void(KvtMessagesCollectionViewFlowLayout&)> set;
        bool invalidatesAgain;
    };
    const Case cases[] = {
        {"font", [](auto& l) { l.setMessageBubbleFont(ui::Font::systemFont(19)); }, false},
        {"incoming insets", [](auto& l) { l.setMessageBubbleTextViewIncomingTextContainerInsets({1, 2, 3, 4}); }, false},
        {"outgoing avatar", [](auto& l) { l.setOutgoingAvatarViewSize({20, 20}); }, false},
        {"left/right margin", [](auto& l) { l.setMessageBubbleLeftRightMargin(10.2); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        c.set(*stage.layout);
        EXPECT_FALSE(stage.layout->isPrepared());
        stage.view->layoutIfNeeded();
        // An assertion that ends the test, because the second call would prove nothing on a layout
        // that was still unprepared.
        ASSERT_TRUE(stage.layout->isPrepared());
        c.set(*stage.layout);
        EXPECT_EQ(!stage.layout->isPrepared(), c.invalidatesAgain);
    }
}

TEST(KvtMessagesCollectionViewFlowLayoutTest, MarginRoundsUpAndTabletDefaultIsZeroOnPhones) {
    Stage stage;
    EXPECT_EQ(stage.layout->messageBubbleLeftRightMargin(), 0);
    stage.layout->setMessageBubbleLeftRightMargin(10.2);
    EXPECT_EQ(stage.layout->messageBubbleLeftRightMargin(), 11);
}

TEST(KvtMessagesCollectionViewFlowLayoutTest, SupplementaryViewsGoBehindCells) {
    Stage stage;
    stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("a"))};
    // The footer needs a size before the reload, so that the elements in the visible rectangle
    // include one.
    stage.layout->setFooterReferenceSize({375, 40});
    stage.view->reloadData();
    stage.view->layoutIfNeeded();
    int footers = 0;
    for (const auto& attributes : stage.layout->layoutAttributesForElementsInRect(stage.view->bounds())) {
        if (attributes.category == ui::CollectionElementCategory::Cell) {
            EXPECT_EQ(attributes.zIndex, 0);
        } else {
            EXPECT_EQ(attributes.zIndex, -1);
            ++footers;
        }
    }
    // Without this count the loop would also pass if no footer turned up.
    EXPECT_EQ(footers, 1);
}

// Forty 40-point rows, one a line, in a 667-point list, a finger resting on the list at y 600.
struct SpringStage {
    // Members are built in this order and destroyed in reverse: the clock comes first because the
    // touch injector takes it, along with the root view, in its initializer.
    foundation::ScopedVirtualClock clock;
    Stage stage;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, 375, 667));
    ui::TouchInjector fingers{ui::EventDispatcher::create(root), clock.clock()};
    static constexpr double fingerY = 600;

    explicit SpringStage(bool springy) {
        stage.layout->setItemSize({367, 40});
        for (int i = 0; i < 40; ++i) stage.conversation->messages.push_back(kvt_testing::text(kvt_testing::them, QString::number(i)));
        stage.layout->setSpringinessEnabled(springy);
        stage.layout->setSpringResistanceFactor(100);
        root->addSubview(stage.view);
        stage.view->reloadData();
        // The rows are laid out before the finger goes down, so the touch lands on a list that
        // already has its frames.
        root->layoutIfNeeded();
        fingers.down({100, fingerY});
    }
    // Lays out at once, before any time passes, so the caller sees the springs at their full
    // displacement.
    void scrollTo(double y) {
        stage.view->setContentOffset({0, y});
        root->layoutIfNeeded();
    }
    // Runs the main loop in steps of a sixtieth of a second, then lays out so the cells take the
    // positions the springs reached.
    void settle(double seconds) {
        foundation::pumpMainLoop(clock.clock(), seconds, 1.0 / 60);
        root->layoutIfNeeded();
    }
    // How far a visible cell is from where the flow puts it.
    double displacement(int item) const {
        // A cell that isn't on screen gives NaN, which fails whatever comparison a test makes with
        // it instead of passing as 0.
        const auto cell = stage.view->cellForItem({0, item});
        return cell ? cell->frame().y() - stage.layout->layoutAttributesForItem({0, item})->frame.y() : std::nan("");
    }
};

TEST(KvtMessagesCollectionViewFlowLayoutTest, SpringsLagTheScrollByTheDistanceFromTheFingerThenSettle) {
    SpringStage springs(true);
    springs.scrollTo(30);
    // The finger at 600 on screen is at 630 in the content; resistance is the distance over 100.
    struct Case {
        int item;
        double expected;
    };
    // Rows start at 10 and repeat every 42 points, and 20 reaches the middle of one. Row 15 has
    // its middle at 660, 30 from the finger, so it lags 30 * 30 / 100 = 9. Row 14 is at 618, 12
    // away, and lags 3.6. Row 2 is at 114, 516 away, which would give 154.8, but the lag is capped
    // at the 30 points scrolled.
    for (const Case& c : {Case{15, 30 * std::abs(630 - (10 + 15 * 42 + 20)) / 100.0}, Case{14, 30 * std::abs(630 - (10 + 14 * 42 + 20)) / 100.0},
                          Case{2, 30}}) {
        SCOPED_TRACE(c.item);
        EXPECT_NEAR(springs.displacement(c.item), c.expected, 1e-9);
    }
    springs.settle(0.2);
    const double midway = springs.displacement(2);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 30);
    // By now the springs must rest exactly on the flow's positions, hence a comparison with 0 and
    // no tolerance.
    springs.settle(1.5);
    for (const auto& path : springs.stage.view->indexPathsForVisibleItems()) EXPECT_EQ(springs.displacement(path.item), 0);
    EXPECT_EQ(springs.clock.clock().pendingTimerCount(), 0) << "the frames stop once the springs rest";
}

TEST(KvtMessagesCollectionViewFlowLayoutTest, SpringsHoldOnlyCellsNearTheVisibleAreaAndAreOffByDefault) {
    SpringStage springs(true);
    springs.scrollTo(400);
    const auto& layout = *springs.stage.layout;
    // The visible area at offset 400 grown by 100 points on each side: y runs from 300 to 1167.
    // Row 6 ends at 302 and row 27 starts at 1144, so rows 6 to 27 are held.
    const ui::Rect near(-100, 300, 575, 867);
    std::set<ui::IndexPath> expected;
    for (int i = 0; i < 40; ++i)
        if (layout.layoutAttributesForItem({0, i})->frame.intersects(near)) expected.insert({0, i});
    EXPECT_EQ(layout.visibleIndexPaths(), expected);
    EXPECT_EQ(layout.dynamicAnimator().behaviors().size(), expected.size());
    EXPECT_EQ(layout.latestDelta(), 400);

    // New counts reach the springs too: they are dropped, and the next pass holds the cells afresh.
    springs.stage.layout->invalidateLayoutWithContext(
        {.invalidateFlowLayoutDelegateMetrics = false, .invalidateFlowLayoutAttributes = false, .invalidateDataSourceCounts = true});
    EXPECT_TRUE(layout.visibleIndexPaths().empty());
    springs.root->layoutIfNeeded();
    EXPECT_EQ(layout.visibleIndexPaths(), expected);

    // Turning the springs off empties both collections immediately, with no layout pass in
    // between.
    springs.stage.layout->setSpringinessEnabled(false);
    EXPECT_TRUE(layout.visibleIndexPaths().empty());
    EXPECT_TRUE(layout.dynamicAnimator().behaviors().empty());

    SpringStage plain(false);
    EXPECT_FALSE(plain.stage.layout->springinessEnabled());
    plain.scrollTo(30);
    for (const auto& path : plain.stage.view->indexPathsForVisibleItems()) EXPECT_EQ(plain.displacement(path.item), 0);
    EXPECT_TRUE(plain.stage.layout->visibleIndexPaths().empty());
}

TEST(KvtMessagesCollectionViewFlowLayoutTest, NoFingerLeavesTheSpringsAtRest) {
    // The clock is never pumped here, so a cell pushed by the scroll would still be displaced when
    // the frames are compared.
    foundation::ScopedVirtualClock clock;
    Stage stage;
    stage.layout->setBubbleSizeCalculator(std::make_shared<FixedCalculator>(ui::Size{100, 40}));
    for (int i = 0; i < 40; ++i) stage.conversation->messages.push_back(kvt_testing::text(kvt_testing::me, QString::number(i)));
    stage.layout->setSpringinessEnabled(true);
    stage.view->reloadData();
    stage.view->layoutIfNeeded();
    stage.view->setContentOffset({0, 50});
    stage.view->layoutIfNeeded();
    for (const auto& path : stage.view->indexPathsForVisibleItems())
        EXPECT_EQ(stage.view->cellForItem(path)->frame(), stage.layout->layoutAttributesForItem(path)->frame);
    EXPECT_FALSE(stage.layout->visibleIndexPaths().empty()) << "the springs are there, only never pushed";
}

}  // namespace
}  // namespace velkaro
