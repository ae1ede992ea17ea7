/*
 * Plays short scripted conversations on a test stage and checks what the messages screen posts,
 * shows and awaits, from typing and timed replies to headers, keyboard, reactions and voice rows.
 * A test writes a tab-separated script with settings, starts a stage, takes the shown screen from
 * it, then gives keys or touches and pumps the stage's time before it reads rows, views or
 * rendered pixels. Device, look and dark mode are chosen before the stage starts, so that the
 * screen comes up with them. Posted rows, the input bar's text and the cursor into the script are
 * the state these steps move along.
 */
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"

#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"
#include "Velkaro/scenes/messages/conversation/audio_message_row_os26.h"
#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_view.h"
#include "Velkaro/keyboard/keyboard_emoji_page.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_incoming.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_outgoing.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/controllers/interface_rotation.h"
#include "platform/ui/values/font.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The tests share only what the base fixture gives them, such as the folder the cues and their
// assets are written to, and the helpers here. Screen state does not carry over through this
// class, which has no fields of its own.
class MessagesSceneTest : public MessagesConversationTest {
protected:
    // A Messages cue playing the script, with the picture "hills".
    std::shared_ptr<Cue> conversation(const QString& label, const QByteArray& script, const QStringList& extra = {}) {
        auto cue = messagesConversationCue(folder, label, script, extra);
        QImage hills(300, 200, QImage::Format_RGB32);
        hills.fill(QColor(90, 150, 230));
        // Scripts name this picture by its file name without the ending, as in "<hills>".
        // QImage::save creates no folders, so the picture is saved only after the cue has been
        // made, when the assets folder has to be there.
        hills.save(QDir(folder.filePath("assets")).filePath("hills.png"));
        return cue;
    }

    // Flattens the list to one string a row, "sender: text", so that a whole conversation can be
    // compared at once. A row whose message has no text, such as a picture or a voice message,
    // reads "<media>"; a picture with a caption therefore gives two entries, "Anna: <media>" and
    // "Anna: Look".
    static QStringList rowTexts(const MessagesSceneViewController& screen) {
        QStringList texts;
        for (const auto& row : screen.messagesViewController->rows()) {
            const auto text = row.message->text();
            texts << (row.message->senderId() + ": " + (text ? text->string() : QStringLiteral("<media>")));
        }
        return texts;
    }

    // The other side's typing bubble as it shows: the footer's height under the rows (none while it is
    // hidden) and the dark dot pixels drawn inside its bubble, above the input bar.
    struct TypingBubble {
        double height = 0;
        int dotPixels = 0;
        // The darkness summed over the bubble's box: grows with the bubble's opacity.
        double ink = 0;
    };
    // Finds the footer of the list's only section, converts its bubble to window coordinates and
    // reads the bubble's pixels from a fresh render. Callers compare height against 0 for "no
    // bubble", so each way a footer can be out of sight has to end in the empty result.
    static TypingBubble typingBubble(ScreenStage& stage, const MessagesSceneViewController& screen) {
        const auto footer = std::dynamic_pointer_cast<KvtMessagesTypingIndicatorFooterView>(
            screen.messagesViewController->collectionView()->supplementaryView(ui::CollectionViewFlowLayout::elementKindSectionFooter, {0, 0}));
        // Frames are read just below, so pending layout has to be done first; otherwise the
        // bubble's box could be the one from before the last change.
        stage.window()->layoutIfNeeded();
        // Covers a footer that was not made or is of another class (the cast gives null), one that
        // is off the window, a hidden one and one of no height. The zeros returned then also keep
        // the input bar check below from judging a bubble that is not there.
        if (!footer || !footer->window() || footer->isHidden() || footer->frame().height() <= 0) return {};
        const ui::Rect bubble = footer->bubbleImageView->convertRect(footer->bubbleImageView->bounds(), stage.window().get());
        const ui::Rect input = screen.inputView->convertRect(screen.inputView->bounds(), stage.window().get());
        EXPECT_LT(bubble.maxY(), input.minY()) << "the bubble stands above the input bar";
        const QImage shown = stage.render();
        // Frames are in points and the image is in pixels. On an image twice as wide as the window
        // the scale is 2, and a bubble from y 100 to 128 is read in pixel rows 200 to 255.
        const double scale = shown.width() / stage.window()->bounds().width();
        // The pale bubble on white carries the darker dots.
        int dotPixels = 0;
        double ink = 0;
        // The loops are clamped to the image, since QImage::pixel is not defined for coordinates
        // outside it and a bubble may stand partly beyond the edge.
        for (int y = std::max(0, int(bubble.minY() * scale)); y < std::min(shown.height(), int(bubble.maxY() * scale)); ++y) {
            for (int x = std::max(0, int(bubble.minX() * scale)); x < std::min(shown.width(), int(bubble.maxX() * scale)); ++x) {
                const int gray = qGray(shown.pixel(x, y));
                // A pixel of gray 180 counts as a dot and adds 75 to the ink, while one of gray
                // 230 counts as no dot and still adds 25. That is why the count tells whether dots
                // are there and the ink tells how far a fade has come.
                dotPixels += gray < 190;
                ink += 255 - gray;
            }
        }
        return {footer->frame().height(), dotPixels, ink};
    }
};

// The shortest thread with a message to type, a status line and a reply. Sender and text are
// parted by a tab and each record ends in a newline; the status record becomes a line under the
// performer's row rather than a row of its own.
const QByteArray road = "Me\tHi\n<status>\tDelivered\nAnna\tHello there!\n";

// Walks one conversation from the first key to the end of the step. Counted from the send, the
// status line comes at 1.0 s, the typing bubble at 3.0 s and the reply by 4.0 s. The pumps stop
// 0.2 s short of the first two and then step onto them, so a timer that fires early fails as well
// as one that is late.
TEST_F(MessagesSceneTest, ConversationRoadTypesSendsShowsStatusBubbleAndReplyThenSpaceEnds) {
    ScreenStage stage({conversation("A", road), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    picture(stage, "road-1-start");
    EXPECT_TRUE(screen->isKeyboardShown());
    EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
    // QImage shares its pixels between copies, so a deep copy is taken to keep the picture from
    // before the press apart from what is drawn later.
    const QImage before = stage.render().copy();
    stage.key(Qt::Key_Down);
    EXPECT_EQ(screen->inputView->text(), "H");
    // The press shows on screen: in the input bar, and the key lit on the keyboard.
    EXPECT_NE(stage.render(), before);
    stage.key(Qt::Key_Down);
    EXPECT_EQ(screen->inputView->text(), "Hi");
    // With the text typed out no key is awaited any more, although the message still has to be
    // sent with Return.
    EXPECT_FALSE(screen->awaitedKey());
    picture(stage, "road-2-typed");

    stage.key(Qt::Key_Return);
    EXPECT_EQ(rowTexts(*screen), QStringList{"Me: Hi"});
    EXPECT_EQ(screen->inputView->text(), "");
    // Sending starts the timer for what follows. It is asserted before it is used, since the next
    // line reads through the pointer.
    ASSERT_TRUE(screen->replyTimer());
    EXPECT_TRUE(screen->replyTimer()->isValid());
    picture(stage, "road-3-sent");

    // The status line after "Status Delay", under the performer's row.
    stage.pump(0.8);
    // Checked at 0.8 s after the send, before the line is due at 1.0 s.
    EXPECT_TRUE(screen->messagesViewController->outgoingStatus.isEmpty());
    stage.pump(0.2);
    EXPECT_EQ(screen->messagesViewController->outgoingStatus, "Delivered");
    EXPECT_EQ(screen->messagesViewController->outgoingStatusIndex, 0);
    picture(stage, "road-4-status");

    // The typing bubble after "Reply Delay", the reply after "Bubbles Delay".
    stage.pump(1.8);
    // This is 2.8 s after the send and 1.8 s after the status line, so the reply's delay of two
    // seconds is counted from the status line and not from the send.
    EXPECT_FALSE(screen->messagesViewController->showTypingIndicator());
    stage.pump(0.2);
    EXPECT_TRUE(screen->messagesViewController->showTypingIndicator());
    // Faded in, the bubble shows under the last row, sized for the reply, with its dots drawn in.
    stage.pump(0.3);
    const TypingBubble typing = typingBubble(stage, *screen);
    EXPECT_GE(typing.height, 28);
    EXPECT_GT(typing.dotPixels, 50);
    picture(stage, "road-5-bubble");
    stage.pump(0.7);
    EXPECT_EQ(rowTexts(*screen), (QStringList{"Me: Hi", "Anna: Hello there!"}));
    EXPECT_FALSE(screen->messagesViewController->showTypingIndicator());
    EXPECT_TRUE(screen->isThreadDone());
    // Only the performer's row carries the status line; the reply's cell shows none.
    auto& list = *screen->messagesViewController;
    // The label is asked for by row: row 0 is the performer's "Hi" and row 1 is the reply. The
    // reply has no text at all rather than an empty one, which is what has_value tells apart.
    EXPECT_EQ(list.attributedTextForCellBottomLabel(*list.collectionView(), {0, 0})->string(), "Delivered");
    EXPECT_FALSE(list.attributedTextForCellBottomLabel(*list.collectionView(), {0, 1}).has_value());
    // The cell is checked besides the text the list hands out, because a reused cell could still
    // show the label of the row it stood for before.
    const auto replyCell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 1}));
    ASSERT_NE(replyCell, nullptr);
    EXPECT_TRUE(replyCell->cellBottomLabel->text().isEmpty());
    picture(stage, "road-6-reply");

    // Nothing is left: keys type nothing, and the space bar ends the step.
    stage.key(Qt::Key_Down);
    EXPECT_EQ(screen->inputView->text(), "");
    EXPECT_EQ(stage.current(), "A");
    // The key views are looked up by the text they type, so the test does not depend on where a
    // layout places the space bar. The list is asserted non-empty before its front is taken.
    const auto spaces = screen->keyboardViewController->keyViewsForText(" ");
    ASSERT_FALSE(spaces.empty());
    stage.tap(*spaces.front());
    // Leaves time for the move to the next cue, which the check below expects to be over.
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

