#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"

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
    ui::Size messageBubbleSizeForMessageData(const KvtMessageData&, const ui::IndexPath&, const KvtMessagesCollectionViewFlowLayout&,
                                             double) override {
        return size;
    }
    void prepareForResettingLayout(const KvtMessagesCollectionViewFlowLayout&) override {}
    ui::Size size;
};

std::shared_ptr<KvtMessage> roundCropped(std::shared_ptr<KvtMessage> message) {
    message->setUseRoundCrop(true);
    return message;
}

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
        if (c.exceptionalFont) stage.layout->exceptionalFontForIndex()[0] = ui::Font::systemFont(30);
        EXPECT_EQ(stage.itemSize(0).height, c.expected);
    }
}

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
    const auto attributes = stage.layout->messageCellLayoutAttributes(ui::CollectionViewLayoutAttributes::forCell({0, 0}));
    EXPECT_EQ(attributes.messageBubbleFont, big);
    EXPECT_EQ(attributes.textViewTextContainerInsets, ui::EdgeInsets{});
    EXPECT_EQ(attributes.textViewFrameInsets, (ui::EdgeInsets{0, 0, 0, 6}));
}

TEST(KvtMessagesCollectionViewFlowLayoutTest, AttributesRoundLabelHeightsUp) {
    Stage stage;
    stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("a"))};
    stage.conversation->cellTopLabelHeight = 20.1;
    stage.conversation->bubbleTopLabelHeight = std::nan("");
    const auto attributes = stage.layout->messageCellLayoutAttributes(ui::CollectionViewLayoutAttributes::forCell({0, 0}));
    EXPECT_EQ(attributes.cellTopLabelHeight(), 21);
    EXPECT_EQ(attributes.messageBubbleTopLabelHeight(), 0);
    EXPECT_EQ(attributes.incomingAvatarViewSize(), (ui::Size{30, 30}));
}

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
    EXPECT_EQ(footers, 1);
}

}  // namespace
}  // namespace velkaro
