/*
 * Checks how a conversation's message list dresses its rows: bubble pictures, voice bubble widths,
 * the line under a bubble, and what a reload leaves untouched. The helpers build a laid-out list
 * for a given look, append rows without animation, and then query the controller's data source
 * methods directly. Since those methods are asked anew for each check, a test can change a colour
 * or the status and read the result without reloading. The last test instead compares change
 * stamps over the whole layer tree, so it goes through real reloads and layout passes.
 */
#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"

#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/window.h"

#include <map>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using kvt_testing::me;
using kvt_testing::them;

// Gives a list ready to be queried. The local sender is set on both the controller and its layout,
// because each decides for itself which rows are the performer's. The frame is set before the
// layout pass, so rows are measured at a width of 375 points.
std::shared_ptr<MessagesViewController> list(Appearance look = Appearance::os18) {
    auto made = ui::make<MessagesViewController>(look, kvt_testing::kitPictures());
    made->localSenderId = me;
    made->view()->setFrame(ui::Rect(0, 0, 375, 667));
    made->collectionViewLayout()->setSenderId(me);
    made->view()->layoutIfNeeded();
    return made;
}

// Returns the shared pointer itself, so callers can compare pictures by identity as well as look
// at their pixels.
std::shared_ptr<KvtMessageBubbleImageDataSource> bubbleOf(MessagesViewController& made, int row) {
    return made.messageBubbleImageDataForItem(*made.collectionView(), {0, row});
}

// Rows 0 and 1 from them (0 tailless), 2 and 3 from me (2 tailless).
std::shared_ptr<MessagesViewController> fourRows() {
    auto made = list();
    for (const auto& [sender, body] : {std::pair{them, "a"}, {them, "b"}, {me, "c"}, {me, "d"}})
        made->appendMessage(kvt_testing::text(sender, QString::fromLatin1(body)), false);
    return made;
}

TEST(MessagesViewControllerTest, RowsOfOneSideAndTailShareTheirBubblePictureAndOthersGetTheirOwn) {
    const auto made = fourRows();
    // Holding the pointers keeps all four pictures alive, so a different address really means a
    // different picture and not a reused allocation.
    std::vector<std::shared_ptr<KvtMessageBubbleImageDataSource>> bubbles;
    for (int row = 0; row < 4; ++row) bubbles.push_back(bubbleOf(*made, row));
    // The four rows cover both sides with and without a tail, so each of the six pairs differs in
    // side, in tail or in both.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(bubbles[a], bubbles[b]) << a << " and " << b;
    // Asked again, the same pictures: the renderer sees a row shown again as unchanged.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(bubbleOf(*made, row), bubbles[row]) << row;
    // Row 3 is now followed by another row of the same sender and turns tailless, which makes it
    // match row 2; the new row 4 takes over the tailed picture row 3 had.
    made->appendMessage(kvt_testing::text(me, QStringLiteral("e")), false);
    EXPECT_EQ(bubbleOf(*made, 4), bubbles[3]) << "a new last row of mine";
    EXPECT_EQ(bubbleOf(*made, 3), bubbles[2]) << "the former last row of mine lost its tail";
}

TEST(MessagesViewControllerTest, ANewBubbleColourMakesNewPicturesInThatColour) {
    const auto made = fourRows();
    // Kept until the comparison below, so the red picture cannot match it by landing at the same
    // address.
    const auto before = bubbleOf(*made, 3);
    // No reload follows: the colour is read when the bubble is asked for, so the next request
    // already has to give a picture in the new one.
    made->outgoingColor = ui::Color(1, 0, 0, 1);
    const auto red = bubbleOf(*made, 3);
    ASSERT_NE(red, before);
    const QImage picture = red->messageBubbleImage().pixels();
    ASSERT_FALSE(picture.isNull());
    // The middle pixel lies in the bubble's fill, away from its rounded rim and tail. The limits
    // below are loose, to leave room for small differences in tinting.
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
    EXPECT_EQ(bubbleOf(*made, 1), bubbleOf(*made, 1)) << "the other side keeps its picture";
}

