/*
 * Drives the message list controller through a small subclass whose rows, avatar and label texts
 * are plain fields that a test sets. The helper list() builds the controller at a fixed size and
 * lays it out once. A test then either asks the data source for a cell directly or reloads the
 * list and takes the cell it shows. Rows are shared pointers, so a test can change a message and
 * reload to see the same row drawn anew. Other tests cover scrolling and its holds, the keyboard,
 * the typing footer, the load-earlier header and the edit menu, and two of them render the view to
 * an image and read pixels.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_view_controller.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_avatar_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/menu_controller.h"
#include "platform/ui/controls/pasteboard.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/layer.h"

#include <QCoreApplication>

#include <map>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using kvt_testing::me;
using kvt_testing::them;

// A media item whose real view is never ready: both view getters answer null while the display
// size and the placeholder are there. A row built from it therefore has just the placeholder to
// show.
class NoMedia : public KvtMessageMediaData {
public:
    std::shared_ptr<ui::View> mediaView() override { return nullptr; }
    std::shared_ptr<ui::View> mediaView2() override { return nullptr; }
    ui::Size mediaViewDisplaySize() const override { return {200, 120}; }
    std::shared_ptr<ui::View> mediaPlaceholderView() override { return placeholder; }
    std::size_t mediaHash() const override { return 5; }
    // One view for the life of the item, handed out on each request. Tests compare it by identity,
    // and two cells built from the same message compete for it, since a view has one superview at
    // a time.
    std::shared_ptr<ui::View> placeholder = ui::make<ui::View>();
};

// A list over a vector of messages, with a bubble for every row and optional avatars.
class TestList : public KvtMessagesViewController {
public:
    using KvtMessagesViewController::KvtMessagesViewController;
    // The vector is what numberOfItemsInSection counts, so the row has to leave it here for the
    // list's count to agree after a delete.
    void didDeleteMessage(KvtMessagesCollectionView&, const ui::IndexPath& path) override { messages.erase(messages.begin() + path.item); }
    // Shared with the test, which may flip a flag on a message it still holds, but the cell on
    // screen is built from the old state until reloadData.
    std::vector<std::shared_ptr<KvtMessage>> messages;
    // Given for every row, sent or received. Null means that no row has an avatar.
    std::shared_ptr<KvtMessagesAvatarImage> avatar;
    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(messages.size()); }
    std::shared_ptr<KvtMessageData> messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        // at() throws for a row beyond the vector, so a list that asks with a stale count fails
        // loudly instead of reading past the end.
        return messages.at(path.item);
    }
    std::shared_ptr<KvtMessageBubbleImageDataSource> messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                 const ui::IndexPath& path) override {
        const KvtMessagesBubbleImageFactory factory(kvt_testing::kitPictures());
        // The colours are chosen to be told apart in the rendered test: sent rows have no red at
        // all, received rows are an even light grey.
        return isOutgoingMessage(*messages.at(path.item)) ? factory.outgoingMessagesBubbleImageWithColor(ui::Color(0, 0.5, 1, 1))
                                                          : factory.incomingMessagesBubbleImageWithColor(ui::Color(0.9, 0.9, 0.9, 1));
    }
    std::shared_ptr<KvtMessageAvatarImageDataSource> avatarImageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath&) override {
        return avatar;
    }
    // Label texts by row; a row missing from a map gets no answer.
    std::map<int, QString> topLabels, bubbleTopLabels, bottomLabels;
    // No answer and an empty answer are different things: a row missing from the map gives
    // nullopt, which is the case where a reused cell could keep its old text.
    static std::optional<ui::AttributedString> answer(const std::map<int, QString>& labels, const ui::IndexPath& path) {
        const auto found = labels.find(path.item);
        if (found == labels.end()) return std::nullopt;
        return ui::AttributedString(found->second);
    }
    std::optional<ui::AttributedString> attributedTextForCellTopLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return answer(topLabels, path);
    }
    std::optional<ui::AttributedString> attributedTextForMessageBubbleTopLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return answer(bubbleTopLabels, path);
    }
    std::optional<ui::AttributedString> attributedTextForCellBottomLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return answer(bottomLabels, path);
    }
};

// Sets the sender and the rows before the first layout pass, because that pass already needs the
// row count and each row's direction. The layout is told the sender separately from the
// controller, as it keeps its own. The 375 by 667 frame is what the keyboard and pixel tests
// calculate with.
std::shared_ptr<TestList> list(Appearance look, std::vector<std::shared_ptr<KvtMessage>> messages) {
    auto made = ui::make<TestList>(look, kvt_testing::kitPictures());
    made->localSenderId = me;
    made->messages = std::move(messages);
    made->view()->setFrame(ui::Rect(0, 0, 375, 667));
    made->collectionViewLayout()->setSenderId(me);
    made->view()->layoutIfNeeded();
    return made;
}

// Asks the data source itself rather than the list, so the cell comes back before it has a
// superview. The cast gives null if the controller answers with another kind of cell.
std::shared_ptr<KvtMessagesCollectionViewCell> builtCell(TestList& made, int item) {
    return std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made.cellForItem(*made.collectionView(), {0, item}));
}

// The sender doubles as the display name. An empty sender is allowed and makes a row that is not
// the local user's.
std::shared_ptr<KvtMessage> media(const QString& sender, bool inlineImage = false) {
    auto message = std::make_shared<KvtMessage>(sender, sender, QDateTime::currentDateTimeUtc(), std::make_shared<NoMedia>());
    message->setIsInlineImage(inlineImage);
    return message;
}

// Text rows pick their cell by direction and look. Media rows ignore the look: only a sent photo
// that is not inline gets the outgoing media cell, and a received, inline or senderless one gets
// the incoming inline cell.
TEST(KvtMessagesViewControllerTest, CellKindByMessageAndLookTable) {
    struct Case {
        const char* name;
        Appearance look;
        std::shared_ptr<KvtMessage> message;
        QString identifier;
    };
    const Case cases[] = {
        {"outgoing text", Appearance::os18, kvt_testing::text(me, "hi"), kvt_nibs::outgoing},
        {"incoming text", Appearance::os18, kvt_testing::text(them, "hi"), kvt_nibs::incoming},
        {"mouse outgoing text", Appearance::mouse, kvt_testing::text(me, "hi"), kvt_nibs::mouseOutgoing},
        {"mouse incoming text", Appearance::mouse, kvt_testing::text(them, "hi"), kvt_nibs::mouseIncoming},
        {"outgoing photo", Appearance::os18, media(me), kvt_nibs::mediaCellReuseIdentifier(kvt_nibs::outgoing)},
        {"mouse outgoing photo", Appearance::mouse, media(me), kvt_nibs::mediaCellReuseIdentifier(kvt_nibs::outgoing)},
        {"incoming photo, not inline", Appearance::os18, media(them), kvt_nibs::incomingInline},
        {"outgoing inline photo", Appearance::os18, media(me, true), kvt_nibs::incomingInline},
        {"photo without sender", Appearance::os18, media(QString()), kvt_nibs::incomingInline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = list(c.look, {c.message});
        const auto cell = builtCell(*made, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->reuseIdentifier(), c.identifier);
        // The avatar column follows the message's direction, not the cell kind. The sent inline
        // photo uses the incoming inline cell and must still hide the column.
        EXPECT_EQ(cell->avatarContainerView->isHidden(), made->isOutgoingMessage(*c.message));
    }
}

TEST(KvtMessagesViewControllerTest, FailedOutgoingRowsShowTheMarkArea) {
    auto failed = kvt_testing::text(me, "lost");
    failed->setIsFailed(true);
    const auto made = list(Appearance::os18, {failed, kvt_testing::text(me, "sent")});
    // Without an avatar size for sent rows in the layout, the zero expected of the second row
    // would prove nothing. With 30 by 30 set, it shows that the controller itself removes the
    // column from a row that went out.
    made->collectionViewLayout()->setOutgoingAvatarViewSize({30, 30});
    const auto failedCell = builtCell(*made, 0);
    EXPECT_EQ(failedCell->avatarViewSize(), (ui::Size{30, 30}));
    EXPECT_FALSE(failedCell->avatarContainerView->isHidden());
    EXPECT_EQ(builtCell(*made, 1)->avatarViewSize(), (ui::Size{0, 0})) << "even with an outgoing avatar size in the layout";
}

// The size of the mark area is set while the cell is built, but the layout applies its own
// attributes to the cell afterwards. This runs several such passes and expects the mark's size to
// win each time.
TEST(KvtMessagesViewControllerTest, FailureMarkOutlastsLaterLayoutPasses) {
    auto failed = kvt_testing::text(me, "lost");
    failed->setIsFailed(true);
    const auto made = list(Appearance::os18, {failed});
    made->collectionView()->reloadData();
    made->view()->layoutIfNeeded();
    QCoreApplication::processEvents();
    // Moving by one point gives the next layoutIfNeeded something to do, so the cell goes through
    // another pass after the event loop has turned.
    made->collectionView()->setContentOffset({0, 1});
    made->view()->layoutIfNeeded();
    const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made->collectionView()->cellForItem({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->avatarViewSize(), (ui::Size{30, 30}));
}

// Takes one sent row through failing and being sent again. The mark borrows the avatar image view,
// so the column must open for the failure and be empty and closed again when the row is rebuilt.
TEST(KvtMessagesViewControllerTest, FailureMarkIsDrawnBesideTheBubbleAndLeavesWithReuse) {
    for (const Appearance look : {Appearance::os15, Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(int(look));
        auto failed = kvt_testing::text(me, "lost");
        failed->setIsFailed(true);
        const auto made = list(look, {failed});
        made->failedColor = ui::Color(0.88, 0.29, 0.23, 1);
        // As the screens set it: sent rows have no avatar column of their own.
        made->collectionViewLayout()->setOutgoingAvatarViewSize({0, 0});
        made->collectionView()->reloadData();
        made->view()->layoutIfNeeded();
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made->collectionView()->cellForItem({0, 0}));
        ASSERT_NE(cell, nullptr);
        // Later attributes (another font, a narrower list) carry the layout's zero avatar size; the mark
        // stays without a turn of the event loop.
        auto later = made->collectionViewLayout()->messageCellLayoutAttributes(*made->collectionView()->layoutAttributesForItem({0, 0}));
        later.messageBubbleFont = ui::Font::systemFont(24);
        cell->applyMessagesLayoutAttributes(later);
        cell->layoutIfNeeded();
        const auto& mark = cell->avatarImageView;
        ASSERT_FALSE(mark->image().isNull());
        // A template image is drawn in the tint colour, which is why failedColor is read from the
        // view's tint and not from the picture.
        EXPECT_TRUE(mark->image().isTemplate());
        EXPECT_EQ(mark->tintColor(), made->failedColor);
        EXPECT_FALSE(mark->isHidden() || cell->avatarContainerView->isHidden());
        // In the cell, beside the bubble and level with its bottom.
        const ui::Rect markFrame = mark->convertRect(mark->bounds(), cell.get());
        const ui::Rect bubble = cell->messageBubbleContainerView->frame();
        // The layout gives sent rows a zero avatar size here, so the 30 comes from failureMarkSide
        // alone.
        EXPECT_EQ(markFrame.size.height, 30);
        EXPECT_GE(markFrame.origin.x, bubble.origin.x + bubble.size.width);
        EXPECT_LE(markFrame.origin.x + markFrame.size.width, cell->bounds().size.width);
        EXPECT_DOUBLE_EQ(markFrame.origin.y + markFrame.size.height, bubble.origin.y + bubble.size.height);

        // Sent again: the reused cell carries no mark.
        failed->setIsFailed(false);
        // Clearing the flag does not touch the cell on screen. The reload makes the controller
        // fill the row again from the changed message.
        made->collectionView()->reloadData();
        made->view()->layoutIfNeeded();
        const auto again = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made->collectionView()->cellForItem({0, 0}));
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->avatarImageView->image().isNull());
        EXPECT_EQ(again->avatarViewSize(), (ui::Size{0, 0}));
    }
}

TEST(KvtMessagesViewControllerTest, ReusedCellClearsTheLabelsTheDataSourceDoesNotAnswer) {
    struct Case {
        const char* name;
        // Pointers to members let one test body run for all three labels: the first picks the map
        // that answers, the second the label on the cell that should show it.
        std::map<int, QString> TestList::*labels;
        std::shared_ptr<ui::Label> KvtMessagesCollectionViewCell::*label;
    };
    const Case cases[] = {
        {"cell top label", &TestList::topLabels, &KvtMessagesCollectionViewCell::cellTopLabel},
        {"bubble top label", &TestList::bubbleTopLabels, &KvtMessagesCollectionViewCell::messageBubbleTopLabel},
        {"bottom label", &TestList::bottomLabels, &KvtMessagesCollectionViewCell::cellBottomLabel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows, so that the cell that carried the text can come back for the row that never
        // had any.
        const auto made = list(Appearance::os18, {kvt_testing::text(me, "first"), kvt_testing::text(me, "second")});
        (*made.*c.labels)[0] = QStringLiteral("Delivered");
        made->collectionView()->reloadData();
        made->view()->layoutIfNeeded();
        const auto shown = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made->collectionView()->cellForItem({0, 0}));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ((*shown.*c.label)->text(), QStringLiteral("Delivered"));

        // The data source stops answering: whichever cell comes back for a row shows no label.
        (*made.*c.labels).clear();
        made->collectionView()->reloadData();
        made->view()->layoutIfNeeded();
        for (const int item : {0, 1}) {
            const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made->collectionView()->cellForItem({0, item}));
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE((*cell.*c.label)->text().isEmpty()) << "row " << item;
        }
    }
}

// The gap lies on the sender's side: left for received rows, right for sent ones. It is 60 when
// the row has an avatar and 15 when it has none, with the insets in the order top, left, bottom,
// right.
TEST(KvtMessagesViewControllerTest, BubbleTopLabelInsetTable) {
    struct Case {
        const char* name;
        QString sender;
        bool avatar;
        ui::EdgeInsets insets;
    };
    const Case cases[] = {
        {"incoming without avatar", them, false, {0, 15, 0, 0}},
        {"incoming with avatar", them, true, {0, 60, 0, 0}},
        {"outgoing with avatar", me, true, {0, 0, 0, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = list(Appearance::os18, {kvt_testing::text(c.sender, "hi")});
        made->collectionViewLayout()->setOutgoingAvatarViewSize({30, 30});
        // The avatar object holds an empty picture and the inset is still 60, so having an avatar
        // answer is enough.
        if (c.avatar) made->avatar = KvtMessagesAvatarImage::avatarImageWithPlaceholder(ui::Image());
        EXPECT_EQ(builtCell(*made, 0)->messageBubbleTopLabel->textInsets(), c.insets);
    }
}

// The message arrives with a 40 point font and red text. The cell's own font replaces the first,
// so that the drawn text agrees with the size measured for it, and the colour is kept.
TEST(KvtMessagesViewControllerTest, TextTakesTheCellFontAndKeepsItsColour) {
    ui::AttributedString styled(QStringLiteral("hello"), {.font = ui::Font::systemFont(40), .foregroundColor = ui::Color(1, 0, 0, 1)});
    const auto made = list(Appearance::os18, {std::make_shared<KvtMessage>(them, them, QDateTime::currentDateTimeUtc(), styled)});
    const auto cell = builtCell(*made, 0);
    const auto attributes = cell->textView->attributedText().attributesAt(0);
    EXPECT_EQ(attributes.font, cell->textView->font());
    EXPECT_EQ(attributes.foregroundColor, ui::Color(1, 0, 0, 1));
}

// A null mediaView() is an ordinary state, not an error: the cell takes the placeholder view
// itself, not a copy.
TEST(KvtMessagesViewControllerTest, MediaRowsShowThePlaceholderUntilTheViewIsReady) {
    const auto message = media(them);
    const auto made = list(Appearance::os18, {message});
    const auto cell = builtCell(*made, 0);
    EXPECT_EQ(cell->mediaView, std::static_pointer_cast<NoMedia>(message->media())->placeholder);
}

// A cell must have its row's width and insets as it leaves cellForItem, because waiting for the
// list to apply them would show it at a wrong size first. The values expected are worked out by
// the layout for the same row and compared exactly.
TEST(KvtMessagesViewControllerTest, ANewCellTakesTheLayoutsBubbleWidthAndInsetsBeforeItIsShown) {
    for (const Appearance look : {Appearance::os15, Appearance::os18, Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        const auto made = list(look, {kvt_testing::text(them, "hi"), kvt_testing::text(me, "a reply")});
        for (int item = 0; item < 2; ++item) {
            // Straight from the data source, as a list shows a row: no superview yet.
            const auto cell = builtCell(*made, item);
            ASSERT_EQ(cell->superview(), nullptr);
            const auto wanted = made->collectionViewLayout()->messageCellLayoutAttributes(
                *made->collectionView()->layoutAttributesForItem({0, item}));
            // Both texts are short, so the width wanted has to be narrow. This keeps the equality
            // below from holding merely because both sides are at some wide default.
            EXPECT_LT(wanted.messageBubbleContainerViewWidth(), 320);
            EXPECT_EQ(cell->messageBubbleContainerWidthConstraint->constant(), wanted.messageBubbleContainerViewWidth());
            EXPECT_EQ(cell->textViewFrameInsets(), wanted.textViewFrameInsets);
            EXPECT_EQ(cell->textView->textContainerInset(), wanted.textViewTextContainerInsets);
        }
    }
}

// Reuse must detach the media view immediately, but only if the cell still has it. A cell that
// removed its remembered view without looking at the superview would empty another row.
TEST(KvtMessagesViewControllerTest, AReusedCellLetsGoOfTheMediaItShowedAtOnce) {
    const auto first = media(them);
    const auto made = list(Appearance::os18, {first});
    const auto cell = builtCell(*made, 0);
    const auto shown = std::static_pointer_cast<NoMedia>(first->media())->placeholder;
    ASSERT_EQ(shown->superview(), cell->messageBubbleContainerView);
    cell->prepareForReuse();
    EXPECT_EQ(shown->superview(), nullptr) << "before any turn of the event loop";
    EXPECT_EQ(cell->mediaView, nullptr);
    // Taken by another cell, the view stays where it went.
    const auto other = builtCell(*made, 0);
    ASSERT_NE(other, cell);
    // The view goes to the first cell and then to the second, which moves it. The first is then
    // prepared for reuse while the view already sits in the other bubble.
    cell->setMediaView(shown);
    other->setMediaView(shown);
    cell->prepareForReuse();
    EXPECT_EQ(shown->superview(), other->messageBubbleContainerView);
}

TEST(KvtMessagesViewControllerTest, KeyboardGapByLookTable) {
    struct Case {
        Appearance look;
        double gap;
    };
    for (const auto& c : {Case{Appearance::os9, 4}, Case{Appearance::os15, 4}, Case{Appearance::os16, 8}, Case{Appearance::os17, 8},
                          Case{Appearance::os26, 8}, Case{Appearance::mouse, 8}}) {
        EXPECT_EQ(KvtMessagesViewController::keyboardGap(c.look), c.gap);
        const auto made = list(c.look, {});
        // The keyboard's top is at 367 in a view 667 high, so it covers 300 points. With the gap
        // the constant is 304 or 308.
        EXPECT_EQ(made->toolbarBottomConstantForKeyboardFrame(ui::Rect(0, 667 - 300, 375, 300)), 300 + c.gap);
        // The frame starts 33 points below the view's bottom. The overlap counts as zero and not
        // as -33, which leaves the gap alone.
        EXPECT_EQ(made->toolbarBottomConstantForKeyboardFrame(ui::Rect(0, 700, 375, 300)), c.gap) << "a keyboard below the list";
    }
}

// A keyboard frame is ignored while the toolbar rests at the bottom and no keyboard is in use, and
// followed once the toolbar has been lifted.
TEST(KvtMessagesViewControllerTest, KeyboardFramesMoveTheToolbarByLookTable) {
    struct Case {
        Appearance look;
        double constant;
    };
    for (const auto& c : {Case{Appearance::os15, 304}, Case{Appearance::os18, 308}}) {
        const auto made = list(c.look, {});
        // Appearing collapses the toolbar to no height. The list's bottom inset further down is
        // therefore the constant by itself, with no toolbar height added.
        made->viewWillAppear(false);
        EXPECT_EQ(made->toolbarHeightConstant(), 0) << "the kit's own toolbar is collapsed";
        made->keyboardDidChangeFrame(*made->keyboardController(), ui::Rect(0, 667 - 300, 375, 300));
        EXPECT_EQ(made->toolbarBottomLayoutGuideConstant(), 0) << "no keyboard in use and the toolbar at the bottom: nothing moves";
        // Any distance other than zero marks the toolbar as lifted. The 10 is replaced by the next
        // frame and not added to it: the result is 308 on os18, not 318.
        made->kvt_setToolbarBottomLayoutGuideConstant(10);
        made->keyboardDidChangeFrame(*made->keyboardController(), ui::Rect(0, 667 - 300, 375, 300));
        EXPECT_EQ(made->toolbarBottomLayoutGuideConstant(), c.constant);
        // On os18 the toolbar's lower edge is at 667 - 308 = 359, which is 8 points above the
        // keyboard's top at 367.
        EXPECT_EQ(made->inputToolbar()->frame().maxY(), 667 - c.constant);
        EXPECT_EQ(made->collectionView()->contentInset().bottom, c.constant) << "the list stays clear of the keyboard";
    }
}

// Rows alternate, starting with a received one: row 0 is theirs, row 1 is mine. Each text carries
// its index, so no two rows within one call read the same.
std::vector<std::shared_ptr<KvtMessage>> manyRows(int count) {
    std::vector<std::shared_ptr<KvtMessage>> rows;
    for (int i = 0; i < count; ++i) rows.push_back(kvt_testing::text(i % 2 ? me : them, QStringLiteral("row %1").arg(i), i % 60));
    return rows;
}

// The bottom means two things. Without the typing footer the scroll ends at the last row's lower
// edge, leaving the section inset under it out of sight; with the footer shown it goes to the end
// of the content.
TEST(KvtMessagesViewControllerTest, ScrollToBottomRules) {
    const auto empty = list(Appearance::os18, {});
    // With no rows there is no last index path to scroll to, and the call must leave the offset at
    // zero.
    empty->scrollToBottom(false);
    EXPECT_EQ(empty->collectionView()->contentOffset().y, 0);

    const auto made = list(Appearance::os18, manyRows(60));
    made->scrollToBottom(false);
    made->view()->layoutIfNeeded();
    const auto& view = *made->collectionView();
    const auto last = view.layoutAttributesForItem({0, 59});
    ASSERT_TRUE(last.has_value());
    // The inset hides the lowest part of the list, so what is in sight ends 44 points above the
    // list's own bottom. The toolbar has its height here because viewWillAppear was not called.
    const double visibleBottom = view.bounds().height() - view.contentInset().bottom;
    EXPECT_EQ(view.contentInset().bottom, 44) << "above the toolbar";
    EXPECT_NEAR(view.contentOffset().y + visibleBottom, last->frame.maxY(), 0.5) << "the last row at the bottom edge";
    EXPECT_TRUE(made->contentEndIsOutOfSight()) << "the section inset below the last row is more than 2 points";

    made->extraBubbleHeight = 40;
    made->setShowTypingIndicator(true);
    made->scrollToBottom(false);
    EXPECT_NEAR(view.contentOffset().y + visibleBottom, view.contentSize().height, 0.5) << "the typing footer in sight";
    EXPECT_FALSE(made->contentEndIsOutOfSight());
}

// Two lists get the same 60 rows one by one, one of them under a hold. The hold may save layout
// work but must not change the outcome, so offset and content size have to match at the end.
TEST(KvtMessagesViewControllerTest, HeldScrollsWaitAndTheLastHoldEndsAtTheBottomAsAnUnheldScroll) {
    const auto unheld = list(Appearance::os18, manyRows(3));
    const auto held = list(Appearance::os18, manyRows(3));
    for (const auto& made : {unheld, held}) made->scrollToBottom(false);
    const double top = held->collectionView()->contentOffset().y;
    {
        // Holds are counted: two live here, one after the inner scope closes, none after the
        // outer. The waiting scroll runs only when the count reaches zero.
        const KvtMessagesViewController::ScrollHold outer(*held);
        {
            const KvtMessagesViewController::ScrollHold inner(*held);
            for (const auto& row : manyRows(60)) {
                held->messages.push_back(row);
                held->finishReceivingMessage(false);
            }
        }
        EXPECT_EQ(held->collectionView()->contentOffset().y, top) << "an inner hold ending scrolls nothing";
    }
    for (const auto& row : manyRows(60)) {
        unheld->messages.push_back(row);
        unheld->finishReceivingMessage(false);
    }
    // Guards the comparison that follows: if neither list had scrolled, their offsets would be
    // equal too.
    EXPECT_GT(unheld->collectionView()->contentOffset().y, top + 100);
    EXPECT_EQ(held->collectionView()->contentOffset(), unheld->collectionView()->contentOffset());
    EXPECT_EQ(held->collectionView()->contentSize(), unheld->collectionView()->contentSize());

    // Without a scroll waiting, the hold ending leaves the list where it was.
    held->collectionView()->setContentOffset({0, 50});
    { const KvtMessagesViewController::ScrollHold idle(*held); }
    // A hold that saw no scroll request has nothing to run, so a reader who has scrolled away is
    // not pulled to the bottom.
    EXPECT_EQ(held->collectionView()->contentOffset().y, 50);
}

// Of two scrolls asked for under one hold the later one counts, together with its animated flag.
// Here that is the animated one.
TEST(KvtMessagesViewControllerTest, TheLastScrollThatWaitedKeepsItsAnimation) {
    // Has to exist before the scroll starts, so that the animation advances only when the test
    // moves the clock.
    foundation::ScopedVirtualClock clock;
    const auto made = list(Appearance::os18, manyRows(60));
    made->collectionView()->setContentOffset({0, 0});
    {
        const KvtMessagesViewController::ScrollHold hold(*made);
        made->scrollToBottom(false);
        made->scrollToBottom(true);
    }
    // Had the earlier, unanimated request been kept, the offset would already be at the end of 60
    // rows.
    EXPECT_LT(made->collectionView()->contentOffset().y, 100) << "the scroll has only begun";
    clock.advance(2);
    const auto unheld = list(Appearance::os18, manyRows(60));
    unheld->scrollToBottom(false);
    // An animated scroll that waited must come to rest exactly where a plain one lands.
    EXPECT_EQ(made->collectionView()->contentOffset(), unheld->collectionView()->contentOffset());
}

// Setting the indicator to the state it already has must not invalidate the layout, since that
// would cost a full pass for nothing. isPrepared() is the probe: it stays true after the idle call
// and turns false once the footer is really shown.
TEST(KvtMessagesViewControllerTest, HidingAHiddenTypingIndicatorLeavesTheLayout) {
    const auto made = list(Appearance::os18, manyRows(3));
    made->view()->layoutIfNeeded();
    ASSERT_TRUE(made->collectionViewLayout()->isPrepared());
    made->setShowTypingIndicator(false);
    EXPECT_TRUE(made->collectionViewLayout()->isPrepared());
    // The height the conversation gives a short reply's bubble.
    made->extraBubbleHeight = 44;
    made->setShowTypingIndicator(true);
    EXPECT_FALSE(made->collectionViewLayout()->isPrepared());
    made->view()->layoutIfNeeded();
    const auto footer = std::dynamic_pointer_cast<KvtMessagesTypingIndicatorFooterView>(
        made->collectionView()->supplementaryView(ui::CollectionViewFlowLayout::elementKindSectionFooter, {0, 0}));
    ASSERT_NE(footer, nullptr);
    EXPECT_NE(footer->bubbleImageView->layer()->animation(KvtMessagesTypingIndicatorFooterView::pulsingKey), nullptr);

    // What shows: the bubble painted under the last row, every painted line of it inside the footer.
    const ui::Rect place = footer->convertRect(footer->bounds(), made->view().get());
    const auto lastRow = made->collectionView()->cellForItem({0, 2});
    ASSERT_NE(lastRow, nullptr);
    EXPECT_GE(place.minY(), lastRow->convertRect(lastRow->bounds(), made->view().get()).maxY());
    const ui::Rect bubble = footer->bubbleImageView->convertRect(footer->bubbleImageView->bounds(), made->view().get());
    // Rendered at scale 1, so a point in the view's coordinates is the pixel with the same
    // numbers.
    const QImage image = ui::OffscreenHost(made->view(), {375, 667}, 1).render();
    int first = -1, last = -1;
    // Starts 10 lines above the footer and ends 10 below it, so paint that spills out of the
    // footer is caught. A line counts as soon as one pixel in the bubble's columns is not white:
    // first keeps the earliest such line and last moves on to the latest.
    for (int y = int(place.minY()) - 10; y < int(place.maxY()) + 10; ++y) {
        for (int x = int(bubble.minX()); x < int(bubble.maxX()); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::white)) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    ASSERT_GE(first, 0) << "the bubble is painted";
    EXPECT_GE(first, int(place.minY()));
    EXPECT_LT(last, int(place.maxY()));
    EXPECT_GE(last - first + 1, 30) << "the whole bubble, not a sliver of it";
}

TEST(KvtMessagesViewControllerTest, LoadEarlierHeaderReportsItsButton) {
    // Built by hand and not through list(), which makes a plain TestList. The override replaces
    // the delegate callback that the header's button ends in.
    class Listening : public TestList {
    public:
        using TestList::TestList;
        void didTapLoadEarlierMessagesButton(KvtMessagesCollectionView&, KvtMessagesLoadEarlierHeaderView&) override { ++presses; }
        int presses = 0;
    };
    auto made = ui::make<Listening>(Appearance::os18, kvt_testing::kitPictures());
    made->localSenderId = me;
    made->messages = manyRows(3);
    made->view()->setFrame(ui::Rect(0, 0, 375, 667));
    // Turned on before the first layout pass, so the header is part of the list from the start.
    made->setShowLoadEarlierMessagesHeader(true);
    made->view()->layoutIfNeeded();
    const auto header = std::dynamic_pointer_cast<KvtMessagesLoadEarlierHeaderView>(
        made->collectionView()->supplementaryView(ui::CollectionViewFlowLayout::elementKindSectionHeader, {0, 0}));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->frame().height(), 32);
    EXPECT_EQ(header->loadButton->titleLabel()->text(), QStringLiteral("Load Earlier Messages"));
    // Fires the button's event directly, with no touch, and follows it through the header and the
    // list to the delegate.
    header->loadButton->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_EQ(made->presses, 1);
}

// Walks the menu in its real order: asking whether a row may show one also selects that row,
// showing the menu points it at the bubble, and hiding it drops the selection. Copy and delete
// take their row from the path passed in, so delete works after the selection is gone.
TEST(KvtMessagesViewControllerTest, EditMenuCopiesAndDeletesTextRowsOnly) {
    ui::AttributedString styled(QStringLiteral("meet at the bridge"), {.font = ui::Font::boldSystemFont(17)});
    const auto made = list(Appearance::os18, {std::make_shared<KvtMessage>(them, them, QDateTime::currentDateTimeUtc(), styled),
                                              media(them), kvt_testing::text(me, "bye")});
    made->view()->layoutIfNeeded();
    EXPECT_FALSE(made->shouldShowMenuForItem({0, 1})) << "no menu for media rows";
    ASSERT_TRUE(made->shouldShowMenuForItem({0, 0}));
    EXPECT_EQ(made->selectedIndexPathForMenu(), ui::IndexPath(0, 0));
    EXPECT_TRUE(made->canPerformAction(ui::MenuController::copyAction, {0, 0}));
    EXPECT_FALSE(made->canPerformAction(QStringLiteral("paste:"), {0, 0}));
    made->performAction(*made->collectionView(), ui::MenuController::copyAction, {0, 0});
    // The message is set in bold, but the pasteboard string has to be the bare characters.
    EXPECT_EQ(ui::Pasteboard::general().string(), QStringLiteral("meet at the bridge"));
    ui::MenuController::shared().setMenuVisible(true);
    EXPECT_TRUE(made->kvt_isMenuVisible());
    EXPECT_FALSE(ui::MenuController::shared().targetRect().isEmpty()) << "the menu points at the bubble";
    ui::MenuController::shared().setMenuVisible(false);
    EXPECT_FALSE(made->selectedIndexPathForMenu().has_value());
    made->performAction(*made->collectionView(), ui::MenuController::deleteAction, {0, 0});
    made->view()->layoutIfNeeded();
    ASSERT_EQ(made->messages.size(), 2u);
    // Checks that the list has noticed the removal as well. Its count and the vector must both go
    // from 3 to 2.
    EXPECT_EQ(made->collectionView()->numberOfItemsInSection(0), 2);
}

// Checks what is actually painted and not only what the views report. Each sample point is taken
// relative to a bubble's frame, so the test survives a change in row heights.
TEST(KvtMessagesViewControllerTest, RenderedListProbes) {
    QImage green(210, 150, QImage::Format_ARGB32_Premultiplied);
    green.fill(QColor(0, 200, 0));
    auto photo = std::make_shared<KvtPhotoMediaItem>(ui::Image(green, 1));
    // The photo is cut to a bubble shape by its own mask. False picks the received shape, matching
    // the sender of the row it is put in.
    photo->setAppliesMediaViewMaskAsOutgoing(false);
    photo->setKitPictures(kvt_testing::kitPictures());
    const auto made = list(Appearance::os18, {kvt_testing::text(them, "incoming words"), kvt_testing::text(me, "outgoing words"),
                                              std::make_shared<KvtMessage>(them, them, QDateTime::currentDateTimeUtc(), photo)});
    made->collectionView()->reloadData();
    made->view()->layoutIfNeeded();
    QCoreApplication::processEvents();
    const QImage image = ui::OffscreenHost(made->view(), {375, 667}, 1).render();
    // Gives the bubble's frame in the coordinates of the controller's view, which are also the
    // image's pixels at scale 1.
    const auto frameOf = [&](int item) {
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made->collectionView()->cellForItem({0, item}));
        return cell->messageBubbleContainerView->convertRect(cell->messageBubbleContainerView->bounds(), made->view().get());
    };
    const auto at = [&](double x, double y) { return image.pixelColor(int(x), int(y)); };
    const ui::Rect incoming = frameOf(0), outgoing = frameOf(1), picture = frameOf(2);
    // The bubble colour is 0.9 of 255, about 230. The point lies 3 below the top edge, above the
    // text, so a letter cannot darken it.
    EXPECT_NEAR(at(incoming.center().x, incoming.minY() + 3).red(), 230, 3) << "the incoming bubble's grey";
    // Near the left edge at half height, clear of both the text and the round corners. The bubble
    // is red 0 and blue 1, hence the limits of 10 and 240.
    const QColor blue = at(outgoing.minX() + 5, outgoing.center().y);
    EXPECT_LT(blue.red(), 10);
    EXPECT_GT(blue.blue(), 240);
    // Tails: bottom right for outgoing, bottom left for incoming; the other bottom corner is round.
    EXPECT_GT(at(outgoing.maxX() - 2, outgoing.maxY() - 1).blue(), 200);
    // White here is the page behind the bubble: a square corner would paint this pixel blue.
    EXPECT_EQ(at(outgoing.minX() + 1, outgoing.maxY() - 1), QColor(Qt::white));
    EXPECT_LT(at(incoming.minX() + 2, incoming.maxY() - 1).red(), 240);
    EXPECT_EQ(at(incoming.maxX() - 1, incoming.maxY() - 1), QColor(Qt::white));
    // The photo in the incoming bubble's shape: green inside, white beyond its round top corners.
    EXPECT_EQ(at(picture.center().x, picture.center().y), QColor(0, 200, 0));
    EXPECT_EQ(at(picture.minX() + 1, picture.minY() + 1), QColor(Qt::white));
    EXPECT_EQ(at(picture.maxX() - 1, picture.minY() + 1), QColor(Qt::white));
}

}  // namespace
}  // namespace velkaro