// Return has two jobs here. The first press sends the typed message, the second brings the typing
// bubble and the third posts the reply. The status line is not held back by the trigger and still
// comes a second after the send.
TEST_F(MessagesSceneTest, WithTheRemoteTriggerRepliesWaitForEnterAndStatusLinesStillCome) {
    ScreenStage stage({conversation("A", road, {setting("Use remote trigger", toggle(true))}), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Return);
    stage.pump(1);
    EXPECT_EQ(screen->messagesViewController->outgoingStatus, "Delivered");
    // Thirty seconds is far beyond the three seconds after which the bubble comes by itself
    // without the trigger, so a timer that still ran would be caught here.
    stage.pump(30);
    EXPECT_EQ(screen->messagesViewController->rows().size(), 1u);
    EXPECT_EQ(typingBubble(stage, *screen).height, 0) << "no bubble before the remote";
    stage.key(Qt::Key_Return);
    stage.pump(1);
    // The remote brings the bubble, and it stays while the reply waits for the next press.
    for (int wait = 0; wait < 2; ++wait) {
        // The bubble is measured one second after the press and again thirty seconds later, and
        // another thirty seconds pass before the rows are counted. It therefore has to stay
        // without a timer ending it or posting the reply.
        const TypingBubble typing = typingBubble(stage, *screen);
        EXPECT_GE(typing.height, 28);
        EXPECT_GT(typing.dotPixels, 50);
        stage.pump(30);
    }
    EXPECT_EQ(screen->messagesViewController->rows().size(), 1u);
    stage.key(Qt::Key_Return);
    stage.pump(1);
    EXPECT_EQ(rowTexts(*screen), (QStringList{"Me: Hi", "Anna: Hello there!"}));
    EXPECT_EQ(typingBubble(stage, *screen).height, 0) << "the reply takes the bubble's place";
    picture(stage, "remote-reply");
}

// The other side's bubble fades in over a fifth of a second, five points under the last row, or at the
// very top of a list without rows.
TEST_F(MessagesSceneTest, TheTypingBubbleFadesInUnderTheLastRowOrAtTheTopOfAnEmptyList) {
    // "starting" is the number of messages posted quietly before the start and "top" is the
    // bubble's expected distance from the top of its footer. With one starting message the bubble
    // stands 5 points under "Hi"; with none there is no row above it and the distance is 0.
    const struct Case {
        const char* name;
        QByteArray script;
        int starting;
        double top;
    } cases[] = {{"under a row", "Me\tHi\nAnna\tHello there!\n", 1, 5}, {"no rows yet", "Anna\tHello there!\n", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({conversation("A", c.script, {setting("Use remote trigger", toggle(true)), setting("Starting Message", number(c.starting))})});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        // Waits longer than the usual reply delays, so that the press that follows is what brings
        // the bubble.
        stage.pump(5);
        stage.key(Qt::Key_Return);
        // Measured with no pump after the press, while the fade still has most of its way to go,
        // and once more after a second, when it is long over.
        const TypingBubble fading = typingBubble(stage, *screen);
        stage.pump(1);
        const TypingBubble shown = typingBubble(stage, *screen);
        EXPECT_GE(shown.height, 28);
        EXPECT_GT(shown.dotPixels, 50) << "clear of the header";
        // On an empty list the bubble's box starts under the header, whose own ink would count.
        if (c.starting > 0) {
            EXPECT_LT(fading.dotPixels, shown.dotPixels) << "half way through the fade the dots are paler";
        }
        const auto footer = std::dynamic_pointer_cast<KvtMessagesTypingIndicatorFooterView>(
            screen->messagesViewController->collectionView()->supplementaryView(ui::CollectionViewFlowLayout::elementKindSectionFooter, {0, 0}));
        ASSERT_TRUE(footer);
        // The frame is relative to the footer and not to the window, so this is the gap kept above
        // the bubble whatever the header's height is.
        EXPECT_EQ(footer->bubbleImageView->frame().minY(), c.top);
    }
}

// Under a list that fills the screen the typing bubble stands whole above the input bar, the last circle
// of its tail too.
TEST_F(MessagesSceneTest, TheTypingBubbleUnderAFullListStandsWholeAboveTheBar) {
    for (const Appearance look : {Appearance::os15, Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(appearanceRawValue(look));
        QByteArray script;
        // Fourteen rows fill the screen, and the starting message count of 14 posts just these,
        // which leaves Anna's record as the next one. The keyboard is up as well, so the list has
        // the least room and the bubble is most easily cut off.
        for (int row = 0; row < 14; ++row) script += "Me\tRow " + QByteArray::number(row) + "\n";
        script += "Anna\tHello there!\n";
        ScreenStage stage({conversation("A", script, {setting("Use remote trigger", toggle(true)), setting("Starting Message", number(14)),
                                                      setting("Show Keyboard at Start", toggle(true))})},
                          look);
        stage.start();
        stage.pump(5);
        stage.key(Qt::Key_Return);
        stage.pump(1);
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto footer = std::dynamic_pointer_cast<KvtMessagesTypingIndicatorFooterView>(
            screen->messagesViewController->collectionView()->supplementaryView(ui::CollectionViewFlowLayout::elementKindSectionFooter, {0, 0}));
        ASSERT_TRUE(footer);
        // The bubble and the bar live in different parent views, so both are converted to the
        // screen's own view before their edges are compared. Half a point is allowed for rounding.
        const ui::Rect bubble = footer->bubbleImageView->convertRect(footer->bubbleImageView->bounds(), screen->view().get());
        const ui::Rect bar = screen->keyboardController()->areaView()->convertRect(screen->keyboardController()->barFrame(), screen->view().get());
        EXPECT_LE(bubble.maxY(), bar.minY() + 0.5);
    }
}

// The list reloads while the bubble comes in (a scroll to the end asks for every row again): the fade goes
// on from where it was rather than starting over from nothing.
TEST_F(MessagesSceneTest, TheTypingBubbleGoesOnFadingInThroughTheListsReloads) {
    ScreenStage stage({conversation("A", "Me\tHi\nAnna\tHello there!\n", {setting("Use remote trigger", toggle(true)), setting("Starting Message", number(1))})});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    stage.pump(5);
    stage.key(Qt::Key_Return);
    // The fade takes 0.2 s, so the bubble is half way in here and a fade that started over would
    // show up as much less ink.
    stage.pump(0.1);
    const TypingBubble halfWay = typingBubble(stage, *screen);
    // Scrolls without animation, so the reload has happened when the call returns. No time is
    // pumped before the second measurement, and the two readings differ only by what the reload
    // itself did.
    screen->messagesViewController->scrollToBottom(false);
    const TypingBubble reloaded = typingBubble(stage, *screen);
    // Ink is compared and not the number of dot pixels, since half-faded dots may be too pale to
    // count. Without any ink to start from the comparison below would say nothing about the fade.
    ASSERT_GT(halfWay.ink, 0);
    // The same bubble, give or take the rim of a scroll of a point.
    EXPECT_GT(reloaded.ink, halfWay.ink * 0.95);
}

// Where the sender changes the next bubble stands six points further down; in the os27 layout one point
// right under the status line; from os26 not at all after a voice row with its notes under it.
TEST_F(MessagesSceneTest, ABubbleAfterAnotherSendersStandsALittleFurtherDown) {
    // Rows 0 and 1 have the same sender in each script, and the sender changes between rows 1 and
    // 2. "extra" is how much wider the second gap is than the first, so the layout's own spacing
    // drops out and need not be known here.
    const struct Case {
        const char* name;
        Appearance look;
        QByteArray script;
        double extra;
    } cases[] = {
        {"os18", Appearance::os18, "Me\tOne\nMe\tTwo\nAnna\tThree\n", 6},
        {"os26", Appearance::os26, "Me\tOne\nMe\tTwo\nAnna\tThree\n", 6},
        {"os27 under the status line", Appearance::os27, "Me\tOne\nMe\tTwo\n<status>\tDelivered\nAnna\tThree\n", 1},
        {"os26 after a voice row", Appearance::os26, "Anna\tOne\n<audio,2,Anna>\tListen\nMe\tThree\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A starting count of 9 is more than the scripts hold, which posts them whole. The
        // keyboard stays down so that the three rows are on screen, as only visible cells are
        // measured.
        ScreenStage stage({conversation("A", c.script, {setting("Starting Message", number(9)), setting("Show Keyboard at Start", toggle(false))})}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto& view = *screen->messagesViewController->collectionView();
        stage.window()->layoutIfNeeded();
        std::map<int, ui::Rect> bubbles;
        for (const auto& shown : view.visibleCells()) {
            const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(shown);
            const auto path = view.indexPathForCell(*shown);
            // Cells are filed by their row number because visibleCells need not be in row order.
            // The rectangles are in the list's coordinates, the same for each cell, so edges of
            // different cells can be subtracted.
            if (cell && path) bubbles[path->item] = cell->messageBubbleContainerView->convertRect(cell->messageBubbleContainerView->bounds(), &view);
        }
        // The lookups below use the map's index operator, which would quietly insert an empty
        // rectangle for a row that is not there, so the three rows are asserted first.
        ASSERT_EQ(bubbles.size(), 3u);
        // Same-sender rows part by the layout's own spacing, plus what stands under the upper row.
        const auto spacing = [&](int upper) {
            auto& list = *screen->messagesViewController;
            // Takes the height of the label under the upper row off the gap. If the upper bubble
            // ends at 100, the next starts at 121 and a status line of 15 stands between them, the
            // spacing is 6. Without this the status line would count as part of the extra room.
            return bubbles[upper + 1].minY() - bubbles[upper].maxY() -
                   list.heightForCellBottomLabel(*list.collectionView(), *list.collectionViewLayout(), {0, upper});
        };
        // After a voice row the gaps are compared directly: its notes already stand under the
        // bubble, so the change of sender adds nothing.
        if (c.extra == 0) {
            EXPECT_NEAR(spacing(1), spacing(0), 0.01) << "the voice row's notes are the room";
        } else {
            EXPECT_NEAR(spacing(1) - spacing(0), c.extra, 0.01);
        }
    }
}

TEST_F(MessagesSceneTest, PressesRevealTheSetAmountAndAmountsBelowOneCountAsOne) {
    struct Case {
        QByteArray text;
        qint64 typeAmount;
        QStringList shown;
    };
    // Each entry of "shown" is the input bar's text after one more Down press. At an amount of 3
    // "Hello" comes as "Hel", then the two letters left, and a third press changes nothing. An
    // amount of 0 gives the same steps as 1; taken literally it would type nothing at all.
    const Case cases[] = {
        {"Hello", 1, {"H", "He", "Hel"}},
        {"Hello", 3, {"Hel", "Hello", "Hello"}},
        {"Hello", 0, {"H", "He", "Hel"}},
        // A digit after letters: the first press only turns to the digits page.
        {"Hi5", 1, {"H", "Hi", "Hi", "Hi5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeAmount);
        ScreenStage stage({conversation("A", "Me\t" + c.text + "\n", {setting("Number of characters to type", number(c.typeAmount))})});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        for (const QString& expected : c.shown) {
            stage.key(Qt::Key_Down);
            // Compared after each press and not only at the end, because the third press on "Hi5"
            // has to leave the text at "Hi" while the keyboard turns its page.
            EXPECT_EQ(screen->inputView->text(), expected);
        }
        // Every press was released: a tap on the list is taken again.
        EXPECT_EQ(screen->pressesHeld(), 0);
        // The keyboard is hidden without animation, so it is down before the tap. The tap then
        // shows that touches get through again, since it brings the keyboard back up.
        screen->hideKeyboard(false);
        stage.tap(*screen->messagesViewController->view());
        EXPECT_TRUE(screen->isKeyboardShown());
    }
}

// Deletions fall at 0 s, 1.0 s, 1.1 s, 1.2 s and 1.3 s, which takes "Hello world" from 11
// characters to the 6 of "Hello ", its space included.
TEST_F(MessagesSceneTest, HeldBackspaceDeletesAtOnceAfterOneSecondThenEveryTenth) {
    ScreenStage stage({conversation("A", "Me\tHello world\nAnna\tok\n")});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 11; ++i) stage.key(Qt::Key_Down);
    ASSERT_EQ(screen->inputView->text(), "Hello world");
    // The press and its release are called separately, so that the key stays held for as long as
    // the stage is pumped in between.
    screen->backspaceDown();
    EXPECT_EQ(screen->inputView->text(), "Hello worl");
    stage.pump(0.99);
    EXPECT_EQ(screen->inputView->text(), "Hello worl");
    stage.pump(0.01);
    EXPECT_EQ(screen->inputView->text(), "Hello wor");
    for (const QString expected : {"Hello wo", "Hello w", "Hello "}) {
        stage.pump(0.1);
        EXPECT_EQ(screen->inputView->text(), expected);
    }
    // The release has to end the repeat: a whole second afterwards, time enough for ten more
    // deletions, the text is still the same.
    screen->backspaceUp();
    stage.pump(1);
    EXPECT_EQ(screen->inputView->text(), "Hello ");
    // Deleted characters are pending again: the next press types them back.
    stage.key(Qt::Key_Down);
    EXPECT_EQ(screen->inputView->text(), "Hello w");
}

// Plays two threads. Without the switch "Ok" is deleted letter by letter, and once it is empty the
// message counts as skipped and the thread goes on to the reply. With the switch a single deletion
// is enough to move on, and nothing counts as skipped.
TEST_F(MessagesSceneTest, DeletingAWholeTypedMessageDropsItOrWithTheSwitchMovesToTheNextOne) {
    {
        ScreenStage stage({conversation("A", "Me\tOk\nAnna\tFine\n")});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        stage.key(Qt::Key_Down);
        stage.key(Qt::Key_Down);
        stage.key(Qt::Key_Up);
        stage.key(Qt::Key_Up);
        EXPECT_EQ(screen->skipMessageCount(), 1);
        EXPECT_EQ(screen->currentMessageIndex(), 1);
        // Long enough for the usual two seconds before the typing bubble and the one second it
        // stands. The reply then comes as the only row, so the dropped message was not posted.
        stage.pump(3.5);
        EXPECT_EQ(rowTexts(*screen), QStringList{"Anna: Fine"});
    }
    {
        ScreenStage stage({conversation("A", "Me\tSee you\nMe\tSee you soon\n", {setting("Move Next Message With Any Delete", toggle(true))})});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        // Seven presses type the whole of "See you", which is also how the second message starts.
        // That lets the text left after one deletion, "See yo", go on as the beginning of "See you
        // soon".
        for (int i = 0; i < 7; ++i) stage.key(Qt::Key_Down);
        stage.key(Qt::Key_Up);
        EXPECT_EQ(screen->currentMessageIndex(), 1);
        EXPECT_EQ(screen->skipMessageCount(), 0);
        // The cursor has moved on while the typed text stays in the bar. The next press adds the
        // "u" of the second message, so the typed part is carried over and not typed again.
        EXPECT_EQ(screen->inputView->text(), "See yo");
        stage.key(Qt::Key_Down);
        EXPECT_EQ(screen->inputView->text(), "See you");
    }
}

// Both cues hold the same script with one starting message, so a fresh start looks the same in
// either: the row "Anna: Hi" with the cursor at 1. The first is played part of the way, reset, and
// then left for the second.
TEST_F(MessagesSceneTest, ASecondRunAndAResetStartAsFreshAndTheCuesThreadStaysAsWritten) {
    const QByteArray script = "Anna\tHi\nMe\tHey\n<freetype>\t\nAnna\tBye\n";
    auto first = conversation("A", script, {setting("Starting Message", number(1))});
    ScreenStage stage({first, conversation("B", script, {setting("Starting Message", number(1))})});
    stage.start();
    auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const QStringList fresh = rowTexts(*screen);
    EXPECT_EQ(fresh, QStringList{"Anna: Hi"});
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Return);
    EXPECT_EQ(rowTexts(*screen), (QStringList{"Anna: Hi", "Me: Hey"}));
    // Gives access to the cue's own records, to compare them with those the screen plays from.
    const auto thread = std::dynamic_pointer_cast<MessagesCue>(first);
    ASSERT_TRUE(thread);
    // Copies the list of pointers and not the records. It keeps the first run's records alive and
    // within reach after the screen has gone over to the second cue and filled its own list anew.
    const auto copies = screen->messages;

    screen->resetAllMessages();
    EXPECT_EQ(rowTexts(*screen), fresh);
    EXPECT_EQ(screen->skipMessageCount(), 0);
    // The starting message has been passed already, so the cursor goes back to 1 and not to 0.
    EXPECT_EQ(screen->currentMessageIndex(), 1);

    stage.next();
    ASSERT_EQ(stage.current(), "B");
    screen = stage.shown<MessagesSceneViewController>();
    EXPECT_EQ(rowTexts(*screen), fresh);
    EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
    // The run worked on copies of the records: the cue's thread reads as written.
    for (std::size_t i = 0; i < thread->messages.size(); ++i) EXPECT_NE(thread->messages[i], copies[i]);
    EXPECT_TRUE(thread->messages[2]->isFreeType);
    EXPECT_TRUE(thread->messages[2]->contents.isEmpty());
}

TEST_F(MessagesSceneTest, AFreeTypeMessageTakesTheTouchedKeysAndSendsThemNeverEmpty) {
    auto cue = conversation("A", "<freetype>\t\nAnna\tNice\n");
    ScreenStage stage({cue});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    // Nothing typed: Enter sends nothing.
    stage.key(Qt::Key_Return);
    EXPECT_TRUE(screen->messagesViewController->rows().empty());
    for (const char* letter : {"o", "k"}) {
        const auto keys = screen->keyboardViewController->keyViewsForText(letter);
        ASSERT_FALSE(keys.empty());
        // Free text comes from touches on the keys and not from Down presses, since the script has
        // no text to reveal. Each tap goes to the key view found for its letter.
        stage.tap(*keys.front());
    }
    const QString typed = screen->inputView->text();
    // Case is left open here because the keyboard may start a sentence with a capital. The posted
    // row is compared with the text exactly as it stood in the bar.
    EXPECT_EQ(typed.toLower(), "ok");
    stage.key(Qt::Key_Return);
    EXPECT_EQ(rowTexts(*screen), QStringList{"Me: " + typed});
    EXPECT_EQ(screen->inputView->text(), "");
    // The cue's own message stays as written.
    const auto thread = std::dynamic_pointer_cast<MessagesCue>(cue);
    ASSERT_TRUE(thread);
    // The typed text went into the screen's copy of the record. Had it been written to the cue,
    // the next run would start with a message that is already filled in.
    EXPECT_TRUE(thread->messages.front()->contents.isEmpty());
}

TEST_F(MessagesSceneTest, AnIncomingRowIsPostedWholeWhileThePerformerHasTypedPartOfTheNext) {
    const QByteArray script = "Me\tHi\nAnna\tA long answer\nMe\tOk then\n";
    // With this setting off Return sends what has been typed so far, so one Down press and Return
    // post "H" and not "Hi". The reply does not follow that rule and comes whole.
    ScreenStage stage({conversation("A", script, {setting("Always Send Complete Text", toggle(false))})});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Return);
    EXPECT_EQ(rowTexts(*screen), QStringList{"Me: H"});
    // The typing bubble comes two seconds after the send and the reply a second later, so 3.1 s in
    // all are enough for both.
    stage.pump(2.1);
    stage.pump(1);
    EXPECT_EQ(rowTexts(*screen), (QStringList{"Me: H", "Anna: A long answer"}));
}

// Stands in for the running cue and counts the screen's end-of-action hook.
class EndCountingCue : public Cue {
public:
    // Takes over just the type of the cue it replaces and none of its settings. That is enough
    // because the screen has read the real cue before this one is put in its place.
    explicit EndCountingCue(const Cue& like) : Cue(like.typeRow(), {}) {}
    // Does not call the base version, so the hook does nothing here but count, and a second call
    // would show as 2.
    void sceneWillEnd() override { ++ends; }
    int ends = 0;
};

TEST_F(MessagesSceneTest, TheCursorStopsAtTheEndAndTheThreadEndReachesTheCueOnce) {
    const auto cue = conversation("A", "Me\tHi\n");
    ScreenStage stage({cue});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto counting = std::make_shared<EndCountingCue>(*cue);
    // Swapped in after the start: the screen is already playing the thread, and from here on the
    // hook reaches whatever the player holds as its current cue.
    stage.scene().player->currentCue = counting;
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    // Typing the last letter does not end the thread; only sending the message does.
    EXPECT_EQ(counting->ends, 0);
    stage.key(Qt::Key_Return);
    EXPECT_EQ(counting->ends, 1) << "sending the last message ends the thread";
    // Presses after the end, and a cursor set past it, type nothing and tell the cue no more.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}) stage.key(key);
    // The thread has one message, so valid cursors run from 0 to 1, where 1 means the end. Setting
    // 7 has to leave it at 1 without ending the thread a second time.
    screen->setCurrentMessageIndex(7);
    stage.pump(5);
    EXPECT_EQ(screen->currentMessageIndex(), 1);
    EXPECT_EQ(counting->ends, 1);
    EXPECT_EQ(rowTexts(*screen), QStringList{"Me: Hi"});
    EXPECT_EQ(screen->inputView->text(), "");
}

TEST_F(MessagesSceneTest, StartingMessagesPostRowsShowTheStatusLineAndTheNextOutgoingRowClearsIt) {
    struct Case {
        const char* script;
        qint64 start;
        QStringList rows;
        QString status;
        std::optional<int> statusRow;
    };
    // "start" counts the script's messages. An edit counts as one, while status, time and error
    // records go along with their message and do not. In the fifth script Yes, its edit, Hm and
    // Late make 4, which gives three rows, because the edit changes the first row instead of
    // adding one. A count beyond the script, such as 9, posts what there is.
    const Case cases[] = {
        {"Me\tA\n<status>\tDelivered\nAnna\tB\nMe\tC\n", 2, {"Me: A", "Anna: B"}, "Delivered", 0},
        {"Me\tA\n<status>\tDelivered\nAnna\tB\nMe\tC\n", 3, {"Me: A", "Anna: B", "Me: C"}, "", std::nullopt},
        {"Me\tA\n<status>\tRead\n", 1, {"Me: A"}, "Read", 0},
        {"Anna\tOne\n", 9, {"Anna: One"}, "", std::nullopt},
        {"Me\tYes\n<edit>\tNo\n<status>\tDelivered\nAnna\tHm\nMe\tLate\n<error>\t0\nMe\tBye\n", 4, {"Me: No", "Anna: Hm", "Me: Late"}, "",
         std::nullopt},
        {"<time>\tToday 9:41\nAnna\tAre we\nMe\tYes\n<edit>\tYes!\n<status>\tDelivered\nAnna\tOk\n<audio,5,Anna>\tVoice\nMe\tLate\n"
         "<error>\tNot Delivered\nMe\tBye\n",
         6, {"Anna: Are we", "Me: Yes!", "Anna: Ok", "Anna: <media>", "Me: Late"}, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ScreenStage stage({conversation("A", c.script, {setting("Starting Message", number(c.start))})});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(rowTexts(*screen), c.rows);
        EXPECT_EQ(screen->messagesViewController->outgoingStatus, c.status);
        // The status belongs to a row and not to the end of the list: with two rows it still names
        // row 0. Once a later outgoing row is posted there is neither a text nor a row.
        EXPECT_EQ(screen->messagesViewController->outgoingStatusIndex, c.statusRow);
    }
}

TEST_F(MessagesSceneTest, EachKindOfScriptMessagePostsItsRows) {
    struct Case {
        const char* kind;
        QByteArray script;
        QStringList rows;
        QList<bool> failed;
        QString dateHeader;
    };
    // A picture with text takes two rows, while an edit, an error, a date and a reaction change or
    // mark a row instead of adding one. The message with a blank text only shows that someone is
    // typing and posts nothing. A date becomes the header over the row that follows it.
    const Case cases[] = {
        {"text", "Anna\tHi\n", {"Anna: Hi"}, {false}, ""},
        {"picture and text", "Anna\t<hills> Look\n", {"Anna: <media>", "Anna: Look"}, {false, false}, ""},
        {"picture alone", "Me\t<hills>\n", {"Me: <media>"}, {false}, ""},
        {"voice", "<audio,5,Anna>\tVoice\n", {"Anna: <media>"}, {false}, ""},
        {"edit", "Me\tTypo\n<edit>\tFixed\n", {"Me: Fixed"}, {false}, ""},
        {"failed", "Me\tLost\n<error>\t0\n", {"Me: Lost"}, {true}, ""},
        {"typing only", "Anna\t \nAnna\tThere\n", {"Anna: There"}, {false}, ""},
        {"date", "<time>\tToday 9:41\nAnna\tHi\n", {"Anna: Hi"}, {false}, "Today 9:41"},
        {"reaction", "Me\tHi\nAnna\t<heart>\n", {"Me: Hi"}, {false}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A starting count beyond the script posts the whole of it quietly, so the rows can be
        // read straight after the start without keys or pumps.
        ScreenStage stage({conversation("A", c.script, {setting("Starting Message", number(9))})});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(rowTexts(*screen), c.rows);
        const auto& rows = screen->messagesViewController->rows();
        QList<bool> failed;
        for (const auto& row : rows) failed << row.message->isFailed();
        EXPECT_EQ(failed, c.failed);
        // Taking the front of an empty list is undefined, so the header is looked at only when
        // there is a row; a wrong count has already been reported by the comparison above.
        if (!rows.empty()) {
            EXPECT_EQ(rows.front().dateHeader, c.dateHeader);
        }
    }
}

TEST_F(MessagesSceneTest, ADelayedErrorMarksItsOwnRowLaterEvenAfterAReply) {
    // The error is due 2 s after the send and the reply after 1 s. The mark therefore comes when
    // its row is no longer the last, and has to find it by the message and not by its place at the
    // end.
    ScreenStage stage({conversation("A", "Me\tLost\n<error>\t2\nAnna\tHi\n", {setting("Reply Delay", number(1)), setting("Show Bubbles", toggle(false))})});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 4; ++i) stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Return);
    ASSERT_EQ(rowTexts(*screen), QStringList{"Me: Lost"});
    EXPECT_FALSE(screen->messagesViewController->rows()[0].message->isFailed());
    // At 1.2 s the reply is there and the error is still to come; the next second goes past the 2
    // s mark.
    stage.pump(1.2);
    ASSERT_EQ(rowTexts(*screen), (QStringList{"Me: Lost", "Anna: Hi"}));
    stage.pump(1);
    EXPECT_TRUE(screen->messagesViewController->rows()[0].message->isFailed());
    EXPECT_FALSE(screen->messagesViewController->rows()[1].message->isFailed());
    // The failed row's cell carries the mark, in the conversation's failed colour; the reply's none.
    auto& list = *screen->messagesViewController;
    const auto failedCell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 0}));
    const auto replyCell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 1}));
    ASSERT_NE(failedCell, nullptr);
    ASSERT_NE(replyCell, nullptr);
    EXPECT_FALSE(failedCell->avatarImageView->image().isNull());
    EXPECT_FALSE(failedCell->avatarContainerView->isHidden());
    EXPECT_GT(failedCell->avatarImageView->bounds().size.width, 0);
    // The mark is drawn as a tinted picture in the avatar's place, so the colour is read from the
    // image view's tint and not from the picture's pixels.
    EXPECT_EQ(failedCell->avatarImageView->tintColor(), ui::Color(0.88, 0.29, 0.23, 1));
    // The reply's row may have a picture of its own there, so the check asks only that it is not a
    // template one, the kind that takes a tint.
    EXPECT_FALSE(replyCell->avatarImageView->image().isTemplate());
    picture(stage, "failed-row");
}

