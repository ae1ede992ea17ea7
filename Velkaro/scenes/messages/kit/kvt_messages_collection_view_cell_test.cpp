/*
 * Checks the message cell on its own and as handed out by a list: avatar column widths, what each
 * family takes from the attributes, tap routing, menu actions, media views, reuse and final
 * frames. Most tests make a bare cell and drive its public methods directly; two register the nibs
 * first, because they get their cell by its reuse identifier. Delegates and layouts are held
 * weakly by the cell, so each test keeps its own reference to them.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Made without a nib, so its spacing and avatar constants are the zeros from buildConstraints.
std::shared_ptr<KvtMessagesCollectionViewCell> cell(KvtCellDirection direction, KvtCellFamily family) {
    return ui::make<KvtMessagesCollectionViewCell>(direction, family);
}

KvtMessagesCollectionViewLayoutAttributes attributesWithAvatars(ui::Size incoming, ui::Size outgoing) {
    KvtMessagesCollectionViewLayoutAttributes attributes;
    attributes.setIncomingAvatarViewSize(incoming);
    attributes.setOutgoingAvatarViewSize(outgoing);
    attributes.setMessageBubbleContainerViewWidth(200);
    // Four different values, so that a swapped side or edge shows up in the comparison.
    attributes.textViewFrameInsets = {1, 2, 3, 6};
    return attributes;
}

TEST(KvtMessagesCollectionViewCellTest, AvatarColumnByTheLayoutsLookTable) {
    struct Case {
        std::optional<Appearance> layoutLook;
        ui::Size requested, column;
    };
    // A positive width grows by 16 under os26 and os27 (30 becomes 46) while the height stays; a
    // zero width stays zero. With no layout the requested size is taken as it is.
    const Case cases[] = {
        {Appearance::os18, {30, 30}, {30, 30}}, {Appearance::os26, {30, 30}, {46, 30}}, {Appearance::os27, {30, 30}, {46, 30}},
        {Appearance::os18, {0, 0}, {0, 0}},     {Appearance::os26, {0, 0}, {0, 0}},     {std::nullopt, {30, 30}, {30, 30}},
    };
    for (const auto& c : cases) {
        // In the trace, -1 marks the case without a layout.
        SCOPED_TRACE(c.layoutLook ? int(*c.layoutLook) : -1);
        // This local is the only owner of the layout and has to live until the size is set, since
        // the cell finds the layout through a weak pointer.
        const auto layout = c.layoutLook ? std::make_shared<KvtMessagesCollectionViewFlowLayout>(*c.layoutLook, kvt_testing::kitPictures()) : nullptr;
        const auto made = cell(KvtCellDirection::incoming, KvtCellFamily::standard);
        made->messagesLayout = layout;
        made->setAvatarViewSize(c.requested);
        EXPECT_EQ(made->avatarViewSize(), c.column);
    }
}

TEST(KvtMessagesCollectionViewCellTest, CellHandedOutByTheListWidensItsAvatarColumnByTheListsLook) {
    // Has to come before the stage's list asks for a cell by identifier.
    registerMessageCellNibs();
    for (const auto& [look, width] : {std::pair{Appearance::os18, 30.0}, std::pair{Appearance::os26, 46.0}}) {
        SCOPED_TRACE(int(look));
        kvt_testing::Stage stage(look);
        // One incoming message, so that the path {0, 0} used below names a real row.
        stage.conversation->messages = {kvt_testing::text(kvt_testing::them, QStringLiteral("hi"))};
        stage.view->reloadData();
        stage.view->layoutIfNeeded();
        const auto made = stage.view->dequeueMessageCell(kvt_nibs::incoming, {0, 0});
        ASSERT_NE(made, nullptr);
        // The test never sets a size or a layout on the cell; the wider column can only come from
        // what the list gave it.
        EXPECT_EQ(made->avatarViewSize(), ui::Size(width, 30));
    }
}

TEST(KvtMessagesCollectionViewCellTest, WhatEachFamilyTakesFromTheAttributesTable) {
    struct Case {
        const char* name;
        KvtCellDirection direction;
        KvtCellFamily family;
        ui::Size avatar;
        bool takesFrameInsets;
    };
    // Mouse and audio leave the avatar at zero, as they ignore the attributes' size. Mouse and
    // OnlyFan keep their drawn insets. The outgoing row expects 20 by 20, which shows that the
    // direction picks the size.
    const Case cases[] = {
        {"incoming", KvtCellDirection::incoming, KvtCellFamily::standard, {30, 30}, true},
        {"outgoing", KvtCellDirection::outgoing, KvtCellFamily::standard, {20, 20}, true},
        {"mouse", KvtCellDirection::incoming, KvtCellFamily::mouse, {0, 0}, false},
        {"audio", KvtCellDirection::outgoing, KvtCellFamily::audio, {0, 0}, true},
        {"OnlyFan incoming", KvtCellDirection::incoming, KvtCellFamily::onlyFan, {30, 30}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = cell(c.direction, c.family);
        // Read before the attributes are applied, as the families with fixed spacing are compared
        // with it afterwards.
        const ui::EdgeInsets drawn = made->textViewFrameInsets();
        made->applyMessagesLayoutAttributes(attributesWithAvatars({30, 30}, {20, 20}));
        EXPECT_EQ(made->avatarViewSize(), c.avatar);
        EXPECT_EQ(made->textViewFrameInsets(), c.takesFrameInsets ? ui::EdgeInsets({1, 2, 3, 6}) : drawn);
        // The bubble width, unlike the other two, is taken by every family in the table.
        EXPECT_EQ(made->messageBubbleContainerWidthConstraint->constant(), 200);
    }
}

// Records which tap the cell reported.
class TapRecorder : public KvtMessagesCollectionViewCellDelegate {
public:
    void messagesCollectionViewCellDidTapAvatar(KvtMessagesCollectionViewCell&) override { taps.push_back("avatar"); }
    void messagesCollectionViewCellDidTapMessageBubble(KvtMessagesCollectionViewCell&) override { taps.push_back("bubble"); }
    void messagesCollectionViewCellDidTapCell(KvtMessagesCollectionViewCell&, ui::Point) override { taps.push_back("cell"); }
    void messagesCollectionViewCellDidPerformAction(KvtMessagesCollectionViewCell&, const QString& action) override {
        taps.push_back(action.toStdString());
    }
    // Kept in call order, so a test can check the sequence and also that nothing extra was
    // reported.
    std::vector<std::string> taps;
};

TEST(KvtMessagesCollectionViewCellTest, TapsReportAvatarBeforeBubble) {
    const auto made = cell(KvtCellDirection::incoming, KvtCellFamily::standard);
    // The shared pointer keeps the recorder alive; the cell's delegate is weak and would otherwise
    // report to nobody.
    const auto recorder = std::make_shared<TapRecorder>();
    made->delegate = recorder;
    made->setFrame(ui::Rect(0, 0, 375, 60));
    // Lays out first, so that the frames set by hand below are not overwritten by a pending pass.
    made->layoutIfNeeded();
    // Overlapping on purpose: the avatar wins where both are.
    made->avatarContainerView->setFrame(ui::Rect(0, 10, 40, 40));
    made->messageBubbleContainerView->setFrame(ui::Rect(20, 10, 200, 40));
    // x 30 lies in both the avatar (0 to 40) and the bubble (20 to 220), x 100 in the bubble
    // alone, and the point (300, 5) in neither.
    made->handleTapAt({30, 20});
    made->handleTapAt({100, 20});
    made->handleTapAt({300, 5});
    EXPECT_EQ(recorder->taps, (std::vector<std::string>{"avatar", "bubble", "cell"}));
}

TEST(KvtMessagesCollectionViewCellTest, RegisteredMenuActionsReachTheDelegate) {
    const auto made = cell(KvtCellDirection::outgoing, KvtCellFamily::standard);
    const auto recorder = std::make_shared<TapRecorder>();
    made->delegate = recorder;
    // The set of actions is shared by the whole process, so this holds only while no earlier test
    // has registered the same name.
    EXPECT_FALSE(made->performMenuAction(QStringLiteral("shareMessage:")));
    KvtMessagesCollectionViewCell::registerMenuAction(QStringLiteral("shareMessage:"));
    EXPECT_TRUE(made->performMenuAction(QStringLiteral("shareMessage:")));
    // A single entry: the refused first attempt did not reach the delegate.
    EXPECT_EQ(recorder->taps, (std::vector<std::string>{"shareMessage:"}));
}

TEST(KvtMessagesCollectionViewCellTest, MediaViewLeavesOnlyItselfAfterTheMainTurn) {
    const auto made = cell(KvtCellDirection::incoming, KvtCellFamily::standard);
    const auto first = ui::make<ui::View>(), second = ui::make<ui::View>(), third = ui::make<ui::View>();
    // Three calls in one turn queue three clean-ups, and none of them may remove the view set
    // last.
    made->setMediaView(first);
    made->setMediaView(second);
    made->setMediaView(third);
    // The bubble picture goes at once, without waiting for the queued clean-up.
    EXPECT_EQ(made->messageBubbleImageView->superview(), nullptr);
    // Runs the clean-ups queued on the main queue.
    QCoreApplication::processEvents();
    // An assertion that stops the test, because front() below needs a subview to be there.
    ASSERT_EQ(made->messageBubbleContainerView->subviews().size(), 1u);
    EXPECT_EQ(made->messageBubbleContainerView->subviews().front(), third);
}

TEST(KvtMessagesCollectionViewCellTest, OnlyFanTopLabelContainerHidesWhenEmpty) {
    const auto made = cell(KvtCellDirection::incoming, KvtCellFamily::onlyFan);
    ASSERT_NE(made->topLabelContainer, nullptr);
    ASSERT_NE(made->availableImageView, nullptr);
    made->prepare();
    EXPECT_TRUE(made->topLabelContainer->isHidden());
    made->cellTopLabel->setText(QStringLiteral("Today 9:41"));
    // Needed again, as setting the text does not by itself show the container.
    made->prepare();
    EXPECT_FALSE(made->topLabelContainer->isHidden());
}

TEST(KvtMessagesCollectionViewCellTest, ReuseKeepsTheBottomLabel) {
    const auto made = cell(KvtCellDirection::outgoing, KvtCellFamily::standard);
    made->cellTopLabel->setText(QStringLiteral("top"));
    made->cellBottomLabel->setText(QStringLiteral("Delivered"));
    made->textView->setAttributedText(ui::AttributedString(QStringLiteral("hi")));
    // The full reuse, not the in-place one, which would keep the texts.
    made->prepareForReuse();
    EXPECT_TRUE(made->cellTopLabel->text().isEmpty());
    EXPECT_TRUE(made->textView->attributedText().isEmpty());
    EXPECT_EQ(made->cellBottomLabel->text(), QStringLiteral("Delivered"));
}

TEST(KvtMessagesCollectionViewCellTest, LaidOutRowFollowsTheConstraints) {
    registerMessageCellNibs();
    const auto made = loadMessageCell(kvt_nibs::outgoing, kvt_nibs::outgoing);
    ASSERT_NE(made, nullptr);
    // The outgoing avatar is zero, so the bubble can reach the right edge; the 30 by 30 incoming
    // size must have no effect on this cell.
    KvtMessagesCollectionViewLayoutAttributes attributes = attributesWithAvatars({30, 30}, {0, 0});
    attributes.setCellTopLabelHeight(20);
    attributes.setCellBottomLabelHeight(16);
    made->applyMessagesLayoutAttributes(attributes);
    made->setFrame(ui::Rect(0, 0, 359, 80));
    // Applying the attributes only changes constants; the frames follow in this pass.
    made->layoutIfNeeded();
    const ui::Rect bubble = made->messageBubbleContainerView->frame();
    // x is 359 - 200 = 159, and the height left between the two labels is 44.
    EXPECT_EQ(bubble, ui::Rect(359 - 200, 20, 200, 80 - 20 - 16)) << "outgoing bubbles hug the right edge";
    // An outgoing text starts at the margin side, so left 2 is its x and right 6 faces the avatar:
    // 192 wide and 40 high.
    EXPECT_EQ(made->textView->frame(), ui::Rect(2, 1, 200 - 2 - 6, 44 - 1 - 3));
}

}  // namespace
}  // namespace velkaro
