/*
 * Drives the conversation screen's attachments: photos, camera shots, voice messages and the
 * full-screen photo viewer. Most tests build a cue from a short script, start it on a ScreenStage
 * with a chosen look, press keys or tap, advance the stage's clock with pump, and then read the
 * rows, the attachment steps and the views. The fixture writes the pictures that the scripts name
 * and shares a camera rig for the length of a test. Answers from the camera and the photo library
 * come back on queues, not on the stage's clock, so the tests that need them wait on the rig
 * before they pump again.
 */
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"

#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"
#include "Velkaro/scenes/messages/conversation/messages_multiple_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/tap_event.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview26_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/controls/image_view.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Conversations with pictures: "p1" … "p5" are 1200 × 800 pixels in five colours, "tall" 1500 × 3000;
// wider than a bubble at any screen scale.
class MessagesMediaTest : public MessagesConversationTest {
protected:
    // The base sets itself up first and the shared camera controller is installed on top of it;
    // TearDown undoes the two in the reverse order. The pictures must be on disk before a test
    // calls conversation(), because a script refers to them by file name without the extension:
    // <p1> is assets/p1.png.
    void SetUp() override {
        MessagesConversationTest::SetUp();
        MessagesCameraController::setShared(rig.front);
        const QString assets = folder.filePath("assets");
        QDir().mkpath(assets);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        for (int i = 0; i < 5; ++i) {
            // The 3:2 shape is what later sizes rest on. At a bubble width of 210 the height is
            // 210 * 800 / 1200 = 140, and in the attachment strip, 160 high, the width is 160 *
            // 1200 / 800 = 240. Each picture has its own colour, so that two of them differ in
            // their pixels and not just in their names.
            QImage picture(1200, 800, QImage::Format_RGB32);
            picture.fill(colours[i]);
            picture.save(QDir(assets).filePath(QStringLiteral("p%1.png").arg(i + 1)));
        }
        // Twice as tall as wide, so a bubble 105 wide comes out 210 high.
        QImage tall(1500, 3000, QImage::Format_RGB32);
        tall.fill(Qt::magenta);
        tall.save(QDir(assets).filePath("tall.png"));
    }
    // The controller is shared beyond this fixture, so it is taken away here; otherwise the next
    // test would start with the camera of a rig that is gone.
    void TearDown() override {
        MessagesCameraController::setShared(nullptr);
        MessagesConversationTest::TearDown();
    }

    std::shared_ptr<Cue> conversation(const QString& label, const QByteArray& script, const QStringList& extra = {}) {
        return messagesConversationCue(folder, label, script, extra);
    }

    // Turns each posted row into a short string such as "Me: photo" or "Anna: text Hi", so that a
    // whole conversation can be compared in one expectation. The kind starts out as text and is
    // overwritten when the media casts to one of the known item classes. A photo item with useCrop
    // set counts as a single photo; without it the item is a stack and reports its imageCount. A
    // message with neither media nor text gives "text " with nothing after it.
    static QStringList rowKinds(const MessagesSceneViewController& screen) {
        QStringList kinds;
        for (const auto& row : screen.messagesViewController->rows()) {
            const auto media = row.message->media();
            QString kind = QStringLiteral("text ") + (row.message->text() ? row.message->text()->string() : QString());
            if (std::dynamic_pointer_cast<MessagesMultiplePhotoMediaItem>(media)) kind = QStringLiteral("cards");
            if (const auto photo = std::dynamic_pointer_cast<MessagesPhotoMediaItem>(media))
                kind = photo->useCrop ? QStringLiteral("photo") : QStringLiteral("stack of %1").arg(photo->imageCount);
            if (std::dynamic_pointer_cast<MessagesAudioItem>(media))
                kind = QStringLiteral("voice");
            kinds << row.message->senderId() + ": " + kind;
        }
        return kinds;
    }

    // Gives null both for a row past the end and for a row whose media is no voice item, so a
    // caller can use the result as its test for a voice row without checking the index first.
    static std::shared_ptr<MessagesAudioItem> audioOf(const MessagesSceneViewController& screen, size_t row) {
        const auto& rows = screen.messagesViewController->rows();
        return row < rows.size() ? std::dynamic_pointer_cast<MessagesAudioItem>(rows[row].message->media()) : nullptr;
    }

    // A press opens the attachment menu; true once it is fully open.
    static bool pressOpensTheMenu(ScreenStage& stage, const MessagesAttachmentSteps& steps) {
        stage.key(Qt::Key_Down);
        stage.pump(1);
        return steps.attachmentPopupView()->isOpen();
    }
    // The bounds are converted to a null view, which means window coordinates, because the awaited
    // touches give their location in the window. Comparing with the view's frame would mix two
    // coordinate spaces as soon as the view sits inside another.
    static bool liesOn(const ui::View& view, ui::Point inWindow) { return view.convertRect(view.bounds(), nullptr).contains(inWindow); }

    // Two presses: the menu opens, then the camera comes up.
    static void openCameraThroughTheMenu(ScreenStage& stage) {
        // The pump after each press lets the menu finish opening before the second press goes on
        // from it. This suits looks that have the menu; on os16 a single press already brings the
        // camera up.
        for (int press = 0; press < 2; ++press) {
            stage.key(Qt::Key_Down);
            stage.pump(1);
        }
    }

    // The camera message "Hi", then a reply.
    std::shared_ptr<Cue> cameraConversation() { return conversation("A", "Me\t<camera>Hi\nAnna\tNice\n"); }

    // The open camera takes a shot; its answer comes back through the capture and main queues and is
    // waited for with the clock still, so a late answer fails instead of being overtaken by the clock.
    ::testing::AssertionResult shootUntil(ScreenStage& stage, const std::function<bool()>& arrived) {
        // Checks for the open camera before using it, so a step that went wrong earlier is
        // reported as a failed assertion with a reason and not as a null dereference.
        const auto screen = stage.shown<MessagesSceneViewController>();
        const auto camera = screen ? screen->attachmentSteps().cameraViewController() : nullptr;
        if (!camera) return ::testing::AssertionFailure() << "no camera";
        camera->record();
        // The condition settles the rig each time it is asked, which lets queued work through
        // before arrived() looks. Since it may be asked many times, arrived() has to bear
        // repetition; the callers use it to look up the preview and keep it in a local variable,
        // which the last successful call leaves filled.
        if (!rig.waitFor([&] {
                rig.settle();
                return arrived();
            }))
            return ::testing::AssertionFailure() << "the shot never arrived";
        return ::testing::AssertionSuccess();
    }

    // With the shot attached: the caption is typed, and both are sent.
    static void sendShotAndCaption(ScreenStage& stage, const MessagesSceneViewController& screen) {
        // The caption "Hi" has two letters and each Down press types one, so two presses complete
        // it. Return then sends, and the single message ends up as two rows, the photo first and
        // its text after it. A longer caption in cameraConversation() would need more presses
        // here.
        stage.key(Qt::Key_Down);
        stage.key(Qt::Key_Down);
        stage.key(Qt::Key_Return);
        stage.pump(0.1);
        EXPECT_EQ(rowKinds(screen), (QStringList{"Me: photo", "Me: text Hi"}));
    }

    // Owns the front camera that SetUp shares and the photo library whose folder is counted in the
    // older preview's test. Its waitFor and settle are the way to wait for queued answers without
    // moving the stage's clock.
    CameraTestRig rig;
};