TEST_F(MessagesSceneTest, APictureSendFillsTheBarThenCompletesOrFailsItsOwnRow) {
    struct Case {
        const char* name;
        QByteArray script;
        double progressWhileSending;
        bool photoFailed;
    };
    // Sent at once, the reply 0.5 s after the 2 s send; the bar settles 1 s after filling, at 3 s.
    const Case cases[] = {
        {"completes", "Me\t<hills,2,40,true,1>\nAnna\tNice\n", 1, false},
        {"fails", "Me\t<hills,2,40,false,1>\nAnna\tNice\n", 0.4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({conversation("A", c.script, {setting("Reply Delay", number(0.5)), setting("Show Bubbles", toggle(false))})});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        // A picture without text leaves nothing to type, so Return alone sends it.
        stage.key(Qt::Key_Return);
        ASSERT_EQ(rowTexts(*screen), QStringList{"Me: <media>"});
        EXPECT_TRUE(screen->progressView->isSending());
        EXPECT_EQ(screen->progressView->alpha(), 1);
        stage.pump(1);
        EXPECT_DOUBLE_EQ(screen->progressView->progress(), 0.4);
        // Now at 3.2 s: the send ended at 2 s, the reply came at 2.5 s and the bar settled at 3 s.
        // It is still showing, and by 4.7 s it has gone.
        stage.pump(2.2);
        // The reply came meanwhile and is the last row; only the picture's row can fail.
        ASSERT_EQ(rowTexts(*screen), (QStringList{"Me: <media>", "Anna: Nice"}));
        EXPECT_EQ(screen->messagesViewController->rows()[0].message->isFailed(), c.photoFailed);
        EXPECT_FALSE(screen->messagesViewController->rows()[1].message->isFailed());
        EXPECT_DOUBLE_EQ(screen->progressView->progress(), c.progressWhileSending);
        EXPECT_TRUE(screen->progressView->isSending());
        stage.pump(1.5);
        EXPECT_FALSE(screen->progressView->isSending());
        EXPECT_EQ(screen->progressView->alpha(), 0);
        picture(stage, QStringLiteral("send-progress-") + c.name);
    }
}

TEST_F(MessagesSceneTest, SendingWaitsForTheBarAndAResetEndsIt) {
    ScreenStage stage({conversation("A", "Me\t<hills,2,40,false,1>\nMe\tHi\n")});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    stage.key(Qt::Key_Return);
    // Just past the two seconds of sending, so the cursor is on "Hi" already, while the bar is
    // still up and holds back the next send.
    stage.pump(2.1);
    ASSERT_EQ(screen->currentMessageIndex(), 1);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Return);
    stage.pump(0.1);
    // "Hi" was typed and Return pressed, yet only the picture is in the list, because a send has
    // to wait until the bar is gone.
    EXPECT_EQ(rowTexts(*screen), QStringList{"Me: <media>"});
    screen->resetAllMessages();
    EXPECT_FALSE(screen->progressView->isSending());
    // Goes past the moment when the bar would have ended by itself. Neither the picture nor the
    // waiting "Hi" may turn up after the reset, so timers of the old run have to end with it.
    stage.pump(2);
    EXPECT_TRUE(rowTexts(*screen).isEmpty());
}