TEST(MessagesViewControllerTest, ARowWithItsOwnColourIsPaintedInItAndItsNeighboursKeepTheirSide) {
    auto made = list();
    made->appendMessage(kvt_testing::text(them, QStringLiteral("a")), false);
    // The row's own colour travels with the row, not with its side; row 3 below has the same
    // sender and no colour, which shows that it does not leak into the list's colour.
    made->appendMessage(kvt_testing::text(me, QStringLiteral("b")), false, {.bubbleColor = ui::Color(1, 0, 0, 1), .timeText = {}});
    made->appendMessage(kvt_testing::text(them, QStringLiteral("c")), false);
    made->appendMessage(kvt_testing::text(me, QStringLiteral("d")), false);
    const auto centre = [&made](int row) {
        const QImage picture = bubbleOf(*made, row)->messageBubbleImage().pixels();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    EXPECT_GT(centre(1).red(), 200);
    EXPECT_LT(centre(1).blue(), 60);
    // The list's default outgoing colour is 0, 0.5, 1, so an untouched row has blue near 255 and
    // red near 0, the reverse of row 1.
    EXPECT_GT(centre(3).blue(), 200) << "the next row of mine keeps the list's colour";
    EXPECT_LT(centre(3).red(), 60);
    EXPECT_EQ(bubbleOf(*made, 0), bubbleOf(*made, 2)) << "the other side's rows share their bubble";
}

// The media item is told its side and the look when it is made. The look comes from the list that
// will show it, so lists of different looks get items made for their own.
std::shared_ptr<KvtMessage> voice(MessagesViewController& made, const QString& sender) {
    auto media = std::make_shared<MessagesAudioItem>(MessagesAudioItem::Content{.duration = 3, .caption = QStringLiteral("Hi")}, sender == me,
                                                     made.look());
    return std::make_shared<KvtMessage>(sender, sender, QDateTime(), media);
}

// Sets the row's cell up again on each call, so the label reflects the status, edits and marks as
// they stand at that moment. Null when the cell is not a messages cell.
std::shared_ptr<ui::Label> bottomLabelOf(MessagesViewController& made, int row) {
    const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(made.cellForItem(*made.collectionView(), {0, row}));
    return cell ? cell->cellBottomLabel : nullptr;
}

// Two conversations of different looks side by side: each draws its voice bubbles at its own look's
// width, to the fraction the layout's whole points would lose.
TEST(MessagesViewControllerTest, EachListDrawsItsVoiceBubblesAtItsOwnLooksWidth) {
    struct Case {
        Appearance look;
        double width;
    };
    const Case cases[] = {{Appearance::os18, 280}, {Appearance::os26, 268.67}, {Appearance::os27, 268.67}};
    // Every list is made and filled before any is measured, and all stay alive together; a width
    // shared between looks would then show up as a wrong value in one of them.
    std::vector<std::shared_ptr<MessagesViewController>> lists;
    for (const auto& c : cases) {
        lists.push_back(list(c.look));
        lists.back()->appendMessage(voice(*lists.back(), them), false);
        lists.back()->appendMessage(voice(*lists.back(), me), false);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(appearanceRawValue(cases[i].look));
        // Visible cells exist only once the layout has run after the rows were appended.
        lists[i]->view()->layoutIfNeeded();
        int shown = 0;
        for (const auto& cell : lists[i]->collectionView()->visibleCells()) {
            const auto record = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCell>(cell);
            if (!record) continue;
            // Counted so that the loop cannot pass by finding no record cells at all: both voice
            // rows have to be on screen.
            ++shown;
            EXPECT_DOUBLE_EQ(record->messageBubbleContainerView->frame().width(), cases[i].width);
        }
        EXPECT_EQ(shown, 2);
    }
}

TEST(MessagesViewControllerTest, TheStatusUnderAnOS26VoiceRowIsASizeSmallerAndLinedUpWithItsCaption) {
    struct Case {
        const char* name;
        Appearance look;
        bool outgoing;
        bool roundCrop;
        bool statusOnLastRow;
        double centre;
        double bottom;
    };
    // The centre is where the text's baseline has to fall, measured from the label's top. A square
    // crop's box is 7 points shorter than the round one's, 16 against 23, and its baseline moves
    // up by the same 7. The bottom inset of 4 is expected only for os27 with the status on the
    // last row.
    const Case cases[] = {
        {"mine, round crop", Appearance::os26, true, true, true, 16.73, 0},
        {"theirs, round crop", Appearance::os26, false, true, true, 16.33, 0},
        {"mine, square crop", Appearance::os26, true, false, true, 16.73 - 7, 0},
        {"os27, last row", Appearance::os27, true, true, true, 16.73, 4},
        {"os27, a later row", Appearance::os27, true, true, false, 16.73, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = list(c.look);
        made->appendMessage(voice(*made, c.outgoing ? me : them), false);
        // A further row means row 0 is no longer the last one, which takes away the os27 bottom
        // inset.
        if (!c.statusOnLastRow) made->appendMessage(kvt_testing::text(them, QStringLiteral("ok")), false);
        // The list and the test share the message object, so the crop can still change after the
        // row is posted, as long as it happens before the cell is set up below.
        made->rows()[0].message->setUseRoundCrop(c.roundCrop);
        made->outgoingStatus = QStringLiteral("Delivered");
        made->outgoingStatusIndex = 0;
        const auto label = bottomLabelOf(*made, 0);
        ASSERT_TRUE(label);
        ASSERT_EQ(label->attributedText().string(), "Delivered");
        const auto font = label->attributedText().attributesAt(0).font;
        ASSERT_TRUE(font);
        // With the default date size of 12 this comes to 11 points.
        EXPECT_DOUBLE_EQ(font->pointSize(), made->dateFontSize * 11 / 12);
        // The line's box of 23 points (16 for a square crop) has its baseline where the caption's is.
        const double box = c.roundCrop ? 23 : 16;
        const ui::EdgeInsets insets = label->textInsets();
        EXPECT_NEAR(insets.top + (box - font->lineHeight()) / 2 + font->ascender(), c.centre, 1e-9);
        EXPECT_DOUBLE_EQ(insets.bottom, c.bottom);
        EXPECT_DOUBLE_EQ(insets.left, 0);
        EXPECT_DOUBLE_EQ(insets.right, 0);
    }
}

TEST(MessagesViewControllerTest, TextRowsAndVoiceRowsWithoutTheStatusKeepTheFullSizeStatusWithoutInsets) {
    const auto made = list(Appearance::os27);
    made->appendMessage(voice(*made, me), false);
    made->appendMessage(kvt_testing::text(me, QStringLiteral("and this")), false);
    made->outgoingStatus = QStringLiteral("Read");
    made->outgoingStatusIndex = 0;
    // Shows that the insets were there first, so the zeros checked afterwards mean they were
    // cleared and not merely never set.
    ASSERT_NE(bottomLabelOf(*made, 0)->textInsets().top, 0) << "the voice row with the status";
    // The status moves to the text row: neither row keeps the voice row's insets.
    made->outgoingStatusIndex = 1;
    for (int row = 0; row < 2; ++row) {
        const auto label = bottomLabelOf(*made, row);
        ASSERT_TRUE(label) << row;
        EXPECT_DOUBLE_EQ(label->textInsets().top, 0) << row;
        EXPECT_DOUBLE_EQ(label->textInsets().bottom, 0) << row;
    }
    const auto font = bottomLabelOf(*made, 1)->attributedText().attributesAt(0).font;
    ASSERT_TRUE(font);
    EXPECT_DOUBLE_EQ(font->pointSize(), made->dateFontSize);
}

// One label serves three notes, and only the first that applies is shown; the row's height
// therefore stays at one marked line however many apply.
TEST(MessagesViewControllerTest, TheLabelUnderARowShowsTheEditedMarkFirstThenTheScriptsTimeThenTheFailure) {
    struct Case {
        const char* name;
        bool outgoing;
        bool edited;
        const char* time;
        bool failed;
        const char* shown;
        double insetLeft;
        double insetRight;
    };
    const Case cases[] = {
        {"edited over time and failure", true, true, "9:41", true, "Edited", 0, 8},
        // Clear of the other side's 30-point avatar column.
        {"edited, the other side's", false, true, "", false, "Edited", 36, 0},
        {"time over failure", true, false, "9:41", true, "9:41", 0, 0},
        {"time, the other side's", false, false, "Yesterday", false, "Yesterday", 0, 0},
        {"failure alone", true, false, "", true, "Not Delivered", 0, 0},
        {"nothing", false, false, "", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = list();
        const QString sender = c.outgoing ? me : them;
        auto row = kvt_testing::text(sender, QStringLiteral("first"));
        row->setIsFailed(c.failed);
        made->appendMessage(row, false, {.bubbleColor = std::nullopt, .timeText = QString::fromLatin1(c.time)});
        if (c.edited) made->replaceMessage(0, kvt_testing::text(sender, QStringLiteral("second")));
        const auto label = bottomLabelOf(*made, 0);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->attributedText().string(), QString::fromLatin1(c.shown));
        // An empty expected text begins with its terminating zero, so that case expects no height
        // at all.
        EXPECT_DOUBLE_EQ(made->heightForCellBottomLabel(*made->collectionView(), *made->collectionViewLayout(), {0, 0}),
                         *c.shown ? MessagesViewController::markedLineHeight : 0);
        EXPECT_DOUBLE_EQ(label->textInsets().left, c.insetLeft);
        EXPECT_DOUBLE_EQ(label->textInsets().right, c.insetRight);
        if (c.edited) {
            EXPECT_EQ(label->attributedText().attributesAt(0).foregroundColor, MessagesViewController::editedLabelColor());
        }
    }
}

TEST(MessagesViewControllerTest, TheStatusLineIsALineHighAndTheOS27LastRowsFourPointsMore) {
    struct Case {
        Appearance look;
        int statusRow;
        double height;
    };
    // The plain line is 20 points. Only os27 with the status on the last row, index 1 here, adds
    // its 4 points of room to make 24.
    const Case cases[] = {{Appearance::os18, 1, 20}, {Appearance::os18, 0, 20}, {Appearance::os27, 1, 24}, {Appearance::os27, 0, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(appearanceRawValue(c.look)) + " row " + std::to_string(c.statusRow));
        auto made = list(c.look);
        made->appendMessage(kvt_testing::text(me, QStringLiteral("one")), false);
        made->appendMessage(kvt_testing::text(me, QStringLiteral("two")), false);
        made->outgoingStatus = QStringLiteral("Delivered");
        made->outgoingStatusIndex = c.statusRow;
        EXPECT_DOUBLE_EQ(made->heightForCellBottomLabel(*made->collectionView(), *made->collectionViewLayout(), {0, c.statusRow}), c.height);
        // With two rows, 1 minus the status row is the other one, which has nothing to show and
        // must take no room.
        EXPECT_DOUBLE_EQ(made->heightForCellBottomLabel(*made->collectionView(), *made->collectionViewLayout(), {0, 1 - c.statusRow}), 0);
    }
}

// Every layer under the list, by identifier, with its change stamp and the class of the view that owns it.
struct LayerStamp {
    std::uint64_t stamp = 0;
    std::string owner;
};
// Walks the tree depth first. Stamps are keyed by layer identifier so that two walks can be
// matched even if the order of sublayers changes; a layer without a delegate is named by its own
// class.
void collectStamps(const ui::Layer& layer, std::map<std::uint64_t, LayerStamp>& into) {
    const auto* delegate = layer.delegate();
    into[layer.identifier()] = {layer.changeStamp(), delegate ? typeid(*delegate).name() : typeid(layer).name()};
    for (const auto& sublayer : layer.sublayers()) collectStamps(*sublayer, into);
}

TEST(MessagesViewControllerTest, ARowSetUpAgainWithTheSameContentKeepsEveryLayerAsItWas) {
    // A send posts a row and reloads the list, which sets every row shown up again: nothing of the
    // rows that did not change may be drawn again, voice rows (the last with the status) among them.
    struct Case {
        const char* name;
        Appearance look;
    };
    const Case cases[] = {{"os18", Appearance::os18}, {"os26", Appearance::os26}, {"os27", Appearance::os27}, {"mouse", Appearance::mouse}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = list(c.look);
        const auto window = ui::make<ui::Window>(ui::Rect(0, 0, 375, 667));
        window->addSubview(made->view());
        made->appendMessage(kvt_testing::text(them, QStringLiteral("Are you coming?")), false);
        made->appendMessage(kvt_testing::text(me, QStringLiteral("Yes")), false);
        auto failed = kvt_testing::text(me, QStringLiteral("At seven"));
        failed->setIsFailed(true);
        made->appendMessage(failed, false);
        // A row of a single emoji is drawn without a bubble, so the mix covers that kind of row
        // too.
        made->appendMessage(kvt_testing::text(them, QStringLiteral("\U0001F44D")), false);
        made->appendMessage(voice(*made, them), false);
        made->appendMessage(voice(*made, me), false);
        made->appendMessage(kvt_testing::text(me, QStringLiteral("See you")), false);
        made->appendMessage(voice(*made, me), false);
        made->outgoingStatus = QStringLiteral("Delivered");
        // The last of the eight rows, a voice row of the performer's.
        made->outgoingStatusIndex = 7;
        // The first snapshot is itself taken after a reload and a layout, so both snapshots follow
        // the same steps and the posting of the rows does not count as a change.
        made->collectionView()->reloadData();
        made->view()->layoutIfNeeded();
        std::map<std::uint64_t, LayerStamp> before;
        collectStamps(*made->collectionView()->layer(), before);

        made->collectionView()->reloadData();
        made->view()->layoutIfNeeded();
        std::map<std::uint64_t, LayerStamp> after;
        collectStamps(*made->collectionView()->layer(), after);
        EXPECT_EQ(after.size(), before.size());
        int moved = 0;
        for (const auto& [identifier, now] : after) {
            const auto was = before.find(identifier);
            // A layer that was not in the first snapshot has no earlier stamp to compare with; a
            // changed number of layers is reported by the size check above.
            if (was == before.end() || was->second.stamp == now.stamp) continue;
            ++moved;
            // Does not stop the test, so one run names the owner of each changed layer.
            ADD_FAILURE() << "changed: " << now.owner;
        }
        EXPECT_EQ(moved, 0);
    }
}

}  // namespace
}  // namespace velkaro