TEST_F(MessagesMediaTest, PostingTableKindByLookGivesRowsItemsAndSizes) {
    using enum Appearance;
    struct Case {
        const char* name;
        Appearance look;
        QByteArray script;
        QStringList rows;
        // The expected display size of the first row's media. A width of 0 means that the table
        // makes no claim about the size; stacks are measured further down against their own
        // picture.
        ui::Size firstSize;
    };
    // The height of three cards at the 210 bubble width: 150 * 3 + 66 = 516, and 516 / 216 * 210
    // is about 501.67. The factor 210 / 216 scales a layout 216 wide down to the bubble.
    const double cards3 = (150.0 * 3 + 66) / 216 * 210;
    const Case cases[] = {
        {"one picture", os18, "Me\t<p1>\n", {"Me: photo"}, {210, 140}},
        {"one tall picture, half size", os18, "Anna\t<tall>\n", {"Anna: photo"}, {105, 210}},
        {"three before os26: a stack", os18, "Me\t<p1><p2><p3>\n", {"Me: stack of 3"}, {0, 0}},
        {"three on os26: cards", os26, "Me\t<p1><p2><p3>\n", {"Me: cards"}, {210, cards3}},
        {"three with text on os26", os26, "Anna\t<p1><p2><p3> Look\n", {"Anna: cards", "Anna: text Look"}, {210, cards3}},
        {"five on os26: a stack of five", os26, "Me\t<p1><p2><p3><p4><p5>\n", {"Me: stack of 5"}, {0, 0}},
        {"five on os16: a stack of four", os16, "Me\t<p1><p2><p3><p4><p5>\n", {"Me: stack of 5"}, {0, 0}},
        {"a voice message", os18, "<audio,5,Anna>\tVoice\n", {"Anna: voice"}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "Starting Message" is 9, more than any script here holds, so the whole thread is posted
        // when the stage starts and no key is needed. The photo size is picked from the case's
        // name: one that contains "half" runs at 50 percent, the others at 100. Renaming the tall
        // picture's case without that word would double its size and break the expected 105 by
        // 210.
        ScreenStage stage({conversation("A", c.script,
                                        {setting("Starting Message", number(9)), setting("Photo Size (%)", number(QByteArray(c.name).contains("half") ? 50 : 100))})},
                          c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        // Stops this test when the rows differ, because the next line takes the first row and an
        // empty list has none.
        ASSERT_EQ(rowKinds(*screen), c.rows);
        const auto media = screen->messagesViewController->rows().front().message->media();
        if (c.firstSize.width > 0) {
            EXPECT_NEAR(media->mediaViewDisplaySize().width, c.firstSize.width, 1e-6);
            EXPECT_NEAR(media->mediaViewDisplaySize().height, c.firstSize.height, 1e-6);
        }
        if (const auto stack = std::dynamic_pointer_cast<MessagesPhotoMediaItem>(media); stack && !stack->useCrop) {
            // The stack is one picture; a sent group on os26 gets its count band above it.
            const ui::Size size = stack->mediaViewDisplaySize();
            // The band adds to the height but is no part of the picture. It has to come off before
            // the rest is compared with the picture's own proportions, or the os26 case would look
            // too tall by exactly the band's height.
            const double band = c.look == os26 ? MessagesPhotoMediaItem::photoCountBandHeight : 0;
            EXPECT_NEAR(size.width, 210, 1e-6);
            EXPECT_NEAR(size.height - band, stack->sentImageSize().height / stack->sentImageSize().width * 210, 1e-6);
            // Four or five cards make the stack wider than it is tall in pixels' proportion.
            EXPECT_GT(stack->sentImageSize().width, 480);
        }
        if (const auto voice = audioOf(*screen, 0)) {
            // The other side's voice row has its room at once.
            EXPECT_EQ(voice->audioExpand(), MessagesAudioItem::incomingExpand);
            EXPECT_TRUE(voice->audioBottomExpand());
        }
    }
}

// The first press opens the photo panel (after the plus icon's pop from os17); each later press attaches one
// picture and numbers it in the panel; the text is typed once all are in.
// The open panel is laid out by the screen's own pass, once: laying the screen out again (as a turn
// of the phone or a new header does) neither comes back into it nor leaves it to be laid out again.
TEST_F(MessagesMediaTest, TheScreensLayoutPassLaysTheOpenPanelOutAndEndsLaidOut) {
    // Covers one look where the plus icon pops and the panel comes from the older layout as well
    // as the two newer ones, all through the same press and the same resize.
    for (const Appearance look : {Appearance::os17, Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({conversation("A", "Me\t<p1><p2> Look\nAnna\tNice\n")}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        stage.key(Qt::Key_Down);
        // Long enough for the icon's pop, up to 0.8 s in the panel test below, and for the panel
        // to come in after it. A shorter pump would leave isAttachmentVisible false and end the
        // test at the next assertion.
        stage.pump(1.5);
        auto& panel = *screen->attachmentSteps().mediaInputViewController();
        ASSERT_TRUE(screen->attachmentSteps().isAttachmentVisible());

        // A narrower screen: the panel's cells follow within the same pass.
        const ui::Rect wide = screen->view()->frame();
        // Changes the frame and lays out at once, with no pump in between. The stage's clock gets
        // no chance to run a second pass, so whatever the panel shows afterwards was done by this
        // one layoutIfNeeded.
        screen->view()->setFrame({wide.origin, {wide.size.width - 30, wide.size.height}});
        screen->view()->layoutIfNeeded();
        const auto first = panel.collectionView->cellForItem({0, 0});
        ASSERT_TRUE(first);
        EXPECT_NEAR(panel.view()->frame().size.width, wide.size.width - 30, 1e-6);
        // Three cells share a row, so a cell follows the collection view's width and not the
        // screen's former one: a view 360 wide would give cells of 120.
        EXPECT_NEAR(first->frame().size.width, panel.collectionView->frame().size.width / 3, 1e-6);
        EXPECT_FALSE(screen->view()->needsLayout()) << "the pass marked its own screen again";
        // Goes back to the wide frame and runs another pass with the panel still open, which
        // covers widening as well as narrowing. Nothing is measured afterwards; the pass just has
        // to come to an end.
        screen->view()->setFrame(wide);
        screen->view()->layoutIfNeeded();
    }
}

TEST_F(MessagesMediaTest, ThePhotoPanelOpensFirstThenEachPressAttachesAndNumbersOnePicture) {
    struct Case {
        Appearance look;
        // How long the plus icon pops after the first press, in seconds. 0 stands for a look
        // without the pop, where the panel starts to open straight away.
        double pop;
    };
    for (const auto& c : {Case{Appearance::os16, 0}, Case{Appearance::os17, 0.8}, Case{Appearance::os26, 0.5}}) {
        SCOPED_TRACE(int(c.look));
        ScreenStage stage({conversation("A", "Me\t<p1><p2><p3> Look\nAnna\tNice\n")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        auto& panel = *steps.mediaInputViewController();
        // The library holds the message's three pictures followed by the fillers. The size is
        // asserted because the checks below read its first four entries by position.
        ASSERT_GE(panel.libraryImages.size(), 3u + MessagesAttachmentSteps::fillerPictureCount);
        EXPECT_EQ(panel.libraryImages.front().name, "p1") << "the performer's pictures lead";
        stage.key(Qt::Key_Down);
        EXPECT_TRUE(steps.attachmentImages().empty()) << "the first press opens the panel";
        EXPECT_EQ(steps.isRunningAttachmentAnimation(), c.pop > 0);
        // On os17 the pump of 0.4 s lands in the middle of the 0.8 s pop. The press made there
        // must be swallowed, otherwise the loop below would find one picture too many. Another 0.8
        // s brings the clock to 1.2 s, well past the pop.
        if (c.pop > 0) {
            stage.pump(c.pop / 2);
            EXPECT_FALSE(steps.isAttachmentVisible()) << "still popping";
            stage.key(Qt::Key_Down);
            EXPECT_TRUE(steps.attachmentImages().empty()) << "a press during the pop does nothing";
            stage.pump(c.pop);
        }
        // The panel still has to slide in once the pop is over, and on os16 this is the first time
        // the clock moves since the press.
        stage.pump(0.5);
        ASSERT_TRUE(steps.isAttachmentVisible());
        EXPECT_FALSE(panel.view()->isHidden());
        if (const auto first = panel.collectionView->cellForItem({0, 0})) {
            const double side = panel.collectionView->frame().size.width / 3;
            EXPECT_NEAR(first->frame().size.width, side, 1e-6);
            EXPECT_NEAR(first->frame().size.height, side, 1e-6);
        } else {
            ADD_FAILURE() << "no panel cell shows";
        }
        // One press, one picture: after the second round exactly two are attached. Counting after
        // every press would catch a press that takes two pictures at once, which a single count at
        // the end could hide.
        for (size_t attached = 1; attached <= 3; ++attached) {
            stage.key(Qt::Key_Down);
            stage.pump(0.5);
            EXPECT_EQ(steps.attachmentImages().size(), attached);
        }
        std::vector<int> numbers;
        for (const auto& entry : panel.libraryImages) numbers.push_back(entry.selectedIndex);
        // Four entries are compared for three pictures, so the first filler is included. Its 0 is
        // the mark for a picture that is not selected; the numbers themselves start at 1.
        EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.begin() + 4), (std::vector<int>{1, 2, 3, 0}));
        EXPECT_EQ(screen->inputView->placeholderLabel()->text(), "Add comment or Send");
        const auto& strip = *steps.attachmentStrip()->collectionView();
        ASSERT_GE(strip.visibleCells().size(), 2u);
        EXPECT_NEAR(strip.cellForItem({0, 0})->frame().size.width, 240, 1e-6) << "1200 x 800 at 160 high";
        // The strip sits directly on the input bar: its lower edge is the bar's upper edge, with
        // neither gap nor overlap.
        EXPECT_EQ(strip.frame().maxY(), screen->keyboardController()->barFrame().minY());
        // A strip without any background colour is treated as clear, so on os26 both a missing
        // colour and a fully transparent one count as no ground.
        EXPECT_EQ(strip.backgroundColor().value_or(ui::Color::clear()).alpha(), c.look == Appearance::os26 ? 0 : 1) << "a white ground before os26, none after";
        picture(stage, "media-attached-panel");
        // The middle picture's delete badge: the others keep their numbers.
        const auto middle = std::dynamic_pointer_cast<KvtMessagesInputImageCollectionViewCell>(strip.cellForItem({0, 1}));
        ASSERT_TRUE(middle);
        // Both taps go through the same cell pointer, taken before anything was removed. The first
        // removes p2. By the second, p3 has moved into that position, so a handler that went by
        // the cell's old position would remove p3 as well; the count of 2 and the name p3 rule
        // that out.
        middle->deleteButton->sendActions(ui::ControlEventTouchUpInside);
        middle->deleteButton->sendActions(ui::ControlEventTouchUpInside);
        stage.pump(0.1);
        ASSERT_EQ(steps.attachmentImages().size(), 2u);
        EXPECT_EQ(steps.attachmentImages()[1].name, "p3") << "a second tap on the stale cell removes nothing more";
        numbers.clear();
        for (const auto& entry : panel.libraryImages) numbers.push_back(entry.selectedIndex);
        // Removing the middle picture sets its number back to 0 and leaves a gap. The third keeps
        // 3 and does not move up to 2.
        EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.begin() + 3), (std::vector<int>{1, 0, 3}));
        for (const auto& cell : panel.collectionView->visibleCells()) {
            const auto shown = std::dynamic_pointer_cast<MessagesMediaInputImageCollectionViewCell>(cell);
            const auto path = panel.collectionView->indexPathForCell(*cell);
            // Passes over cells of another class, cells without an index path and the fillers from
            // item 3 on, since the expected labels below are worked out for the first three items.
            if (!shown || !path || path->item > 2 || !lookAtLeast(c.look, Appearance::os16)) continue;
            // Item 1 is the removed picture, so its label is hidden. For the others the label is
            // the item's position plus one: item 0 shows "1" and item 2 shows "3", in step with
            // the numbers compared above.
            EXPECT_EQ(shown->selectionLabel->isHidden(), path->item == 1);
            if (path->item != 1) {
                EXPECT_EQ(shown->selectionLabel->text(), QString::number(path->item + 1));
            }
        }
    }
}

// Below a thread that fills the screen, the strip coming in over the bar lifts the last row above it, the
// list's inset growing by the strip's height as it does by the keyboard's.
TEST_F(MessagesMediaTest, TheAttachmentStripLiftsTheLastRowAboveIt) {
    QByteArray script;
    // Builds twelve text rows with the senders taking turns, starting with "Anna: Row 0". They are
    // there to fill the screen; in a short thread the last row would lie above the strip without
    // being lifted, and the test would prove nothing.
    for (int row = 0; row < 12; ++row) script += (row % 2 ? "Me\tRow " : "Anna\tRow ") + QByteArray::number(row) + "\n";
    script += "Me\t<p1><p2> Look\nAnna\tNice\n";
    for (const Appearance look : {Appearance::os16, Appearance::os17, Appearance::os26}) {
        SCOPED_TRACE(int(look));
        // With "Starting Message" at 12 the twelve text rows are already posted and the cursor
        // stands on the message with the two pictures, so the first press starts on its
        // attachments.
        ScreenStage stage({conversation("A", script, {setting("Starting Message", number(12))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        // Three presses are expected, one to open the panel and two to attach. The loop allows a
        // fourth and stops as soon as both pictures are in, because any further press would begin
        // to type the text. Each pump of 1.5 s outlasts the icon's pop, during which a press would
        // be lost.
        for (int press = 0; press < 4 && steps.attachmentImages().size() < 2; ++press) {
            stage.key(Qt::Key_Down);
            stage.pump(1.5);
        }
        ASSERT_EQ(steps.attachmentImages().size(), 2u);
        const auto& list = *screen->messagesViewController->collectionView();
        const int rows = list.numberOfItemsInSection(0);
        ASSERT_EQ(rows, 12);
        // The list hands out a cell for a row that is on show. A null here therefore already means
        // that the last row was not scrolled into view.
        const auto last = list.cellForItem({0, rows - 1});
        ASSERT_TRUE(last) << "the last row is on show";
        // The cell's frame is in the list's scrolled coordinates. It is brought into the screen's
        // view before it is compared with the strip's frame and the screen's top inset.
        const ui::Rect row = list.convertRect(last->frame(), screen->view().get());
        const ui::Rect strip = steps.attachmentStrip()->collectionView()->frame();
        EXPECT_LE(row.maxY(), strip.minY() + 0.5) << "the last row stays above the strip";
        // The other bound: an inset that is too large would push the row up out of sight while
        // still keeping it above the strip.
        EXPECT_GT(row.minY(), screen->view()->safeAreaInsets().top);
        // The inset is made of two parts: the distance from the bar's top to the bottom of the
        // screen, which takes in the bar and the keyboard's place, and the strip's height on top
        // of that.
        EXPECT_NEAR(screen->messagesViewController->bottomInset,
                    screen->view()->bounds().maxY() - screen->keyboardController()->barFrame().minY() + MessagesAttachmentSteps::stripHeight, 1e-6);
    }
}

// The photo panel takes the keys' place without a gap: the keys stay in sight while it slides over them
// (before os26) or while they slide down off it (from os26), and go once it has come to rest, so none of
// their press bubbles shows over the photos.
TEST_F(MessagesMediaTest, TheKeysStayUnderThePanelUntilItHasComeToRest) {
    struct Case {
        Appearance look;
        double slide;
    };
    // The slide's length depends on what moves. Before os26 the panel slides and sets the time,
    // from os26 the keys do, so each case takes the constant of the controller that runs its
    // movement.
    for (const auto& c : {Case{Appearance::os16, MessagesAttachmentSteps::panelSlideDuration},
                          Case{Appearance::os26, MessageskeyboardController::slideDuration}}) {
        SCOPED_TRACE(int(c.look));
        ScreenStage stage({conversation("A", "Me\t<p1><p2> Look\nAnna\tNice\n")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->isKeyboardShown());
        auto& steps = screen->attachmentSteps();
        const auto& keys = *screen->keyboardViewController->view();
        // Opens the panel directly and not with a press, which would put the plus icon's pop
        // before the slide and shift the half-way point that is checked next.
        steps.showAttachmentPanel(true);
        stage.pump(c.slide / 2);
        EXPECT_TRUE(steps.isAttachmentVisible());
        EXPECT_FALSE(keys.isHidden()) << "mid-slide the keys fill the keyboard's place";
        // Together with the half before it this makes one and a half slides, so the movement is
        // over whatever the rounding of the stage's steps.
        stage.pump(c.slide);
        EXPECT_TRUE(steps.coversKeyboard());
        EXPECT_TRUE(keys.isHidden()) << "at rest the panel alone shows";
        steps.hideAttachmentPanel(true);
        // Read before the clock moves. If the keys came back at the end of the closing slide, the
        // panel would uncover an empty place on its way out.
        EXPECT_FALSE(keys.isHidden()) << "closing, the keys come back at once";
        stage.pump(1);
        EXPECT_TRUE(steps.mediaInputViewController()->view()->isHidden());
        EXPECT_FALSE(keys.isHidden());
    }
}

// The os27 send button with nothing typed is the audio button; before os27 a disabled send button takes no tap.
TEST_F(MessagesMediaTest, TheOS27AudioButtonTakesTheStepOfTheMessageUnderTheCursor) {
    using enum Appearance;
    struct Case {
        const char* name;
        Appearance look;
        QByteArray script;
        // The three flags say what one tap must bring up: the voice recorder, the photo panel or
        // the keyboard. In each case at most one of them is true, and all are false where the tap
        // is to do nothing.
        bool recorder;
        bool panel;
        bool keyboard;
    };
    const Case cases[] = {
        {"voice: the recorder at once, no menu", os27, "<audio,3,Me>\tOn my way\n", true, false, false},
        {"photos: the photo panel", os27, "Me\t<p1><p2> Look\n", false, true, false},
        {"text: the keyboard", os27, "Me\tHello\n", false, false, true},
        {"the other side first: the performer's next photo", os27, "Anna\tHi\nMe\t<p1>\n", false, true, false},
        {"os18: nothing", os18, "<audio,3,Me>\tOn my way\n", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The keyboard is kept away at the start, so that a keyboard seen after the tap was
        // brought up by the tap. In the case of the text message that is the whole effect.
        ScreenStage stage({conversation("A", c.script, {setting("Show Keyboard at Start", toggle(false))})}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        ASSERT_FALSE(screen->isKeyboardShown());
        // The button is shown but disabled, since nothing is typed. The os27 look takes the tap in
        // this very state, and the os18 case shows that the same tap otherwise does nothing.
        ASSERT_FALSE(screen->inputView->sendButton()->isEnabled());
        // With nothing typed the button shows the os27 phone's voice glyph, the os18 microphone elsewhere.
        EXPECT_FALSE(screen->inputView->sendButton()->isHidden());
        ASSERT_FALSE(screen->inputView->sendButton()->currentImage().isNull());
        const char* idle = c.look == os27 ? "messages_input_audio_os27" : "messages_input_mic_os17";
        EXPECT_EQ(screen->inputView->sendButton()->currentImage().pixels(), PlayerAssets::asset(idle).pixels());
        stage.tap(*screen->inputView->sendButton());
        stage.pump(1);
        EXPECT_EQ(steps.isRecorderVisible(), c.recorder);
        // For a voice message a key press on os27 goes through the attachment menu first. The
        // button leaves the menu out, so its popup stays fully transparent.
        EXPECT_EQ(steps.attachmentPopupView()->alpha(), 0);
        EXPECT_EQ(steps.isAttachmentVisible(), c.panel);
        EXPECT_TRUE(steps.attachmentImages().empty()) << "the first step opens the panel";
        EXPECT_EQ(screen->isKeyboardShown(), c.keyboard);
        EXPECT_TRUE(screen->messagesViewController->rows().empty()) << "the button sends nothing";
    }
}

// The plus icon acts as the finger goes down, and only for the performer's own attachment under the cursor:
// its first step pops the icon before the panel opens.
TEST_F(MessagesMediaTest, APlusIconTouchTakesTheStepOnlyForThePerformersMessageUnderTheCursor) {
    struct Case {
        const char* name;
        QByteArray script;
        bool pops;
    };
    // The second case differs from the audio button above: there a tap looks past the other side's
    // message to the performer's next photo, while the plus icon stays still until that message is
    // the one under the cursor.
    const Case cases[] = {{"own photos", "Me\t<p1><p2>\n", true}, {"the other side first", "Anna\tHi\nMe\t<p1>\n", false}, {"own text", "Me\tHello\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({conversation("A", c.script)}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto plus = screen->inputView->attachButton();
        // The finger is placed in the window, so the icon's centre is converted out of the
        // button's own coordinates first.
        const ui::Point centre = plus->convertPoint({plus->bounds().midX(), plus->bounds().midY()}, nullptr);
        const int finger = stage.fingers().down(centre);
        stage.pump(0.1);
        // Checked while the finger is still down. An icon that acted on the lift would not be
        // popping yet.
        EXPECT_EQ(screen->attachmentSteps().isRunningAttachmentAnimation(), c.pops);
        stage.fingers().up(finger, centre);
        // The lift comes in the middle of the pop. A second later the panel is open with nothing
        // attached, so down and up together counted as one step and not as two.
        stage.pump(1);
        EXPECT_EQ(screen->attachmentSteps().isAttachmentVisible(), c.pops);
        EXPECT_TRUE(screen->attachmentSteps().attachmentImages().empty()) << "the lift adds nothing";
    }
}

// An incoming stack before os26 is one picture in its own row: it starts at the left edge the other side's
// bubbles share, keeps its proportions, and neither it nor its export icon reaches into the voice row below.
TEST_F(MessagesMediaTest, AnIncomingStackBeforeOS26StaysInsideItsRowAboveTheNextOne) {
    // One look from before the menu and the plus icon's pop and one from after, both older than
    // os26, where a group of this size has no count band.
    for (const Appearance look : {Appearance::os16, Appearance::os18}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({conversation("A", "Anna\t<p1><p2><p3><p4><p5>\n<audio,4,Anna>\tListen\nAnna\tHi\n", {setting("Starting Message", number(9))})},
                          look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        ASSERT_EQ(rowKinds(*screen), (QStringList{"Anna: stack of 5", "Anna: voice", "Anna: text Hi"}));
        const auto list = screen->messagesViewController->collectionView();
        // Cells exist once the list has laid itself out. Without this pass cellForItem could give
        // null for rows that are about to be shown.
        list->layoutIfNeeded();
        std::vector<std::shared_ptr<KvtMessagesCollectionViewCell>> cells;
        for (int row = 0; row < 3; ++row) {
            cells.push_back(std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list->cellForItem({0, row})));
            ASSERT_TRUE(cells.back()) << row;
        }
        // The views lie at different depths inside their cells. Converting each one's bounds to
        // the list puts them in the same space as the cells' frames, which are in list coordinates
        // already.
        const auto inList = [&](const std::shared_ptr<ui::View>& view) { return view->convertRect(view->bounds(), list.get()); };
        const ui::Rect stackRow = cells[0]->frame();
        const auto stackView = cells[0]->mediaView;
        ASSERT_TRUE(stackView);
        const auto stack = std::dynamic_pointer_cast<MessagesPhotoMediaItem>(screen->messagesViewController->rows()[0].message->media());
        ASSERT_TRUE(stack);
        // The two lines below take the picture at index 0 and the icon at index 1, so both the
        // number of subviews and their order matter here.
        ASSERT_EQ(stackView->subviews().size(), 2u) << "the picture and its export icon";
        const ui::Rect picture = inList(stackView->subviews()[0]);
        const ui::Rect icon = inList(stackView->subviews()[1]);
        EXPECT_NEAR(picture.height() / picture.width(), stack->sentImageSize().height / stack->sentImageSize().width, 1e-6);
        // Each part is held against its own row and against the next cell as well. The second
        // comparison fails even when the stack's row is tall enough but the voice row has been
        // placed too high.
        for (const ui::Rect& part : {picture, icon}) {
            EXPECT_GE(part.minY(), stackRow.minY());
            EXPECT_LE(part.maxY(), stackRow.maxY());
            EXPECT_LE(part.maxY(), cells[1]->frame().minY());
        }
        EXPECT_GE(cells[1]->frame().minY(), stackRow.maxY());
        // The other side's rows share one left edge, the stack's picture among them.
        EXPECT_EQ(picture.minX(), inList(cells[1]->messageBubbleContainerView).minX());
        EXPECT_EQ(picture.minX(), inList(cells[2]->messageBubbleContainerView).minX());
        // The icon hangs on the picture's right side and still has to end within the row.
        EXPECT_LT(icon.maxX(), stackRow.maxX());
    }
}

TEST_F(MessagesMediaTest, ACameraMessageGoesThroughTheMenuWaitsForItsShotAndPostsShotAndText) {
    ScreenStage stage({conversation("A", "Me\t<camera>Hi\nAnna\tNice\n")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& steps = screen->attachmentSteps();
    // Nothing to send before the shot.
    stage.key(Qt::Key_Return);
    EXPECT_TRUE(screen->messagesViewController->rows().empty());
    // A render presses on until the menu is open.
    EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
    stage.key(Qt::Key_Down);
    stage.pump(1);
    // Once the menu is open no key is awaited, because from here on a render moves forward by
    // touches. The keys still work, as the next press shows.
    EXPECT_FALSE(screen->awaitedKey());
    EXPECT_FALSE(steps.attachmentPopupView()->isHidden());
    EXPECT_TRUE(steps.attachmentPopupView()->isOpen());
    EXPECT_FALSE(steps.cameraViewController());
    picture(stage, "media-camera-menu");
    // The next press goes on: the menu closes and the camera comes up.
    stage.key(Qt::Key_Down);
    stage.pump(1);
    EXPECT_EQ(steps.attachmentPopupView()->alpha(), 0);
    ASSERT_TRUE(steps.cameraViewController());
    EXPECT_TRUE(steps.cameraViewController()->isMessagesMode);
    ASSERT_TRUE(steps.cameraNavigationController());
    EXPECT_EQ(screen->presentedViewController(), steps.cameraNavigationController());
    EXPECT_EQ(steps.cameraNavigationController()->topViewController(), steps.cameraViewController());
    EXPECT_FALSE(screen->awaitedKey());

    QImage shot(640, 480, QImage::Format_RGB32);
    shot.fill(Qt::darkGreen);
    // Hands a shot straight to the steps, leaving out the shutter and the preview, so this test
    // covers what follows a shot without waiting for any queue. The odd size of 640 by 480 is
    // found again in the sent row at the end.
    steps.useCameraShot(shot);
    stage.pump(1);
    EXPECT_FALSE(steps.cameraViewController());
    // The shot is attached to the bar but not sent. It also becomes the player's last photo,
    // compared by its content.
    EXPECT_EQ(steps.attachmentImages().size(), 1u);
    EXPECT_EQ(stage.scene().player->lastPhotoImage, shot);
    // The cursor is still on the same message, whose picture is now in, so the presses type its
    // caption letter by letter.
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    EXPECT_EQ(screen->inputView->text(), "Hi");
    stage.key(Qt::Key_Return);
    stage.pump(0.1);
    EXPECT_EQ(rowKinds(*screen), (QStringList{"Me: photo", "Me: text Hi"}));
    const auto sent = std::dynamic_pointer_cast<MessagesPhotoMediaItem>(screen->messagesViewController->rows().front().message->media());
    EXPECT_EQ(sent->sentImageSize(), ui::Size(640, 480));
    // The cue's own thread still has no shot for the next run.
    const auto cue = std::dynamic_pointer_cast<MessagesCue>(stage.scene().player->currentCue);
    ASSERT_TRUE(cue);
    EXPECT_TRUE(cue->messages.front()->images.empty());
}

// Without "Skip Preview" the older preview shows the shot before os26, and on an os26 look on a system before 26;
// its send saves the photo and reports its file, which the conversation reads back, and the camera closes.
TEST_F(MessagesMediaTest, WithoutSkipPreviewTheOlderPreviewShowsTheShotAndItsSendAttachesTheFile) {
    struct Case {
        Appearance look;
        int system;
    };
    // setSystemVersion changes the one current device that all tests share. This guard puts the
    // former profile back at the end of the test, also when an assertion leaves it early.
    const ui::ScopedDevice restores(ui::Device::current().profile());
    // Either condition on its own leads to the older preview: in the first case the look is older
    // while the system is 26, in the second the look is os26 and the system is 25.
    for (const auto& c : {Case{Appearance::os18, 26}, Case{Appearance::os26, 25}}) {
        SCOPED_TRACE(int(c.look));
        ui::Device::current().setSystemVersion(QVersionNumber(c.system, 0));
        ScreenStage stage({cameraConversation()}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        openCameraThroughTheMenu(stage);
        const auto navigation = steps.cameraNavigationController();
        ASSERT_TRUE(steps.cameraViewController() && navigation);
        std::shared_ptr<MessagesCameraPreviewViewController> preview;
        // The condition looks at the top of the camera's stack each time and keeps what it finds,
        // so preview is set when the wait succeeds. The cast makes sure that it is the older
        // preview and not just any controller that was pushed.
        ASSERT_TRUE(shootUntil(stage, [&] {
            preview = std::dynamic_pointer_cast<MessagesCameraPreviewViewController>(navigation->topViewController());
            return preview != nullptr;
        }));
        stage.pump(1);
        EXPECT_TRUE(steps.attachmentImages().empty()) << "the preview sends, not the shutter";
        ASSERT_TRUE(preview->imageURL);
        EXPECT_TRUE(QFile::exists(*preview->imageURL));
        EXPECT_FALSE(preview->imageView->isHidden());
        EXPECT_FALSE(preview->imageView->image().isNull());
        EXPECT_FALSE(preview->sendImageView->image().isNull()) << "the send arrow shows";
        picture(stage, "media-camera-preview-older");
        const QDir photos(QDir(rig.library->folder()).filePath(PhotoLibrary::photosFolderName()));
        // Counted before done(), so that the test can ask for one more file and need not assume
        // that the library's folder was empty. The size of the shown picture is noted at the same
        // point, to be compared with the one that is read back from the file.
        const qsizetype before = photos.entryList(QDir::Files).size();
        const ui::Size shown = preview->imageView->image().size();
        preview->done();
        // The library saves on its own queue: waited for as that answer, with the clock still.
        EXPECT_TRUE(rig.waitFor([&] {
            rig.settle();
            return !steps.attachmentImages().empty();
        }));
        stage.pump(1);
        EXPECT_EQ(photos.entryList(QDir::Files).size(), before + 1) << "done saved the photo";
        ASSERT_EQ(steps.attachmentImages().size(), 1u);
        EXPECT_EQ(steps.attachmentImages().front().image.size(), shown) << "the file of the picture the preview showed";
        EXPECT_FALSE(steps.cameraViewController());
        EXPECT_FALSE(screen->presentedViewController()) << "the preview closed the camera's stack";
        sendShotAndCaption(stage, *screen);
        // The preview's own file is removed at the end of each round, so the test leaves no
        // picture behind.
        QFile::remove(*preview->imageURL);
    }
}

// A file that is missing, empty or no picture attaches nothing and posts nothing; the message waits for
// another shot and the camera opens again.
TEST_F(MessagesMediaTest, ASavedFileThatCannotBeReadAttachesNothingAndTheCameraOpensAgain) {
    // Prepares two of the four bad inputs. An empty file and a file of plain text can both be
    // opened, so they fail at reading a picture and not at finding the file.
    QFile empty(folder.filePath("empty.jpg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(folder.filePath("text.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // The last entry is the assets folder itself: a path that exists but is a directory. With the
    // name that has no file behind it, this covers failing to find, to open and to decode.
    for (const QString& file : {folder.filePath("missing.jpg"), empty.fileName(), text.fileName(), folder.filePath("assets")}) {
        SCOPED_TRACE(file.toStdString());
        // os16 is used because it has no menu, so a single press opens the camera both at the
        // start and when it is tried again.
        ScreenStage stage({conversation("A", "Me\t<camera>\nAnna\tNice\n")}, Appearance::os16);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        stage.key(Qt::Key_Down);
        stage.pump(1);
        const auto navigation = steps.cameraNavigationController();
        // The callback is called here with the path, in place of a preview that has saved its
        // photo. It is asserted first because calling an empty function object throws.
        ASSERT_TRUE(navigation && navigation->didFinishCallback);
        navigation->didFinishCallback(file);
        stage.pump(1);
        EXPECT_TRUE(steps.attachmentImages().empty());
        EXPECT_FALSE(steps.cameraViewController());
        stage.key(Qt::Key_Return);
        stage.pump(1);
        EXPECT_TRUE(screen->messagesViewController->rows().empty()) << "nothing to send";
        // The steps have let go of the camera by now, but the test still holds its navigation
        // controller. It is dismissed here without animation, so that the next press does not meet
        // a screen that is still presenting something.
        navigation->dismiss(false);
        stage.pump(1);
        // The cursor has stayed on the camera message, since nothing was attached and nothing was
        // sent. One press therefore opens a new camera and does not move on to Anna's reply.
        stage.key(Qt::Key_Down);
        stage.pump(1);
        EXPECT_TRUE(steps.cameraViewController()) << "the camera opens again";
    }
}

// The os26 camera shows the picture it took before sending it: the preview goes onto the camera's own stack,
// and its send brings the shot into the input bar and closes the camera.
TEST_F(MessagesMediaTest, AnOS26ShotIsPreviewedOnTheCamerasStackAndItsSendAttachesIt) {
    ScreenStage stage({cameraConversation()}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& steps = screen->attachmentSteps();
    openCameraThroughTheMenu(stage);
    const auto navigation = steps.cameraNavigationController();
    ASSERT_TRUE(steps.cameraViewController() && navigation);
    std::shared_ptr<MessagesCameraPreview26ViewController> preview;
    ASSERT_TRUE(shootUntil(stage, [&] {
        preview = std::dynamic_pointer_cast<MessagesCameraPreview26ViewController>(navigation->topViewController());
        return preview != nullptr;
    }));
    EXPECT_TRUE(steps.attachmentImages().empty()) << "the preview sends, not the shutter";
    picture(stage, "media-camera-preview-os26");
    ASSERT_TRUE(preview->sendButton());
    // Sends the button's action directly. Unlike the older preview's send, which goes through a
    // file saved on the library's queue, the shot is attached after a pump and no wait on the rig
    // is needed.
    preview->sendButton()->sendActions(ui::ControlEventTouchUpInside);
    stage.pump(1);
    EXPECT_EQ(steps.attachmentImages().size(), 1u);
    EXPECT_FALSE(steps.cameraViewController());
    EXPECT_FALSE(screen->presentedViewController());
    sendShotAndCaption(stage, *screen);
}

// A render's touches take a camera message on from the open menu: the camera item, the shutter, and the
// preview's send, the older preview's (os18) and the os26 one's.
TEST_F(MessagesMediaTest, TheAwaitedTouchesGoFromTheMenusCameraItemThroughTheShutterToThePreviewsSend) {
    const ui::ScopedDevice restores(ui::Device::current().profile());
    // The system is set to 26 for both rounds, so the look alone decides which preview comes up:
    // the older one for os18 and the newer one for os26.
    ui::Device::current().setSystemVersion(QVersionNumber(26, 0));
    for (const Appearance look : {Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({cameraConversation()}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        ASSERT_TRUE(pressOpensTheMenu(stage, steps));
        const auto onItem = screen->awaitedTouch();
        ASSERT_TRUE(onItem);
        // awaitedTouch says where a render would touch next without touching. Its place is checked
        // against the expected view first, and giveAwaitedTouch then carries it out; a touch that
        // landed elsewhere but happened to work would be noticed.
        EXPECT_TRUE(liesOn(*steps.attachmentPopupView()->item(QStringLiteral("camera")), onItem->location));
        ASSERT_TRUE(stage.giveAwaitedTouch());
        const auto navigation = steps.cameraNavigationController();
        ASSERT_TRUE(steps.cameraViewController() && navigation);
        stage.pump(1);
        const auto onShutter = screen->awaitedTouch();
        ASSERT_TRUE(onShutter);
        EXPECT_TRUE(liesOn(*steps.cameraViewController()->takeButton(), onShutter->location));
        ASSERT_TRUE(stage.giveAwaitedTouch());
        // The shot comes back through the capture and main queues, waited for with the clock still.
        ASSERT_TRUE(rig.waitFor([&] {
            rig.settle();
            // Waits for anything other than the camera on top of the stack. The two looks push
            // different preview classes, so a cast to one of them would fail in the other round.
            return navigation->topViewController() != steps.cameraViewController();
        }));
        stage.pump(1);
        EXPECT_TRUE(steps.attachmentImages().empty()) << "the preview sends, not the shutter";
        picture(stage, QStringLiteral("media-camera-preview-touched-%1").arg(int(look)));
        // This touch is the preview's send. The older preview first saves its photo on the
        // library's queue, so the test waits for the attachment with the clock still. The same
        // wait serves the os26 preview.
        ASSERT_TRUE(stage.giveAwaitedTouch());
        EXPECT_TRUE(rig.waitFor([&] {
            rig.settle();
            return !steps.attachmentImages().empty();
        }));
        stage.pump(1);
        EXPECT_EQ(steps.attachmentImages().size(), 1u);
        EXPECT_FALSE(steps.cameraViewController());
        EXPECT_FALSE(screen->presentedViewController());
        // The caption is typed on keys again.
        EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
    }
}

// The voice message's touches: the menu's audio item brings the recorder up, its stop button stops it at
// the message's length, and the same button then sends it.
TEST_F(MessagesMediaTest, TheAwaitedTouchesOpenTheRecorderFromTheMenuAndStopIt) {
    for (const Appearance look : {Appearance::os18, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        ScreenStage stage({conversation("A", "<audio,3,Me>\tVoice\nAnna\tHi\n")}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        ASSERT_TRUE(pressOpensTheMenu(stage, steps));
        ASSERT_TRUE(stage.giveAwaitedTouch());
        ASSERT_TRUE(steps.isRecorderVisible());
        const auto& recorder = *steps.audioRecordViewController();
        EXPECT_TRUE(recorder.isRecording());
        const auto onStop = screen->awaitedTouch();
        ASSERT_TRUE(onStop);
        EXPECT_TRUE(liesOn(*recorder.stopButton, onStop->location));
        ASSERT_TRUE(stage.giveAwaitedTouch());
        EXPECT_TRUE(recorder.isStopped());
        // The expected label comes from the recorder's own timeText for the 3 that the script
        // gives in <audio,3,Me>, so the test depends on the length and not on how a time is
        // written.
        EXPECT_EQ(recorder.timeLabel->text(), AudioRecordViewController::timeText(3));
        // The same button, now the send button, sends the voice message.
        const auto onSend = screen->awaitedTouch();
        ASSERT_TRUE(onSend);
        EXPECT_TRUE(liesOn(*recorder.stopButton, onSend->location));
        ASSERT_TRUE(stage.giveAwaitedTouch());
        EXPECT_FALSE(steps.isRecorderVisible());
    }
}

// With nothing else to give, a render taps the newest photo on show, once: the viewer opens over it.
TEST_F(MessagesMediaTest, TheAwaitedTapOpensTheNewestPhotoInTheViewerOnce) {
    for (const Appearance look : {Appearance::os18, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        // All three messages are posted at the start, so neither a key nor a step of the script is
        // left and the photo is what remains to be touched.
        ScreenStage stage({conversation("A", "Anna\t<p1>\nMe\t<p2>\nAnna\tNice\n", {setting("Starting Message", number(3))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->awaitedKey());
        ASSERT_TRUE(stage.giveAwaitedTouch());
        const auto& viewer = screen->photoViewer();
        ASSERT_TRUE(viewer.isOpen());
        const auto page = viewer.imageListViewController()->currentPage();
        ASSERT_TRUE(page);
        const ui::Size shown = page->imageView->image().size();
        ASSERT_GT(shown.height, 0);
        // The proportion is compared instead of the size, because the viewer may hold the picture
        // at another scale. 1200 / 800 is 1.5, and the tolerance leaves room for sizes rounded to
        // whole pixels.
        EXPECT_NEAR(shown.width / shown.height, 1.5, 0.01) << "the 3:2 photo";
        picture(stage, QStringLiteral("media-photo-viewer-touched-%1").arg(int(look)));
        // With the viewer open nothing more is awaited. If the photo were offered again, a render
        // would go on tapping without end.
        EXPECT_FALSE(screen->awaitedTouch());
    }
}

TEST_F(MessagesMediaTest, BeforeOS17TheCameraOpensWithoutTheMenu) {
    ScreenStage stage({conversation("A", "Me\t<camera>\n")}, Appearance::os16);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    stage.key(Qt::Key_Down);
    stage.pump(1);
    EXPECT_TRUE(screen->attachmentSteps().attachmentPopupView()->isHidden());
    EXPECT_TRUE(screen->attachmentSteps().cameraViewController());
}

TEST_F(MessagesMediaTest, ASentVoiceMessageGrowsItsOwnRowThenTheFlowGoesOn) {
    // The kit's player before os26, the os26 bubble from it: both grow 4 s after sending.
    for (const Appearance look : {Appearance::os18, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        // With the remote trigger on, the replies wait for Return. That lets the test put Anna's
        // first reply between the sending of the voice message and the growth of its row.
        ScreenStage stage({conversation("A", "<audio,3,Me>\tVoice\nAnna\tHi\nAnna\tThere\n", {setting("Use remote trigger", toggle(true))})},
                          look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        ASSERT_TRUE(pressOpensTheMenu(stage, steps));
        // A tap anywhere on the menu takes the next step: the recorder.
        stage.tap(*steps.attachmentPopupView());
        stage.pump(1);
        ASSERT_TRUE(steps.isRecorderVisible());
        // The recorder's panel stands in the bar's row across the screen, resting where the row rests, above
        // the keys; the bar is away meanwhile.
        const auto& root = screen->view();
        const auto& panel = steps.audioRecordViewController()->view();
        const auto& row = *screen->keyboardController()->textFieldView();
        // The panel and the bar's row have different parents. Both are converted to the screen's
        // view so that their edges can be compared.
        const ui::Rect place = row.convertRect(row.bounds(), root.get());
        const ui::Rect shown = panel->convertRect(panel->bounds(), root.get());
        const auto& keys = *screen->keyboardViewController->view();
        EXPECT_TRUE(screen->inputView->isHidden());
        EXPECT_NEAR(shown.maxY(), place.maxY(), 1e-6);
        EXPECT_LE(shown.maxY(), keys.convertRect(keys.bounds(), root.get()).minY() + 1e-6);
        EXPECT_NEAR(shown.width(), root->bounds().width(), 1e-6);
        EXPECT_NEAR(shown.height(), steps.audioRecordViewController()->style().panelHeight(), 1e-6);
        // The recorder runs: a render has nothing more to press.
        EXPECT_FALSE(screen->awaitedKey());
        picture(stage, QStringLiteral("media-recorder-%1").arg(int(look)));
        stage.pump(3);
        // Four seconds have been pumped since the tap, one before the checks of the panel and
        // three here. The count stands at the message's own three seconds.
        EXPECT_EQ(steps.audioRecordViewController()->timeCount, 3);
        stage.key(Qt::Key_Return);
        EXPECT_FALSE(steps.isRecorderVisible());
        EXPECT_FALSE(screen->inputView->isHidden()) << "the bar is back";
        ASSERT_EQ(rowKinds(*screen), QStringList{"Me: voice"});
        const auto voice = screen->messagesViewController->rows().front().message->media();
        // Kept as the measure for the growth. The item is held too, so the later checks follow the
        // same object even when the reply has changed the list of rows.
        const double sentHeight = voice->mediaViewDisplaySize().height;
        // Just sent, the os26 bubble has no room for its caption yet.
        if (look == Appearance::os27) {
            EXPECT_NEAR(sentHeight, 76.34, 1e-9);
        }

        // The reply comes in before the row grows: the growth still finds the voice row.
        stage.key(Qt::Key_Return);
        stage.key(Qt::Key_Return);
        ASSERT_EQ(rowKinds(*screen), (QStringList{"Me: voice", "Anna: text Hi"}));
        // No time is pumped between sending and this line. At 3.5 s the row must still have its
        // first height, and at 3.5 + 0.6 = 4.1 s it must have grown, which pins the growth to the
        // 4 s mark from both sides.
        stage.pump(3.5);
        EXPECT_EQ(voice->mediaViewDisplaySize().height, sentHeight);
        stage.pump(0.6);
        EXPECT_GT(voice->mediaViewDisplaySize().height, sentHeight);
        // Applies to the older voice item. The growth comes in two steps: at 4.1 s the room has
        // been made and the bottom flag is still false, and one second later the flag is set as
        // well.
        if (const auto player = std::dynamic_pointer_cast<MessagesAudioItem>(voice)) {
            EXPECT_EQ(player->audioExpand(), MessagesAudioItem::sentExpand);
            EXPECT_FALSE(player->audioBottomExpand());
            stage.pump(1);
            EXPECT_TRUE(player->audioBottomExpand());
        }
        picture(stage, QStringLiteral("media-voice-grown-%1").arg(int(look)));
    }
}

TEST_F(MessagesMediaTest, TheSentVoiceRowsLateStepsTouchNoLaterRunOrCue) {
    struct Case {
        const char* name;
        bool reset;
    };
    for (const Case c : {Case{"reset", true}, Case{"next cue", false}}) {
        SCOPED_TRACE(c.name);
        const QByteArray voice = "<audio,1,Me>\tVoice\nAnna\tHi\n";
        // Short delays bring the late steps close together: a one-second recording, a reply half a
        // second after it is due, and no typing bubbles in between. The second cue waits for its
        // trigger, so no row can appear in it on its own.
        ScreenStage stage({conversation("A", voice, {setting("Reply Delay", number(0.5)), setting("Show Bubbles", toggle(false))}),
                           conversation("B", "Anna\tLater\n", {setting("Use remote trigger", toggle(true))})},
                          Appearance::os16);
        stage.start();
        auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        stage.key(Qt::Key_Down);
        stage.pump(1.5);
        stage.key(Qt::Key_Return);
        ASSERT_EQ(rowKinds(*screen), QStringList{"Me: voice"});
        // A weak reference, because a shared one held by the test would keep the item alive and
        // make the check below fail. That check then shows that no pending timer or animation
        // holds the item either.
        const std::weak_ptr<MessagesAudioItem> sent = audioOf(*screen, 0);
        if (c.reset) {
            // The two ways in which a run can end under a row that is still due to grow: the same
            // screen starts over, or the next cue takes its place. In the second, screen is
            // fetched again because the stage now shows another one.
            screen->resetAllMessages();
        } else {
            stage.next();
            screen = stage.shown<MessagesSceneViewController>();
            ASSERT_TRUE(screen);
            ASSERT_EQ(stage.current(), "B");
        }
        EXPECT_TRUE(sent.expired());
        // Five seconds on: the flow of the old row never goes on in the new run.
        stage.pump(6);
        if (c.reset) {
            EXPECT_EQ(screen->currentMessageIndex(), 0);
            EXPECT_TRUE(screen->messagesViewController->rows().empty());
        } else {
            EXPECT_TRUE(screen->messagesViewController->rows().empty());
            // Besides the empty list there must be no running reply timer, since one started by
            // the old row would post Anna's message into cue B later.
            EXPECT_FALSE(screen->replyTimer() && screen->replyTimer()->isValid());
        }
    }
    // Unhurried, the same thread grows its row and replies after the growth.
    ScreenStage stage({conversation("A", "<audio,1,Me>\tVoice\nAnna\tHi\n", {setting("Reply Delay", number(0.5)), setting("Show Bubbles", toggle(false))})},
                      Appearance::os16);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    stage.key(Qt::Key_Down);
    stage.pump(1.5);
    stage.key(Qt::Key_Return);
    // At 4.9 s the voice row is still alone, and by 4.9 + 0.7 = 5.6 s the reply is in. The delay
    // of 0.5 s is therefore counted from the end of the growth; counted from the sending, it would
    // have brought the reply in long before the first check.
    stage.pump(4.9);
    EXPECT_EQ(rowKinds(*screen), QStringList{"Me: voice"});
    stage.pump(0.7);
    EXPECT_EQ(rowKinds(*screen), (QStringList{"Me: voice", "Anna: text Hi"}));
}

TEST_F(MessagesMediaTest, ATapOnAPhotoOpensTheViewerAtItAndClosingShrinksItBack) {
    ScreenStage stage({conversation("A", "Anna\t<p1>\nAnna\t<p2>\nMe\tOk\n", {setting("Starting Message", number(2))})}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& viewer = screen->photoViewer();
    const auto photo = std::dynamic_pointer_cast<MessagesPhotoMediaItem>(screen->messagesViewController->rows()[1].message->media());
    ASSERT_TRUE(photo);
    const auto photoView = photo->mediaView();
    // The tap is aimed at the view's place in the window, so the view must be in one.
    ASSERT_TRUE(photoView && photoView->window());
    // Noted before the viewer opens, so that the style after closing is compared with the real
    // earlier value and not with an assumed one.
    const auto before = screen->host()->statusBarState().statusBarStyle;
    stage.tap(*photoView);
    ASSERT_TRUE(viewer.isOpen());
    const auto list = viewer.imageListViewController();
    // Both posted photos are pages of the viewer. It opens at index 1 because the second one was
    // tapped.
    EXPECT_EQ(list->pageCount(), 2);
    EXPECT_EQ(list->currentIndex(), 1);
    stage.pump(0.5);
    EXPECT_EQ(list->view()->frame(), screen->view()->bounds());
    EXPECT_TRUE(screen->messagesViewController->view()->isHidden());
    EXPECT_EQ(screen->header().legacyTopBar->alpha(), 0);
    // From os18 the viewer opens with its bars hidden.
    EXPECT_FALSE(list->barsShown());
    picture(stage, "media-viewer-open");

    list->close();
    // List and header are back as soon as close() returns, while the viewer counts as open until
    // its shrinking is done. The photo thus shrinks onto a conversation that is already in sight.
    EXPECT_FALSE(screen->messagesViewController->view()->isHidden());
    EXPECT_EQ(screen->header().legacyTopBar->alpha(), 1);
    stage.pump(0.5);
    EXPECT_FALSE(viewer.isOpen());
    EXPECT_FALSE(viewer.imageBehindView()->superview());
    // The viewer turned the bar light over the black; it leaves the conversation's style as it found it.
    EXPECT_EQ(screen->host()->statusBarState().statusBarStyle, before);
    // The viewer's list is a child controller of the screen while it is open. It has to leave the
    // children as well as the view tree, or every opened photo would leave one behind.
    const auto& children = screen->children();
    EXPECT_EQ(std::find(children.begin(), children.end(), list), children.end());
}

TEST_F(MessagesMediaTest, TheScreensTapLeavesTapEventViewsAndImageViewRecognisersAlone) {
    ScreenStage stage({conversation("A", "Me\tOk\n")});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto bound = ui::make<ui::View>();
    bindTapEvent(bound, [] {}, {}, {});
    // Two separate questions are asked for each view. A view with its own tap event keeps the
    // screen's tap from getting the touch at all, while an image view lets the touch through but
    // does not let its recogniser run together with the screen's. The last row asks both with no
    // view, which must not be dereferenced.
    const struct {
        const char* name;
        std::shared_ptr<ui::View> view;
        bool receivesTouch;
        bool simultaneous;
    } cases[] = {
        {"view with a tap event", bound, false, true},
        {"image view", ui::make<ui::ImageView>(), true, false},
        {"plain view", ui::make<ui::View>(), true, true},
        {"no view", nullptr, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::Touch touch(1, screen->view(), c.view, {10, 10}, 0, 1);
        EXPECT_EQ(screen->shouldReceiveTouch(*screen->tapGesture, touch), c.receivesTouch);
        const auto other = std::make_shared<ui::TapGestureRecognizer>();
        // The recogniser is attached to the case's view because the answer depends on the view it
        // belongs to. Without a view it stays unattached and is allowed to run alongside.
        if (c.view) ui::GestureRecognizer::add(c.view, other);
        EXPECT_EQ(screen->shouldRecognizeSimultaneously(*screen->tapGesture, *other), c.simultaneous);
    }
}

TEST_F(MessagesMediaTest, OnlyTheNewestOpeningMovesAndForeignPhotosOpenShiftedAtTheFirst) {
    ScreenStage stage({conversation("A", "Anna\t<p1>\nAnna\t<p2>\nMe\tOk\n", {setting("Starting Message", number(2))})}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& viewer = screen->photoViewer();
    const auto& rows = screen->messagesViewController->rows();
    const auto first = rows[0].message->media()->mediaView();
    const auto second = rows[1].message->media()->mediaView();
    const ui::Image p1 = *screen->messages[0]->images.front().image;
    const ui::Image p2 = *screen->messages[1]->images.front().image;
    // The second opening follows with no pump in between, so the first one's movement has not
    // begun when it is overtaken. Its view is removed at once and, as the frame at the end shows,
    // a late step does not move it to full screen either.
    viewer.open(first, p1);
    const auto overtaken = viewer.imageListViewController();
    viewer.open(second, p2);
    const auto newest = viewer.imageListViewController();
    EXPECT_NE(overtaken, newest);
    EXPECT_FALSE(overtaken->view()->superview());
    stage.pump(0.5);
    EXPECT_EQ(newest->currentIndex(), 1);
    EXPECT_EQ(newest->view()->frame(), screen->view()->bounds());
    // The overtaken one was never moved to the full screen.
    EXPECT_NE(overtaken->view()->frame(), screen->view()->bounds());

    // Takes the viewer away without any time being pumped, which leaves a clean start for the
    // picture that is not part of the thread.
    viewer.dismissNow();
    QImage elsewhere(50, 50, QImage::Format_RGB32);
    elsewhere.fill(Qt::black);
    viewer.open(second, ui::Image(elsewhere));
    // The viewer starts from the tapped view's place on the screen. A picture that is not found in
    // the thread starts further left by notFoundShift, and index 0 takes the place of the missing
    // match.
    const ui::Rect start = second->superview()->convertRect(second->frame(), screen->view().get());
    EXPECT_DOUBLE_EQ(viewer.imageListViewController()->view()->frame().origin.x, start.origin.x - MessagesPhotoViewer::notFoundShift);
    EXPECT_EQ(viewer.imageListViewController()->currentIndex(), 0);
    // The step's end takes the viewer away.
    screen->endScene(false);
    EXPECT_FALSE(viewer.isOpen());
}

TEST_F(MessagesMediaTest, WithTapToEnlargeOffAPhotoTapOpensNothing) {
    ScreenStage stage({conversation("A", "Anna\t<p1>\nMe\tOk\n", {setting("Starting Message", number(1)), setting("Disable Tap to Enlarge photo", toggle(true))})});
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto view = screen->messagesViewController->rows()[0].message->media()->mediaView();
    stage.tap(*view);
    EXPECT_FALSE(screen->photoViewer().isOpen());
}

TEST(MessagesPhotoViewerTest, ThePhotoListHoldsThePicturesBeforeTheCursorAndTheLastMatchWins) {
    QImage pixels(10, 10, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    const ui::Image a(pixels);
    pixels.fill(Qt::blue);
    const ui::Image b(pixels.copy());
    // Builds a message from pictures that are all named "p". A match by name would take any of
    // them, so the expected indexes can be reached only by comparing the pictures.
    const auto message = [](std::vector<ui::Image> pictures) {
        auto record = std::make_shared<MessageRecord>();
        for (const auto& p : pictures) record->addImage(p, "p");
        return record;
    };
    const MessageList thread{message({a}), message({b, a}), message({}), message({b})};
    struct Case {
        int before;
        ui::Image tapped;
        size_t photos;
        std::optional<int> index;
    };
    // The pictures of the messages before the cursor form one flat list; here the whole thread
    // gives a, b, a, b. With 4 messages a is found at 0 and 2, and the last match, 2, counts. With
    // 2 messages the list is a, b, a and b is at 1. With 1 message b is not there, so the index is
    // empty, as it is for the empty list.
    const Case cases[] = {{4, a, 4, 2}, {4, b, 4, 3}, {2, b, 3, 1}, {1, b, 1, std::nullopt}, {0, a, 0, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const auto list = MessagesPhotoViewer::photoList(thread, c.before, c.tapped);
        EXPECT_EQ(list.photos.size(), c.photos);
        EXPECT_EQ(list.index, c.index);
    }
}

// A conversation that starts with its first message typed: a photo message has its pictures in the
// bar with the panel closed; a text shows whole, and a line wider than the icons' room folds them
// where the look folds them (before os17).
TEST_F(MessagesMediaTest, StartingWithTheFirstMessageTypedAttachesItsPicturesOrShowsItsTextWhole) {
    // Too wide for the bar while the icons are out, so it tells the looks that fold them apart
    // from those that keep them.
    const QByteArray longLine = "Me\tA first line far too long to leave the icons room\n";
    struct Case {
        const char* name;
        Appearance look;
        QByteArray script;
        size_t pictures;
        // Empty for the photo messages, even where the script has " Look" after the pictures: the
        // text is not typed along with them.
        QString text;
        bool folded;
    } const cases[] = {
        {"photos", Appearance::os18, "Me\t<p1><p2> Look\n", 2, "", false},
        {"photos before os17", Appearance::os16, "Me\t<p1><p2><p3>\n", 3, "", true},
        {"a short line", Appearance::os16, "Me\tHi there\n", 0, "Hi there", false},
        {"a long line", Appearance::os16, longLine, 0, "A first line far too long to leave the icons room", true},
        {"a long line from os17", Appearance::os18, longLine, 0, "A first line far too long to leave the icons room", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({conversation("A", c.script, {setting("Start with first Message typed", toggle(true))})}, c.look);
        // Everything below is read straight after the start, with no key and no pump, so the
        // pictures or the text must be in place by then and not arrive through the usual steps.
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& steps = screen->attachmentSteps();
        EXPECT_EQ(steps.attachmentImages().size(), c.pictures);
        EXPECT_EQ(steps.attachmentStrip()->collectionView()->isHidden(), c.pictures == 0);
        EXPECT_FALSE(steps.isAttachmentVisible());
        EXPECT_TRUE(steps.mediaInputViewController()->view()->isHidden()) << "the panel is closed";
        EXPECT_EQ(screen->inputView->text(), c.text);
        // The attach icon and the expand button take turns: folding hides the first and shows the
        // second. The os16 photo case is folded too, without any text in the bar.
        EXPECT_EQ(screen->inputView->attachButton()->isHidden(), c.folded);
        EXPECT_EQ(screen->keyboardController()->expandButton()->isHidden(), !c.folded);
    }
}

}  // namespace
}  // namespace velkaro