TEST_F(MessagesSceneTest, AFailedRowShowsItsBadgeAndNotDeliveredByLook) {
    struct Case {
        Appearance look;
        bool small;
        ui::Font font;
        // The avatar column around the 20-point badge widens on the newest looks.
        double columnWidth;
    };
    // On os17 the label is bold and the badge is larger; from os18 the label is smaller and the
    // badge fits a height of 20. The width of the first case is not read, since only the small
    // badge's size is compared exactly.
    const Case cases[] = {
        {Appearance::os17, false, ui::Font::boldSystemFont(14), 0},
        {Appearance::os18, true, ui::Font::systemFont(12, ui::FontWeight::Medium), 20},
        {Appearance::os26, true, ui::Font::systemFont(12, ui::FontWeight::Medium), 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        // The error record does not count as a message, so a starting count of 2 posts both rows,
        // the failed one and the fine one to compare it with.
        ScreenStage stage({conversation("A", "Me\tLost in a longer line\n<error>\t0\nMe\tFine\n", {setting("Starting Message", number(2))})},
                          c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        const auto failed = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 0}));
        const auto fine = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 1}));
        ASSERT_NE(failed, nullptr);
        ASSERT_NE(fine, nullptr);
        // The badge and the bubble are placed when the cell is laid out, so layout is forced
        // before the frames are read.
        failed->layoutIfNeeded();
        const ui::Rect badge = failed->avatarContainerView->frame(), bubble = failed->messageBubbleContainerView->frame();
        if (c.small) {
            EXPECT_EQ(badge.size, (ui::Size{c.columnWidth, 20}));
            // The small badge is centred on the height of its bubble, while the larger one of the
            // older look stands level with the bubble's lower edge.
            EXPECT_DOUBLE_EQ(badge.midY(), bubble.midY());
        } else {
            EXPECT_GT(badge.size.width, 20);
            EXPECT_DOUBLE_EQ(badge.maxY(), bubble.maxY());
        }
        const ui::AttributedString label = failed->cellBottomLabel->attributedText();
        EXPECT_EQ(label.string(), "Not Delivered");
        // The font and colour are read at the first character, so they are those of the text as it
        // is drawn and not just the label's defaults.
        EXPECT_EQ(label.attributesAt(0).font, c.font);
        EXPECT_EQ(label.attributesAt(0).foregroundColor, ui::Color(0.88, 0.29, 0.23, 1));
        EXPECT_GT(failed->cellBottomLabel->frame().size.height, 0);
        EXPECT_EQ(fine->cellBottomLabel->attributedText().string(), "");
        picture(stage, QStringLiteral("failed-") + QString::number(appearanceRawValue(c.look)));
    }
}

TEST_F(MessagesSceneTest, TheHeaderFollowsThePhoneAndItsForcedOrientation) {
    struct Case {
        const char* device;
        Appearance look;
        bool landscape;
        double height;
        bool oneLine;
        bool headerBlur;
    };
    // Held across, the phones with a notch or an island get a single line of 44 points, while the
    // home-button phone keeps the two-part header at 84. Upright, the os27 phone has 128 + 20 with
    // a blur and the tablet 84 + 20 without one.
    const Case cases[] = {
        {"iPhone14,2", Appearance::os18, true, 44, true, false},
        {"iPhone16,1", Appearance::os27, true, 44, true, false},
        {"iPhone16,1", Appearance::os27, false, 128 + 20, false, true},
        // A tablet has no notch whatever its insets, and no os27 band.
        {"iPad13,4", Appearance::os27, false, 84 + 20, false, false},
        {"iPhone12,8", Appearance::os18, true, 84, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.landscape ? " landscape" : " portrait"));
        // The device is set before the stage is built, so that window size and insets are right
        // from the first layout on.
        ui::ScopedDevice device(*ui::Device::preset(c.device));
        QStringList extra{setting("Recipient Name for Title", text("Anna Lee")), setting("Starting Message", number(1))};
        if (c.landscape) extra << setting("Force Orientation", choice("90", {"None", "0", "90", "180", "270"}));
        ScreenStage stage({conversation("A", "Anna\tHi\n", extra)}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->toolBarHeight(), c.height);
        // Just one of the two title views shows at a time: the one-line label or the centre view
        // with the contact's picture.
        EXPECT_EQ(screen->header().landscapeTitleLabel->isHidden(), !c.oneLine);
        EXPECT_EQ(screen->header().toolBarCenterView->isHidden(), c.oneLine);
        EXPECT_EQ(bool(screen->header().headerBlurView->superview()), c.headerBlur);
        // The rows keep clear of the island and the corners, at either side.
        auto& list = *screen->messagesViewController;
        list.collectionView()->layoutIfNeeded();
        const auto row = list.collectionView()->cellForItem({0, 0});
        ASSERT_TRUE(row);
        // The row's box is converted to the screen's view, where the safe area insets apply; in
        // the list's own coordinates a shifted list would hide the error.
        const ui::Rect shown = row->convertRect(row->bounds(), screen->view().get());
        const ui::EdgeInsets safe = screen->view()->safeAreaInsets();
        if (c.landscape) {
            EXPECT_GE(shown.minX(), safe.left);
            EXPECT_LE(shown.maxX(), screen->view()->bounds().width() - safe.right);
        }
        if (c.oneLine) {
            const ui::AttributedString title = screen->header().landscapeTitleLabel->attributedText();
            // The last character stands for the chevron's picture. In one line it follows the name
            // directly, whereas the upright title has a space between them.
            EXPECT_EQ(title.string(), QStringLiteral("Anna") + ui::AttributedString::attachmentCharacter);
            EXPECT_EQ(title.attributesAt(0).font, ui::Font::systemFont(18, ui::FontWeight::Semibold));
            EXPECT_TRUE(stage.scene().root->statusBarState().hiddenForStep);
        }
        picture(stage, QStringLiteral("header-") + c.device + (c.landscape ? "-landscape" : ""));
    }
}

// Held across, a home-button phone keeps its status bar: the header's buttons, the glass bar's too, and the
// contact's picture start below it, in the older and the newest looks.
TEST_F(MessagesSceneTest, HeldAcrossAHomeButtonPhonesHeaderButtonsStartBelowTheStatusBar) {
    for (const Appearance look : {Appearance::os18, Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ui::ScopedDevice device(*ui::Device::preset("iPhone12,8"));
        const QStringList extra{setting("Starting Message", number(1)), setting("Force Orientation", choice("270", {"None", "0", "90", "180", "270"}))};
        ScreenStage stage({conversation("A", "Anna\tHi\n", extra)}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        stage.render();
        EXPECT_FALSE(stage.scene().root->statusBarState().hiddenForStep);
        // The upright status bar's 20 points on this phone; the buttons may start half a point
        // earlier to allow for rounding.
        const double statusBarBottom = 20;
        // Counts the controls that were really measured. A look shows either the plain buttons or
        // the glass bar, so some are always passed over, and without the count a header with
        // nothing visible would pass.
        int shown = 0;
        for (const std::shared_ptr<ui::View>& button : {std::static_pointer_cast<ui::View>(screen->header().leftButton), std::static_pointer_cast<ui::View>(screen->header().rightButton),
                                                        std::static_pointer_cast<ui::View>(screen->header().topToolBar),
                                                        std::static_pointer_cast<ui::View>(screen->header().toolBarCenterView->imageView())}) {
            // The plain buttons are made transparent rather than hidden when the glass bar takes
            // their place, so a very low alpha counts as not shown. A control in a hidden parent
            // does not count either.
            if (button->isHidden() || button->alpha() < 0.05 || (button->superview() && button->superview()->isHidden())) continue;
            ++shown;
            EXPECT_GE(button->convertRect(button->bounds(), screen->view().get()).minY(), statusBarBottom - 0.5);
        }
        EXPECT_GT(shown, 0);
    }
}

// Played as the player plays it, with the window turning to the screen's orientation: the window lies
// across the phone when the cue asks for landscape, and the keyboard, margins of the inset looks
// included, lies whole on the screen with the input bar above it, also when the screen showed an
// upright cue just before.
TEST_F(MessagesSceneTest, TheKeyboardLiesWholeOnTheScreenUprightAndAcross) {
    struct Case {
        const char* device;
        Appearance look;
        bool landscape;
    };
    const Case cases[] = {
        {"iPhone12,8", Appearance::os26, false}, {"iPhone12,8", Appearance::os27, true}, {"iPhone12,8", Appearance::os18, true},
        {"iPhone14,2", Appearance::os18, true},  {"iPhone16,1", Appearance::os27, true},
    };
    // The keyboard follows the running player, which in the program is the shared one.
    struct SharedLook {
        // The member "before" is initialised ahead of the constructor's body, so it holds the look
        // from before the change, and the destructor puts that back. Without it the shared player
        // would keep this look for the tests that follow.
        explicit SharedLook(Appearance look) : before(ScenePlayer::sharedPlayer()->appearance()) {
            ScenePlayer::sharedPlayer()->setAppearance(look);
        }
        ~SharedLook() { ScenePlayer::sharedPlayer()->setAppearance(before); }
        Appearance before;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " look " + std::to_string(appearanceRawValue(c.look)) + (c.landscape ? " landscape" : ""));
        ui::ScopedDevice device(*ui::Device::preset(c.device));
        // Made before the stage and so destroyed after it: the keyboard sees the chosen look for
        // as long as the stage lives.
        const SharedLook look(c.look);
        QStringList extra{setting("Show Keyboard at Start", toggle(true))};
        if (c.landscape) extra << setting("Force Orientation", choice("270", {"None", "0", "90", "180", "270"}));
        CueList cues{conversation("A", "Me\tSee you there\n", extra)};
        // For a landscape case an upright conversation is put in front, so that the same window
        // has to turn between the two cues and not merely start across.
        if (c.landscape) cues.insert(cues.begin(), conversation("U", "Me\tOn my way\n", {setting("Show Keyboard at Start", toggle(true))}));
        ScreenStage stage(cues, c.look);
        // Has to stay alive while the cues play, as it is what turns the window to the orientation
        // that the shown screen asks for.
        const ui::InterfaceRotation rotation(stage.window(), stage.scene().root);
        stage.start();
        if (c.landscape) {
            stage.next();
            ASSERT_EQ(stage.current(), "A");
        }
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        // The turn changes the window's size, so the layout is finished before the keyboard's
        // frames are measured.
        stage.window()->layoutIfNeeded();
        const ui::Rect window = stage.window()->bounds();
        EXPECT_EQ(window.width() > window.height(), c.landscape);
        ASSERT_TRUE(screen->isKeyboardShown());
        const auto& keyboard = screen->keyboardViewController->view();
        const ui::Rect keyboardFrame = keyboard->convertRect(keyboard->bounds(), stage.window().get());
        // The keyboard's view reaches exactly to the window's lower edge; its margins lie inside
        // it, under the keys.
        EXPECT_EQ(keyboardFrame.maxY(), window.maxY());
        // The keys keep the keyboard's bottom margin below them, and the inset looks their own margin too.
        const auto& keyArea = screen->keyboardViewController->forwardingView;
        EXPECT_GE(keyboardFrame.maxY() - keyArea->convertRect(keyArea->bounds(), stage.window().get()).maxY(),
                  screen->keyboardViewController->keysBottomPadding)
            << "the keys run into the keyboard's bottom margin";
        int keys = 0;
        for (const auto& key : screen->keyboardViewController->forwardingView->subviews()) {
            // Keys that the current page does not use may be kept as hidden views with old frames,
            // so they are left out of the measurement.
            if (key->isHidden()) continue;
            ++keys;
            const ui::Rect frame = key->convertRect(key->bounds(), stage.window().get());
            EXPECT_LE(frame.maxY(), keyboardFrame.maxY()) << "a key row runs off the keyboard";
            EXPECT_GE(frame.minY(), keyboardFrame.minY());
        }
        // A page with letters has more keys than the 26 of the alphabet, counting space and the
        // like. This also fails when the loop found hardly any visible keys.
        EXPECT_GT(keys, 26);
        EXPECT_LE(screen->inputView->convertRect(screen->inputView->bounds(), stage.window().get()).maxY(), keyboardFrame.minY());
        picture(stage, QStringLiteral("keyboard-") + c.device + '-' + QString::number(appearanceRawValue(c.look)) +
                           (c.landscape ? "-landscape" : ""));
    }
}

TEST_F(MessagesSceneTest, TheNewestLooksHeaderButtonsAreTheNavigationBarsGlassItems) {
    struct Case {
        const char* device;
        Appearance look;
        int system;
        int badge;
        bool textMode;
        bool glassBar;
    };
    // The glass bar needs both a look of os26 or newer and a system of at least 26. The last two
    // cases miss one of the two each: look 26 on system 25, and look 18 on system 26.
    const Case cases[] = {
        {"iPhone16,1", Appearance::os26, 26, 3, false, true},
        {"iPhone14,2", Appearance::os27, 27, 0, false, true},
        {"iPhone12,8", Appearance::os26, 26, 0, true, true},
        {"iPhone16,1", Appearance::os26, 25, 3, false, false},
        {"iPhone16,1", Appearance::os18, 26, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(appearanceRawValue(c.look)) + " on " + std::to_string(c.system));
        ui::ScopedDevice device(*ui::Device::preset(c.device));
        // Changes the version of the device set just above, so it has to follow that line and come
        // before the stage that reads it.
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        QStringList extra{setting("Recipient Name for Title", text("Anna Lee")), setting("Unread Badge Number", number(c.badge))};
        if (c.textMode) extra << setting("Force Text Mode", toggle(true));
        ScreenStage stage({conversation("A", "Anna\tHi\n", extra), makeCue("Instructions", "after")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto& bar = *screen->header().topToolBar;
        EXPECT_EQ(bar.isHidden(), !c.glassBar);
        // The plain buttons stay in place and are only made transparent under the glass bar, so
        // alpha is compared here and not isHidden.
        EXPECT_EQ(screen->header().leftButton->alpha(), c.glassBar ? 0 : 1);
        EXPECT_EQ(screen->header().rightButton->alpha(), c.glassBar ? 0 : 1);
        if (!c.glassBar) continue;
        ASSERT_EQ(bar.topItem(), screen->header().topToolBarItem);
        EXPECT_EQ(bar.frame().minY(), screen->view()->safeAreaInsets().top);
        EXPECT_EQ(bar.frame().width(), screen->view()->bounds().width());
        ASSERT_EQ(screen->header().topToolBarItem->leftBarButtonItems().size(), 1u);
        const auto& back = screen->header().topToolBarItem->leftBarButtonItems().front();
        // The glass plate is looked up by its item; finding one shows that the bar has really laid
        // the item out and not just been handed it.
        ASSERT_TRUE(bar.glassPlate(*back));
        // The count is drawn into the chevron, and no label stands beside it: the picture is 28.33 + the badge
        // (12 + the count's width in the 12-pt medium system font, at least 19) + 10.67 wide, to the third of
        // a point its pixels come in; without a count the chevron stands alone.
        const double width = back->image().size().width;
        if (c.badge > 0) {
            const QFontMetricsF metrics(ui::Font::systemFont(12, ui::FontWeight::Medium).qFont(), ui::textLayoutDevice());
            // A count of one digit narrower than 7 points falls back to the least badge width of
            // 19, and the picture is then 28.33 + 19 + 10.67 = 58 points wide.
            const double badge = std::max(12 + metrics.horizontalAdvance(QString::number(c.badge)), 19.0);
            EXPECT_NEAR(width, 28.33 + badge + 10.67, 1.0 / 3);
        } else {
            EXPECT_LT(width, 28.33);
        }
        EXPECT_TRUE(screen->header().backBadgeLabel->isHidden());
        // Text mode has no right button; else the video camera ends the step like the header's own button.
        const auto& right = screen->header().topToolBarItem->rightBarButtonItems();
        // The number of items is asserted before the front one is used below, and in text mode the
        // list is empty.
        ASSERT_EQ(right.size(), c.textMode ? 0u : 1u);
        picture(stage, QStringLiteral("glass-header-") + c.device + "-" + QString::number(appearanceRawValue(c.look)));
        if (c.textMode) continue;
        ASSERT_TRUE(bar.glassPlate(*right.front()));
        stage.tap(*right.front()->view());
        stage.pump(1);
        EXPECT_EQ(stage.current(), "after");
    }
}

// The header's back button ends the step as its right button does, on the older header and on the
// glass bar alike.
TEST_F(MessagesSceneTest, TheHeadersBackButtonEndsTheStep) {
    // The look and the system version vary separately, so that both headers come up: only look
    // os26 on system 26 has the glass bar, and the same look on 25 still has the plain button.
    const struct Case {
        Appearance look;
        int system;
    } cases[] = {{Appearance::os16, 18}, {Appearance::os18, 18}, {Appearance::os26, 25}, {Appearance::os26, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(appearanceRawValue(c.look)) + " on " + std::to_string(c.system));
        ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        ScreenStage stage({conversation("A", "Anna\tHi\n"), makeCue("Instructions", "after")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto& items = screen->header().topToolBarItem->leftBarButtonItems();
        // Which header is shown is read from the screen itself, so the button pressed is the one a
        // performer would see.
        const bool glassBar = !screen->header().topToolBar->isHidden();
        ASSERT_TRUE(!glassBar || items.size() == 1u);
        // Pressed as such: a finger there lands in the player's reset corner first.
        glassBar ? items.front()->performAction() : screen->header().leftButton->sendActions(ui::ControlEventTouchUpInside);
        stage.pump(1);
        EXPECT_EQ(stage.current(), "after");
    }
}

// Holding the contact's picture on the glass header starts the conversation over.
TEST_F(MessagesSceneTest, HoldingTheGlassHeadersPictureStartsTheConversationOver) {
    // One starting message makes the fresh state easy to tell: after the start over only "Me: Hi"
    // is left.
    ScreenStage stage({conversation("A", "Me\tHi\nAnna\tHello\nMe\tBye\n", {setting("Starting Message", number(1))})}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    // Time enough for Anna's reply, so there is a row for the start over to take away.
    stage.pump(4);
    ASSERT_EQ(rowTexts(*screen), (QStringList{"Me: Hi", "Anna: Hello"}));
    const auto& picture = *screen->header().toolBarCenterView->imageView();
    const ui::Rect bounds = picture.bounds();
    // The middle of the picture is converted to window coordinates, in which the fingers are
    // placed, and held for one second.
    stage.fingers().hold({picture.convertPoint({bounds.midX(), bounds.midY()}, stage.window().get())}, 1);
    // Kept short on purpose, since a start over also starts the reply's delay again and a longer
    // pump would bring Anna's row back.
    stage.pump(0.1);
    EXPECT_EQ(rowTexts(*screen), QStringList{"Me: Hi"});
}

// With the keyboard down, a tap on the input field brings it up, on the older bar and on glass.
TEST_F(MessagesSceneTest, ATapOnTheInputFieldBringsTheKeyboardUp) {
    for (const Appearance look : {Appearance::os16, Appearance::os18, Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({conversation("A", "Me\tHi\n", {setting("Show Keyboard at Start", toggle(false))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        ASSERT_FALSE(screen->isKeyboardShown());
        // The field itself is tapped, not the whole bar, whose middle might lie over something
        // else in another look.
        stage.tap(*screen->inputView->fieldView());
        stage.pump(1);
        EXPECT_TRUE(screen->isKeyboardShown());
        const auto& keys = *screen->keyboardViewController->view();
        // The top of the keys is converted to the screen's view and compared with the bar's lower
        // edge, so neither a gap nor an overlap between them gets by.
        EXPECT_NEAR(keys.convertRect(keys.bounds(), screen->view().get()).minY(), screen->keyboardController()->barFrame().maxY(), 1e-6)
            << "the keys stand right under the bar";
    }
}

// The emoji the performer is to type lead the emoji page's frequently used keys, the first message's
// first; the other side's emoji do not count.
TEST_F(MessagesSceneTest, TheEmojiPageOffersThePerformersEmojiFirst) {
    // Emoji beyond the basic plane take two UTF-16 units each, so they are written as single code
    // points and converted, which keeps them whole.
    const QString party = QString::fromUcs4(U"\U0001F973"), otter = QString::fromUcs4(U"\U0001F9A6"), sloth = QString::fromUcs4(U"\U0001F9A5");
    const QByteArray script = ("Me\tParty " + party + "\nAnna\t" + sloth + "\nMe\tAn " + otter + "\n").toUtf8();
    ScreenStage stage({conversation("A", script)});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto page = std::dynamic_pointer_cast<LinkedEmojiPage>(screen->keyboardViewController->emojiView);
    ASSERT_TRUE(page);
    const QStringList& shown = page->page()->frequentlyUsed;
    // mid(0, 2) would simply give fewer entries on a short list, so the size is asserted first to
    // make such a failure clear.
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.mid(0, 2), (QStringList{party, otter}));
    // The sloth stands in Anna's message, between the performer's two in the script, so a search
    // that did not look at the sender would have picked it up.
    EXPECT_FALSE(shown.contains(sloth));
}

TEST_F(MessagesSceneTest, ANewRunOfTheSharedScreenStartsWithAnEmptyInputBar) {
    // The first cue is left with "He" typed and not sent. The second starts with one row posted,
    // so its own start can be told from what the first one left behind.
    ScreenStage stage({conversation("A", "Me\tHello\n", {setting("Starting Message", number(0))}), conversation("B", "Me\tBye\nAnna\tOk\n", {setting("Starting Message", number(1))})});
    stage.start();
    const auto first = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(first);
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    ASSERT_EQ(first->inputView->text(), "He");
    stage.next();
    const auto second = stage.shown<MessagesSceneViewController>();
    // The player shows the same controller object again, and it is this reuse that could carry old
    // text into the new run.
    ASSERT_EQ(second, first);
    EXPECT_EQ(rowTexts(*second), QStringList{"Me: Bye"});
    EXPECT_EQ(second->inputView->text(), "");
}

TEST_F(MessagesSceneTest, TheTitleEndsInAChevronAndTheNewestLooksFadeRowsUnderTheTopEdge) {
    for (const Appearance look : {Appearance::os15, Appearance::os18, Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Anna\tHey\n", {setting("Recipient Name for Title", text("Anna Lee"))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const ui::AttributedString title = screen->header().toolBarCenterView->titleLabel()->attributedText();
        // The last character is the chevron's attachment and there has to be a name before it. The
        // length is checked first because the attributes are read at length - 1.
        ASSERT_GE(title.length(), 2);
        // The chevron's character is cut off, which leaves the first word and the space that parts
        // it from the chevron.
        EXPECT_EQ(title.string().chopped(1), "Anna ");
        const auto chevron = title.attributesAt(title.length() - 1).attachment;
        ASSERT_TRUE(chevron);
        EXPECT_EQ(chevron->image.size(), (ui::Size{7, 11}));
        // Compares the looks by their order in the enumeration, with os26 as the first one that
        // has glass.
        const bool glass = look >= Appearance::os26;
        EXPECT_EQ(screen->messagesViewController->collectionView()->isTopEdgeEffectHidden(), !glass);
    }
}

// Rows scrolled under the newest looks' glass header stay faded behind its controls: a blue bubble drawn
// just above the header's lower edge shows mostly the page's white.
TEST_F(MessagesSceneTest, RowsUnderTheGlassHeaderFadeBehindItsControls) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
        QByteArray script;
        // Twenty-four long rows are more than a screen holds, so with the list at its end some
        // bubbles lie under the header.
        for (int row = 0; row < 24; ++row) script += "Me\tA row long enough to fill its bubble " + QByteArray::number(row) + "\n";
        ScreenStage stage({messagesConversationCue(folder, "A", script, {setting("Starting Message", number(24))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        stage.window()->layoutIfNeeded();
        const QImage shown = stage.render();
        const double scale = shown.width() / stage.window()->bounds().width();
        // The height at which pixels are sampled: above the header's lower edge by the extent of
        // the soft edge, where the fade should already be strong.
        const double y = screen->toolBarHeight() - ui::ScrollView::softEdgeExtent;
        int seen = 0;
        for (const auto& visible : screen->messagesViewController->collectionView()->visibleCells()) {
            const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(visible);
            if (!cell) continue;
            const ui::Rect bubble = cell->messageBubbleContainerView->convertRect(cell->messageBubbleContainerView->bounds(), stage.window().get());
            // Only bubbles that cover the sampled height with 6 points to spare on both sides
            // count. A bubble from 90 to 130 is used for y = 100, and one starting at 96 is passed
            // over, as the pixel would lie too near its edge.
            if (bubble.minY() + 6 > y || bubble.maxY() - 6 < y) continue;
            ++seen;
            // The red channel tells the two apart: it is 255 in the page's white and low in a blue
            // bubble, so a value above 180 means that white prevails.
            const QColor drawn = shown.pixelColor(int(bubble.center().x * scale), int(y * scale));
            EXPECT_GT(drawn.red(), 180) << drawn.name().toStdString();
        }
        EXPECT_GT(seen, 0) << "a bubble under the header";
    }
}

TEST_F(MessagesSceneTest, TheTitleShortensANameToItsFirstWordFromOS12UnlessItStartsWithADigit) {
    struct Case {
        Appearance look;
        const char* name;
        bool fullName;
        const char* title;
    };
    // The first word alone is used from os12 on, unless the cue asks for the full name. Names that
    // start with a digit stay whole, as "555 0123" would otherwise be cut to "555". The expected
    // texts keep the space that stands before the chevron.
    const Case cases[] = {
        {Appearance::os18, "Anna Lee", false, "Anna "},
        {Appearance::os12, "Anna Lee", false, "Anna "},
        {Appearance::os11, "Anna Lee", false, "Anna Lee "},
        {Appearance::os18, "Anna Lee", true, "Anna Lee "},
        {Appearance::os18, "2nd Floor Office", false, "2nd Floor Office "},
        {Appearance::os18, "555 0123", false, "555 0123 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(appearanceRawValue(c.look)));
        ScreenStage stage({messagesConversationCue(folder, "A", "Anna\tHey\n",
                                                   {setting("Recipient Name for Title", text(c.name)), setting("Use Full Name for Title", toggle(c.fullName))})},
                          c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const QString shown = screen->header().toolBarCenterView->titleLabel()->attributedText().string();
        // Cuts off the last character, which is the chevron's attachment and not text.
        EXPECT_EQ(shown.left(shown.size() - 1), QString::fromUtf8(c.title));
    }
}

TEST_F(MessagesSceneTest, TheMouseLookShowsItsHeaderPictureInPlaceOfTheBar) {
    // os27 runs along as the counterpart, to show that the picture stays hidden in another look
    // and the usual bar stays visible.
    for (const Appearance look : {Appearance::mouse, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({conversation("A", "Anna\tHi\n", {setting("Recipient Name for Title", text("Anna Lee")),
                                                              setting("Recipient Name Size for Title", number(16))})},
                          look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const bool mouse = look == Appearance::mouse;
        EXPECT_EQ(screen->header().toolbarImageView->isHidden(), !mouse);
        EXPECT_EQ(screen->header().legacyTopBar->isHidden(), mouse);
        if (!mouse) continue;
        const auto& header = *screen->header().toolbarImageView;
        EXPECT_FALSE(header.imageView()->image().isNull());
        // The picture covers the header's whole area, from the top of the screen across its full
        // width.
        EXPECT_EQ(header.frame(), (ui::Rect{0, 0, screen->view()->bounds().size.width, screen->toolBarHeight()}));
        // The whole name, in white bold, a little below the band's middle.
        EXPECT_EQ(header.titleLabel()->text(), "Anna Lee");
        EXPECT_EQ(header.titleLabel()->font(), ui::Font::boldSystemFont(16));
        EXPECT_DOUBLE_EQ(header.titleLabel()->frame().midY(), header.bounds().midY() + 20);
        EXPECT_DOUBLE_EQ(header.iconView()->frame().maxX(), header.bounds().maxX() - 8);
        // Its cells' text stays readable on the default bubbles.
        const auto& list = *screen->messagesViewController;
        const auto lightness = [](const ui::Color& c) { return c.toQt().lightnessF(); };
        // Lightness runs from 0 to 1, so 0.4 asks for a clear difference between text and bubble
        // without fixing either colour.
        EXPECT_GT(std::abs(lightness(list.incomingColor) - lightness(list.incomingTextColor)), 0.4);
        EXPECT_GT(std::abs(lightness(list.outgoingColor) - lightness(list.outgoingTextColor)), 0.4);
        picture(stage, "mouse-header");
    }
}

// Builds the JSON value of a colour setting. Components come in as 0 to 255 and are stored as
// fractions, so 200 is written as about 0.784; the alpha is fixed at 1.
QString colour(int red, int green, int blue) {
    return QStringLiteral(R"({"TypeID": "ColorSetting", "Red": %1, "Green": %2, "Blue": %3, "Alpha": 1})")
        .arg(red / 255.0)
        .arg(green / 255.0)
        .arg(blue / 255.0);
}

TEST_F(MessagesSceneTest, OnlyTheDefaultRecipientBubbleTurnsDarkInDarkMode) {
    struct Case {
        int red, green, blue;
        bool dark;
        QColor drawn;
    };
    // The first two cases use the default bubble colour, which becomes a near black in dark mode
    // and stays as it is in light mode. The third is a light gray of the cue's own choice, and
    // dark mode leaves it alone.
    const Case cases[] = {
        {233, 232, 234, true, QColor(38, 38, 41)},
        {233, 232, 234, false, QColor(233, 232, 234)},
        {200, 200, 200, true, QColor(200, 200, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        ScreenStage stage({conversation("A", "Anna\tHi\n", {setting("Recipient Bubble Color", colour(c.red, c.green, c.blue)),
                                                     setting("Starting Message", number(1))})});
        // Dark mode is set before the start, so that the screen takes its colours with it from the
        // beginning.
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        // A pixel inside the bubble, below its round top edge, and one of the page beside it.
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(
            screen->messagesViewController->collectionView()->cellForItem({0, 0}));
        ASSERT_TRUE(cell);
        stage.window()->layoutIfNeeded();
        const ui::Rect bubble = cell->messageBubbleContainerView->convertRect(cell->messageBubbleContainerView->bounds(), stage.window().get());
        const QImage shown = stage.render();
        const double scale = shown.width() / stage.window()->bounds().width();
        // Takes a position in window points and gives the colour of the pixel there, through the
        // same scale as the render.
        const auto at = [&](double x, double y) { return shown.pixelColor(int(x * scale), int(y * scale)).rgb(); };
        ASSERT_GT(bubble.width(), 0);
        // Three points below the top edge, at the middle of its width, lies inside the bubble and
        // above the line of text, so neither the round corner nor a letter gets in the way.
        EXPECT_EQ(at(bubble.center().x, bubble.minY() + 3), c.drawn.rgb());
        // Twenty points to the right of an incoming bubble there is only the page, which is black
        // in dark mode and white otherwise.
        EXPECT_EQ(at(bubble.maxX() + 20, bubble.center().y), (c.dark ? QColor(Qt::black) : QColor(Qt::white)).rgb());
    }
}

TEST_F(MessagesSceneTest, ACueWithoutColoursKeepsTheColoursTheLastCueSet) {
    // The first cue sets the four colours and the second none of them. The screen is the same
    // object for both, so colours the second leaves out stay as they were and do not go back to
    // the defaults.
    ScreenStage stage({conversation("A", "Anna\tHi\n",
                                    {setting("Recipient Bubble Color", colour(200, 0, 0)), setting("Recipient Text Color", colour(0, 0, 200)),
                                     setting("Sender Bubble Color", colour(0, 150, 0)), setting("Sender Text Color", colour(10, 10, 10))}),
                       conversation("B", "Anna\tHi\n")});
    stage.start();
    stage.next();
    ASSERT_EQ(stage.current(), "B");
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto& list = *screen->messagesViewController;
    // Compared as 8-bit values, since the colours have been through fractions in the settings and
    // would not match exactly as floating point.
    EXPECT_EQ(list.incomingColor.toQt().rgb(), QColor(200, 0, 0).rgb());
    EXPECT_EQ(list.incomingTextColor.toQt().rgb(), QColor(0, 0, 200).rgb());
    EXPECT_EQ(list.outgoingColor.toQt().rgb(), QColor(0, 150, 0).rgb());
    EXPECT_EQ(list.outgoingTextColor.toQt().rgb(), QColor(10, 10, 10).rgb());
}

// A group thread names the other side's senders over the first row of each run, in the cue's size and colour.
TEST_F(MessagesSceneTest, AGroupThreadNamesItsSendersOverTheirFirstRows) {
    // The faces are saved before the first cue is made, and QImage::save creates no folders, so
    // the assets folder is made here.
    QDir().mkpath(folder.filePath("assets"));
    for (const char* sender : {"Anna", "Bob"}) {
        QImage face(60, 60, QImage::Format_RGB32);
        // Each sender's picture is named after the sender. The plain magenta appears nowhere else
        // on the page, so a pixel of it can only come from the avatar.
        face.fill(Qt::magenta);
        face.save(QDir(folder.filePath("assets")).filePath(QString(sender) + ".png"));
    }
    for (const Appearance look : {Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({conversation("A", "Anna\tHi\nAnna\tStill here\nBob\tYo\n",
                                        {setting("Starting Message", number(3)), setting("Recipient Name Size", number(15)),
                                         setting("Recipient Name Text Color", colour(200, 0, 0)), setting("Volume", decimal(50))})},
                          look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        list.collectionView()->layoutIfNeeded();
        // The second of Anna's rows carries her name too, in a label of no height.
        const QStringList names{"Anna", "Anna", "Bob"};
        // Tells which rows begin a run: Anna's first and Bob's. Her second row still has the name
        // as its text, so hiding it is a matter of the label's height alone.
        const bool top[] = {true, false, true};
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, row}));
            ASSERT_TRUE(cell);
            cell->layoutIfNeeded();
            const auto& label = *cell->messageBubbleTopLabel;
            EXPECT_EQ(label.text(), names[row]);
            EXPECT_EQ(label.frame().height(), top[row] ? MessagesViewController::senderNameHeight : 0);
            const ui::TextAttributes shown = label.attributedText().attributesAt(0);
            // Both attributes are optional and are read through just below, so they are asserted
            // first.
            ASSERT_TRUE(shown.font && shown.foregroundColor);
            EXPECT_EQ(shown.font->pointSize(), 15);
            EXPECT_EQ(shown.foregroundColor->toQt().rgb(), QColor(200, 0, 0).rgb());
            EXPECT_FALSE(cell->avatarImageView->image().isNull());
        }
        // The cue's volume is given in percent and the player's runs from 0 to 1, so 50 becomes
        // 0.5.
        EXPECT_FLOAT_EQ(AudioPlayer::shared()->volume(), 0.5f);
        // The pictures show round and clear of the screen's edge: the page at the corner of the picture's
        // square and at the screen's edge beside it, the picture at its middle.
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 2}));
        ASSERT_TRUE(cell);
        stage.window()->layoutIfNeeded();
        const ui::Rect avatar = cell->avatarImageView->convertRect(cell->avatarImageView->bounds(), stage.window().get());
        const QImage drawn = stage.render();
        const double scale = drawn.width() / stage.window()->bounds().width();
        const auto at = [&](double x, double y) { return drawn.pixelColor(int(x * scale), int(y * scale)).rgb(); };
        // The image view may be wider than the round picture, so the picture's square is worked
        // out from the height and centred in the view. Its left edge is the middle minus half the
        // side.
        const double side = avatar.height(), left = avatar.midX() - side / 2;
        EXPECT_EQ(at(avatar.midX(), avatar.midY()), QColor(Qt::magenta).rgb());
        // One point inside the corner of the square is outside the circle drawn in it, so the
        // page's white has to show there; a square picture would be magenta.
        EXPECT_EQ(at(left + 1, avatar.minY() + 1), QColor(Qt::white).rgb()) << "round";
        EXPECT_EQ(at(0.5, avatar.midY()), QColor(Qt::white).rgb()) << "clear of the edge";
        picture(stage, QStringLiteral("group-names-") + QString::number(appearanceRawValue(look)));
    }
}

// Reactions post no row: the mark goes on the reacted row's cell, over room made above its bubble.
TEST_F(MessagesSceneTest, AReactionMarksItsRowAndStacksBySender) {
    struct Case {
        const char* kind;
        QByteArray script;
        QStringList rows;
        int reactedRow;
        QStringList senders;
    };
    // Without a number a reaction goes to the newest row, and "<haha 2>" goes to the second from
    // the end, here row 0 of two. In the last script Anna's heart is taken away and her thumbsup
    // put on after Bob's mark, so the stack reads Bob, Anna.
    const Case cases[] = {
        {"on the performer's row", "Me\tHi\nAnna\t<heart>\n", {"Me: Hi"}, 0, {"Anna"}},
        {"counted back past the newest row", "Anna\tA\nMe\tB\nMe\t<haha 2>\n", {"Anna: A", "Me: B"}, 0, {"Me"}},
        {"two senders stack, a sender's second replaces its first", "Me\tHi\nAnna\t<heart>\nBob\t<haha>\nAnna\t<thumbsup>\n",
         {"Me: Hi"}, 0, {"Bob", "Anna"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ScreenStage stage({conversation("A", c.script, {setting("Starting Message", number(9))})}, Appearance::os18);
        stage.start();
        // Leaves the list a moment to lay out and show the marks before the cells are looked at.
        stage.pump(0.2);
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(rowTexts(*screen), c.rows);
        auto& list = *screen->messagesViewController;
        QStringList senders;
        for (const auto& reaction : list.reactions.stack(c.reactedRow)) senders << reaction.sender;
        EXPECT_EQ(senders, c.senders);
        // One row is marked in each script, and it has one icon however many senders are in its
        // stack.
        EXPECT_EQ(list.reactions.icons().size(), 1u);
        for (int row = 0; row < int(c.rows.size()); ++row) {
            const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, row}));
            ASSERT_NE(cell, nullptr);
            const bool reacted = row == c.reactedRow;
            EXPECT_EQ(cell->reactionImageView->isHidden(), !reacted) << row;
            EXPECT_EQ(cell->reactionImageView->image().isNull(), !reacted) << row;
            // The room is made by the reacted row's own top label. The other rows get none, so a
            // list without reactions keeps its usual spacing.
            EXPECT_EQ(list.heightForMessageBubbleTopLabel(*list.collectionView(), *list.collectionViewLayout(), {0, row}),
                      reacted ? MessagesViewController::reactionMarkRoom : 0);
        }
        // The loop variable is a reference into the array, so the difference of addresses is the
        // case's index; it keeps the pictures' names apart.
        picture(stage, QStringLiteral("reaction-") + QString::number(&c - cases));
    }
}

// The performer's own reaction goes on at the Down press, holding no key; a reset starts without it.
TEST_F(MessagesSceneTest, ThePerformersReactionGoesOnAtAPressAndAResetClearsTheReactions) {
    ScreenStage stage({conversation("A", "Anna\tYo\nMe\t<haha>\nAnna\tBye\n", {setting("Starting Message", number(1))})});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& list = *screen->messagesViewController;
    EXPECT_TRUE(list.reactions.icons().empty());
    // A reaction has no text to type, yet it awaits Down like a message does.
    EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
    stage.key(Qt::Key_Down);
    // The reaction adds no row. The press puts it on row 0 at once and needs no Return, and
    // afterwards it is the other side's turn, so no key is awaited.
    EXPECT_EQ(rowTexts(*screen), QStringList{"Anna: Yo"});
    ASSERT_EQ(list.reactions.stack(0).size(), 1u);
    EXPECT_EQ(list.reactions.stack(0).front().sender, "Me");
    EXPECT_EQ(screen->pressesHeld(), 0);
    EXPECT_FALSE(screen->awaitedKey());
    stage.pump(0.2);
    const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->reactionImageView->isHidden());
    picture(stage, "reaction-own");

    screen->resetAllMessages();
    EXPECT_TRUE(list.reactions.icons().empty());
    // Both are checked, the icons and the stack, since a stack left over would come back as soon
    // as another reaction went on the row.
    EXPECT_TRUE(list.reactions.stack(0).empty());
    stage.pump(0.2);
    // The cell is asked for anew, because the reset builds the list again and the one held from
    // before need not be the one shown.
    const auto fresh = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 0}));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->reactionImageView->isHidden());
    EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
}

// From os17 a render gives the performer's reaction as two taps: on the reacted bubble, which opens the
// tapback menu (the glass one from os27), then on its reaction bar, which plays the reaction and posts it.
// Before, the menu never opens and the Down key posts it.
TEST_F(MessagesSceneTest, TheAwaitedTapsOpenTheTapbackMenuOverTheBubbleAndPostTheReaction) {
    for (const Appearance look : {Appearance::os16, Appearance::os17, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({conversation("A", "Anna\tYo\nMe\t<haha>\nAnna\tBye\n", {setting("Starting Message", number(1))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        // Before os17 the step is given as a key only, so there is no touch to follow and the rest
        // of the loop does not apply.
        if (look == Appearance::os16) {
            EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
            EXPECT_FALSE(screen->awaitedTouch());
            continue;
        }
        EXPECT_FALSE(screen->awaitedKey());
        const auto opening = screen->awaitedTouch();
        ASSERT_TRUE(opening);
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 0}));
        ASSERT_NE(cell, nullptr);
        const auto& bubble = *cell->messageBubbleContainerView;
        // The awaited location has to fall inside the bubble; a touch beside it would not open the
        // menu.
        EXPECT_TRUE(bubble.convertRect(bubble.bounds(), nullptr).contains(opening->location));
        ASSERT_TRUE(stage.giveAwaitedTouch());
        EXPECT_TRUE(screen->reactionMenu().isVisible());
        // The first tap only opens the menu. The reaction may not be posted until the second tap
        // has chosen it.
        EXPECT_TRUE(list.reactions.stack(0).empty());
        picture(stage, QStringLiteral("reaction-menu-%1").arg(int(look)));
        ASSERT_TRUE(stage.giveAwaitedTouch());
        // Time for the menu to play the reaction, close and post it, after which no further touch
        // is awaited from it.
        stage.pump(2);
        EXPECT_FALSE(screen->reactionMenu().isVisible());
        ASSERT_EQ(list.reactions.stack(0).size(), 1u);
        EXPECT_EQ(list.reactions.stack(0).front().sender, "Me");
        EXPECT_FALSE(cell->reactionImageView->isHidden());
        EXPECT_FALSE(screen->reactionMenu().awaitedTouch());
    }
}

// The caret follows the typed text and blinks while the keyboard is up; hidden with it.
TEST_F(MessagesSceneTest, TheCaretFollowsTheTypedTextWhileTheKeyboardIsUp) {
    ScreenStage stage({conversation("A", "Me\tHello\n")});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto& input = *screen->inputView;
    // Held by reference, so the timer read later is the current one even when the caret has set up
    // a new one.
    const auto& caret = input.positionView();
    // The timer may not exist or may have been stopped; both count as not blinking.
    const auto blinking = [&caret] { return caret->timer && caret->timer->isValid(); };
    EXPECT_TRUE(blinking());
    const double textStart = input.textLabel()->frame().minX();
    EXPECT_DOUBLE_EQ(caret->frame().minX(), textStart);
    double before = caret->frame().minX();
    for (const char* typed : {"H", "He", "Hel", "Hell", "Hello"}) {
        SCOPED_TRACE(typed);
        stage.key(Qt::Key_Down);
        ASSERT_EQ(input.text(), typed);
        // Measures the typed text on one line, as the width offered is far beyond what it needs.
        // The caret has to stand where that text ends.
        const double width = input.textLabel()->sizeThatFits({1e6, KvtMessagesInputView::fieldHeight}).width;
        EXPECT_NEAR(caret->frame().minX(), textStart + width, 0.01);
        // Each letter has to move the caret on. Without this a width that was wrongly 0 would pass
        // the comparison above with the caret at its start.
        EXPECT_GT(caret->frame().minX(), before);
        before = caret->frame().minX();
    }
    // Its line sits in the middle of the field.
    EXPECT_NEAR(caret->frame().midY(), input.fieldView()->bounds().midY(), 0.01);
    picture(stage, "caret-typed");
    // Hides without animation, so the timer and the alpha can be checked straight away.
    screen->hideKeyboard(false);
    EXPECT_FALSE(blinking());
    EXPECT_EQ(caret->alpha(), 0);
}

// A voice message takes the record cell of its side. Before os26 the cell draws its own row; from os26 on
// (the mouse look too) the os26 row sits in its bubble and the notes' baselines follow the round crop.
TEST_F(MessagesSceneTest, VoiceRowsTakeTheRecordCellOfTheirSideInEveryLookFamily) {
    using enum Appearance;
    struct Case {
        Appearance look;
        QByteArray script;
        ui::Size size;
        bool hostsRow;
        QString time;
    };
    // Before os26 the size is 280 by 40 plus the room that side needs for its notes. From os26 on
    // the width is 268.67, and the height is 76.34 without a caption and 99.17 with one. The time
    // is written as minutes and seconds, so 65 comes out as "01:05".
    const Case cases[] = {
        {os18, "<audio,5,Anna>\tListen\n", {280, 40 + MessagesAudioItem::incomingExpand}, false, "00:05"},
        {os16, "<audio,65,Me>\tListen\n", {280, 40 + MessagesAudioItem::sentExpand}, false, "01:05"},
        {os26, "<audio,5,Anna>\t\n", {268.67, 76.34}, true, "00:05"},
        {os27, "<audio,65,Anna>\tListen\n", {268.67, 99.17}, true, "01:05"},
        // Posted quietly, the performer's voice row has its room at once and shows its caption.
        {os26, "<audio,5,Me>\tListen\n", {268.67, 99.17}, true, "00:05"},
        {mouse, "<audio,5,Me>\tListen\n", {268.67, 99.17}, true, "00:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.look)).arg(QString::fromUtf8(c.script)).toStdString());
        ScreenStage stage({conversation("A", c.script, {setting("Starting Message", number(9))})}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        ASSERT_EQ(list.rows().size(), 1u);
        const auto item = std::dynamic_pointer_cast<MessagesAudioItem>(list.rows()[0].message->media());
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->mediaViewDisplaySize().width, c.size.width, 1e-9);
        EXPECT_NEAR(item->mediaViewDisplaySize().height, c.size.height, 1e-9);
        // Asks the list for the cell directly, which configures one for the row whether or not it
        // is on screen.
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCell>(list.cellForItem(*list.collectionView(), {0, 0}));
        ASSERT_TRUE(cell);
        const bool outgoing = item->isOutgoing();
        EXPECT_EQ(cell->reuseIdentifier(), outgoing ? QStringLiteral("OutgoingAudioCell") : QStringLiteral("IncomingAudioCell"));
        EXPECT_EQ(std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCellOutgoing>(cell) != nullptr, outgoing);
        EXPECT_EQ(cell->timeLabel->text(), c.time);
        if (const auto incoming = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(cell)) {
            EXPECT_DOUBLE_EQ(incoming->audioDuration, item->audioTime());
            EXPECT_EQ(incoming->audioFile, item->audioFile());
        }
        // A label without text is read as an empty string, and spaces around the caption are
        // ignored, so a message without a caption compares as empty.
        EXPECT_EQ(cell->expandLabel->text().value_or(QString()).trimmed(), c.script.contains("Listen") ? QStringLiteral("Listen") : QString());
        ASSERT_TRUE(cell->expandLabel->attributedTruncationToken);
        EXPECT_TRUE(cell->expandLabel->attributedTruncationToken->string().endsWith(QStringLiteral("  Show More")));
        ASSERT_EQ(cell->hostedRow().has_value(), c.hostsRow);
        // Collects the os26 rows among the bubble's direct subviews, to check that there is
        // exactly one where the cell hosts a row and none elsewhere.
        const auto rows = [&cell] {
            std::vector<std::shared_ptr<AudioMessageRowOS26>> found;
            for (const auto& view : cell->messageBubbleContainerView->subviews())
                if (auto row = std::dynamic_pointer_cast<AudioMessageRowOS26>(view)) found.push_back(row);
            return found;
        }();
        // The cell's own controls are hidden exactly when it hosts the os26 row; otherwise two
        // players would be drawn on top of each other.
        for (const auto& own : cell->ownRowViews()) EXPECT_EQ(own->isHidden(), c.hostsRow);
        picture(stage, QStringLiteral("record-cell-%1").arg(&c - cases));
        if (!c.hostsRow) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        // Configured again, the cell keeps its one row.
        list.cellForItem(*list.collectionView(), {0, 0});
        ASSERT_EQ(rows.size(), 1u);
        // The other side's cell has two notes on a baseline and the performer's has one, which
        // matches the raise hint being on the incoming cell only.
        EXPECT_EQ(rows[0]->captionBaselines.size(), outgoing ? 1u : 2u);
        // The round crop puts the baseline 7 points lower on either side: 9.73 becomes 16.73 for
        // the performer and 9.33 becomes 16.33 for the other side.
        const double baseline = list.rows()[0].message->useRoundCrop() ? (outgoing ? 16.73 : 16.33) : (outgoing ? 9.73 : 9.33);
        for (const auto& constraint : rows[0]->captionBaselines) EXPECT_NEAR(constraint->constant(), baseline, 1e-9);
        // The keep note's baseline lies that far under the bubble.
        cell->setFrame({0, 0, 390, cell->frame().height()});
        cell->layoutIfNeeded();
        // The top of the label plus the font's ascender is where its baseline lies. That has to be
        // the bubble's lower edge plus the constant, which shows that the constraint takes effect
        // in the layout and is not merely stored.
        EXPECT_NEAR(cell->keepLabel->frame().minY() + cell->keepLabel->font().ascender(), cell->messageBubbleContainerView->frame().maxY() + baseline,
                    1e-6);
    }
}

// From os26 on the other side's voice row, played to its end, marks its message played and shows the
// raise hint with the expiry note in the row's tint; shown again, the cell keeps the played look.
TEST_F(MessagesSceneTest, AnOS26IncomingVoiceRowPlayedToItsEndShowsTheRaiseHintAndStaysPlayed) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({conversation("A", "<audio,2,Anna>\tListen\n", {setting("Starting Message", number(9))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        ASSERT_EQ(list.rows().size(), 1u);
        const auto item = std::dynamic_pointer_cast<MessagesAudioItem>(list.rows()[0].message->media());
        ASSERT_TRUE(item);
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(list.cellForItem(*list.collectionView(), {0, 0}));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->hostedRow());
        // The cell refers to the row weakly, so the pointer has to be locked and can come back
        // empty.
        const auto row = std::dynamic_pointer_cast<AudioMessageRowOS26>(cell->hostedRow()->row.lock());
        ASSERT_TRUE(row);
        EXPECT_EQ(cell->raiseLabel->text(), KvtMessagesCollectionViewRecordCellIncoming::raiseToListen);
        EXPECT_TRUE(cell->keepLabel->isHidden());
        row->togglePlay();
        stage.pump(1);
        // One second into a message of two seconds, so it has not been played to its end yet; the
        // next pump passes the end.
        EXPECT_FALSE(item->audioPlayed);
        stage.pump(1.5);
        EXPECT_TRUE(item->audioPlayed);
        const ui::AttributedString hint = cell->raiseLabel->attributedText();
        EXPECT_EQ(hint.string(), "Raise to talk  Expires in 2m");
        // The last character belongs to the expiry note, so its colour is the note's and not the
        // hint's.
        EXPECT_EQ(hint.attributesAt(hint.length() - 1).foregroundColor, AudioMessageOS26::incomingTint);
        stage.pump(2.5);
        EXPECT_FALSE(cell->keepLabel->isHidden());
        // Configures the cell again as a reload would. The played state has to come from the
        // message, as the cell itself is set up afresh: the hint reads "Raise to talk" without the
        // expiry note, and the keep note is there at once at full strength.
        list.cellForItem(*list.collectionView(), {0, 0});
        EXPECT_EQ(cell->raiseLabel->text(), KvtMessagesCollectionViewRecordCellIncoming::raiseToTalk);
        EXPECT_FALSE(cell->keepLabel->isHidden());
        EXPECT_EQ(cell->keepLabel->alpha(), 1);
    }
}

// A voice message still playing when the step ends falls silent with it.
TEST_F(MessagesSceneTest, AVoiceMessagePlayingWhenTheStepEndsStops) {
    // A second of silence, 8 kHz mono 8-bit.
    QByteArray wav("RIFF");
    // Copies the number's bytes as they lie in memory, which gives the little-endian order a WAV
    // file needs on a little-endian machine.
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size is the 36 bytes of header that follow it plus 8000 of sound. The format part
    // says PCM, one channel, 8000 samples a second, 8000 bytes a second, one byte a frame and 8
    // bits a sample. In unsigned 8-bit sound 0x80 is the middle, which is silence.
    wav += le32(36 + 8000) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8) + "data" + le32(8000) +
           QByteArray(8000, char(0x80));
    QFile out(folder.filePath("voice.wav"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(wav);
    // Closing writes out what is still buffered, so the player finds the whole file.
    out.close();
    ScreenStage stage({conversation("A", "Anna\tListen\n", {setting("Starting Message", number(9))}), makeCue("Instructions", "after")});
    stage.start();
    // The sound is started on the shared player itself and not from a voice row, so the test
    // covers whatever is playing when the step ends.
    AudioPlayer::shared()->playURL(QUrl::fromLocalFile(folder.filePath("voice.wav")));
    ASSERT_TRUE(AudioPlayer::shared()->isPlaying());
    // Moves on well before the second of sound is over. The player's silence afterwards is
    // therefore due to the end of the step.
    stage.next();
    EXPECT_EQ(stage.current(), "after");
    EXPECT_FALSE(AudioPlayer::shared()->isPlaying());
}

// The end hook holds neither the cell nor the message: a row that outlives both ends quietly.
TEST_F(MessagesSceneTest, AVoiceRowsEndHookOutlivingItsCellAndMessageDoesNothing) {
    ScreenStage stage({conversation("A", "<audio,1,Anna>\tListen\n", {setting("Starting Message", number(9))})}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& list = *screen->messagesViewController;
    // Not const, because this pointer is one of the cell's owners and has to be let go further
    // down.
    auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(list.cellForItem(*list.collectionView(), {0, 0}));
    ASSERT_TRUE(cell && cell->hostedRow());
    // The test owns the row from here on, so the row can live on after the cell that hosted it.
    const auto row = std::dynamic_pointer_cast<AudioMessageRowOS26>(cell->hostedRow()->row.lock());
    ASSERT_TRUE(row && row->didFinishPlaying);
    // Weak pointers watch the cell and the message's media without keeping either alive, which a
    // shared pointer held here would do.
    const std::weak_ptr<KvtMessagesCollectionViewRecordCellIncoming> weakCell = cell;
    const std::weak_ptr<KvtMessageMediaData> weakItem = list.rows()[0].message->media();
    // The order takes away the owners one by one: the list lets go of the message, the row leaves
    // the cell's view tree, and the test drops its own pointer to the cell.
    list.clearMessages();
    row->removeFromSuperview();
    cell.reset();
    // Gives the list and the timers time to let go of what they still hold before the pointers are
    // checked.
    stage.pump(0.5);
    EXPECT_TRUE(weakItem.expired());
    EXPECT_TRUE(weakCell.expired()) << "the row's hook holds no cell";
    // Calls the hook once cell and message are gone. It has to notice that and return; reaching
    // for either would touch freed memory or keep them alive, which the checks above rule out.
    row->didFinishPlaying();
}

}  // namespace
}  // namespace velkaro
