/*
 * Plays short scripted conversations on a stage, taps them as a performer would and checks the
 * tapback menu, the reactions and the cursor after each step. Time moves on through stage.pump,
 * and many waits are taken from the popup's own animation durations with some room added, so they
 * follow the frames. In a script each line is a sender, a tab and a text; a tag such as <haha> is
 * a reaction to the latest message, and a number in it counts messages back, so <heart 2> goes on
 * the one before the latest. The fixture supplies a status bar and a photo.
 */
#include "Velkaro/scenes/messages/conversation/messages_reaction_menu.h"

#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/conversation/frosted_capsule_view.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_os27_view.h"
#include "Velkaro/scenes/messages/conversation/reaction_stack_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/values/device.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Subtracted from the double tap's wait further down, so that the finger's hold counts as part of
// that wait.
constexpr double tapHold = ui::TouchInjector::holdDuration;

// A status bar of one plain view, enough to see it hidden and shown.
class PlainStatusBar : public StatusBarHost {
public:
    std::shared_ptr<ui::View> view() override { return view_; }
    // Nothing is drawn from the state; statusBarHidden reads the host's state directly instead.
    void update(const StatusBarState&, const ScenePlayer&) override {}

private:
    std::shared_ptr<ui::View> view_ = ui::make<ui::View>();
};

// Conversations whose performer reacts to Anna's first row; "p1" is a photo.
class MessagesReactionMenuTest : public MessagesConversationTest {
protected:
    static void SetUpTestSuite() {
        MessagesConversationTest::SetUpTestSuite();
        // The maker is static and outlives a single test, so it is set once for the suite and
        // emptied again at its end.
        StatusBarHost::setMaker([] { return std::make_shared<PlainStatusBar>(); });
    }
    static void TearDownTestSuite() { StatusBarHost::setMaker({}); }
    void SetUp() override {
        MessagesConversationTest::SetUp();
        const QString assets = folder.filePath("assets");
        // QImage::save does not create folders, so this one must exist before the photo is
        // written.
        QDir().mkpath(assets);
        QImage photo(1200, 800, QImage::Format_RGB32);
        photo.fill(QColor(90, 150, 230));
        photo.save(QDir(assets).filePath("p1.png"));
    }

    // Starts with one message shown, so the cursor is on the script's second line. Extra settings
    // are added after the default; tests that pass their own Starting Message rely on the later
    // one counting.
    std::shared_ptr<Cue> conversation(const QByteArray& script, const QStringList& extra = {}) {
        QStringList settings{setting("Starting Message", number(1))};
        settings << extra;
        return messagesConversationCue(folder, "A", script, settings);
    }

    // Gives null when the row has no cell or one of another type, so callers assert the result
    // before using it.
    static std::shared_ptr<KvtMessagesCollectionViewCell> cellOf(const MessagesSceneViewController& screen, int row) {
        return std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(screen.messagesViewController->collectionView()->cellForItem({0, row}));
    }
    // The open menu hides the bar for its step, over what the cue chose.
    static bool statusBarHidden(const MessagesSceneViewController& screen) { return screen.host()->statusBarState().hiddenForStep; }
    // A tap on the conversation above its input bar.
    static void tapList(ScreenStage& stage, MessagesSceneViewController& screen) {
        const ui::Rect b = screen.view()->bounds();
        // At 30 percent of the height the point is clear of the input bar; the stage taps in
        // window coordinates, hence the conversion.
        stage.tap(screen.view()->convertPoint({b.midX(), b.height() * 0.3}, stage.window().get()));
    }
    // An empty list gives a null image, so a missing animation shows up as a failed comparison and
    // not as a crash.
    static QImage lastFrame(const std::vector<ui::Image>& frames) { return frames.empty() ? QImage() : frames.back().pixels(); }
};

// The first tap opens the menu over the reacted bubble, a tap while it opens is ignored, the next
// plays the reaction; when the menu has gone the reaction is on its row and the thread goes on.
TEST_F(MessagesReactionMenuTest, TwoTapsOpenTheMenuOverTheRowThenPlayCloseAndPostTheReaction) {
    // barOffset is the bar's bottom edge against the bubble's top: -8 leaves a gap of 8 points
    // above the bubble, 4 lets the bar reach 4 points into it. In this table the look without a
    // tail is also the one that hides the status bar.
    struct Case {
        const char* name;
        Appearance look;
        double barOffset;
        bool statusBarHides;
        bool hasTail;
    };
    for (const Case& c : {Case{"os17", Appearance::os17, -8, true, false}, Case{"os18", Appearance::os18, 4, false, true},
                          Case{"os26", Appearance::os26, 4, false, true}}) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({conversation("Anna\tHow was it?\nMe\t<haha>\nAnna\tGood\n")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto& popup = screen->reactionMenu().popup();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->isHidden());
        // The icons must be loaded while the menu is still hidden. Rows that are no reaction items
        // fail the cast and are passed over.
        for (const auto& row : popup->rows()) {
            if (const auto item = std::dynamic_pointer_cast<ReactionPopupView::PopupIitemView>(row)) {
                EXPECT_FALSE(item->iconView->image().isNull()) << item->titleLabel->text().toStdString();
            }
        }

        tapList(stage, *screen);
        ASSERT_FALSE(popup->isHidden());
        EXPECT_TRUE(popup->isBusy());
        EXPECT_EQ(statusBarHidden(*screen), c.statusBarHides);
        // The copy covers the real bubble; the bar sits on it, the menu under it from the cell's left.
        const auto cell = cellOf(*screen, 0);
        ASSERT_TRUE(cell);
        // The popup's frames are in its own coordinates while the bubble's are in its cell's, so
        // the bubble is converted before the two are compared.
        const ui::Rect bubble = cell->messageBubbleContainerView->superview()->convertRect(cell->messageBubbleContainerView->frame(), popup.get());
        EXPECT_EQ(popup->imageView->frame().origin, bubble.origin);
        EXPECT_EQ(popup->imageView->frame().size, bubble.size);
        EXPECT_FALSE(popup->animationImageView->animationImages().empty());
        EXPECT_DOUBLE_EQ(popup->animationImageView->frame().maxY(), bubble.minY() + c.barOffset);
        EXPECT_EQ(popup->animationTailView->animationImages().empty(), !c.hasTail);
        const double opening = popup->animationImageView->animationDuration();
        // The frames run at 60 a second, so 30 of them would take half a second.
        EXPECT_DOUBLE_EQ(opening, double(popup->animationImageView->animationImages().size()) / 60);

        // Busy while the bar opens: the tap changes nothing.
        tapList(stage, *screen);
        EXPECT_FALSE(popup->isClosing());
        EXPECT_TRUE(screen->messagesViewController->reactions.icons().empty());
        // Pumping exactly the opening's length must be enough to end the busy state; a longer wait
        // would hide a late finish.
        stage.pump(opening);
        EXPECT_FALSE(popup->isBusy());
        EXPECT_EQ(popup->backgroundBlurView->alpha(), 1);
        const ui::Rect menu = popup->stackParentView->frame();
        EXPECT_DOUBLE_EQ(menu.minY(), bubble.maxY() + ReactionPopupView::menuGap);
        // The left edge is taken from the cell and not from the bubble, which may start further
        // in.
        EXPECT_DOUBLE_EQ(menu.minX(), cell->superview()->convertPoint(cell->frame().origin, popup.get()).x);
        EXPECT_DOUBLE_EQ(menu.width(), ReactionPopupView::stackMinimumWidth);
        picture(stage, QStringLiteral("reaction-menu-open-") + c.name);

        tapList(stage, *screen);
        EXPECT_TRUE(popup->isClosing());
        const bool dark = false;
        // The frames are compared by their last picture. The next check shows that haha and heart
        // end differently, without which this one could pass for the wrong reaction.
        EXPECT_EQ(lastFrame(popup->animationImageView->animationImages()), lastFrame(ReactionFrames::menuFrames("haha", dark).value()));
        EXPECT_NE(lastFrame(ReactionFrames::menuFrames("haha", dark).value()), lastFrame(ReactionFrames::menuFrames("heart", dark).value()));
        // Playing alone posts nothing: the reaction reaches the list after the menu has closed.
        EXPECT_TRUE(screen->messagesViewController->reactions.icons().empty());
        // The extra 0.6 seconds leave time for the closing that follows the played frames.
        stage.pump(popup->animationImageView->animationDuration() + 0.6);
        EXPECT_TRUE(popup->isHidden());
        EXPECT_FALSE(popup->isClosing());
        EXPECT_FALSE(statusBarHidden(*screen));
        ASSERT_EQ(screen->messagesViewController->reactions.stack(0).size(), 1u);
        EXPECT_EQ(screen->messagesViewController->reactions.stack(0).front().sender, "Me");
        // The text was message 0 and the reaction message 1, so the cursor now waits on the reply
        // at 2.
        EXPECT_EQ(screen->currentMessageIndex(), 2);
        EXPECT_FALSE(popup->stackParentView->superview());
    }
}

TEST_F(MessagesReactionMenuTest, BeforeOS17AndWithoutAReactionUnderTheCursorATapBringsTheKeyboard) {
    // Both cases make handleTap return false, for different reasons: in the first the look has no
    // menu that opens, in the second the message under the cursor is no reaction.
    struct Case {
        const char* kind;
        Appearance look;
        QByteArray script;
    };
    const Case cases[] = {
        {"os16 reaction", Appearance::os16, "Anna\tHi\nMe\t<haha>\n"},
        {"os18 text", Appearance::os18, "Anna\tHi\nMe\tYo\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The keyboard starts hidden, since otherwise the last check would hold without any tap.
        ScreenStage stage({conversation(c.script, {setting("Show Keyboard at Start", toggle(false))})}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->isKeyboardShown());
        tapList(stage, *screen);
        EXPECT_TRUE(screen->reactionMenu().popup()->isHidden());
        EXPECT_TRUE(screen->isKeyboardShown());
    }
}

// The step ending while the menu closes: it is gone at once and its completion never posts.
TEST_F(MessagesReactionMenuTest, TheStepsEndHidesTheMenuAtOnceAndItsLateStepsDoNothing) {
    // The second cue gives stage.next somewhere to go, which ends the conversation's step while
    // the menu is still closing.
    ScreenStage stage({conversation("Anna\tHi\nMe\t<heart>\n"), makeCue("Instructions", "after")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    // Copied and not held by reference, so the checks after the step's end look at this popup even
    // if the menu has let go of it.
    const auto popup = screen->reactionMenu().popup();
    tapList(stage, *screen);
    // The opening has to run out first, because a tap on a busy menu is ignored and would not
    // start the closing.
    stage.pump(popup->animationImageView->animationDuration());
    tapList(stage, *screen);
    ASSERT_TRUE(popup->isClosing());
    const auto generation = popup->generation();
    stage.next();
    EXPECT_EQ(stage.current(), "after");
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_FALSE(popup->isClosing());
    // A higher generation is how the popup tells its pending steps that they are out of date.
    EXPECT_GT(popup->generation(), generation);
    EXPECT_FALSE(statusBarHidden(*screen));
    // Longer than the rest of the reaction and the closing would take, so a completion that still
    // ran would have posted by now.
    stage.pump(3);
    EXPECT_TRUE(screen->messagesViewController->reactions.icons().empty());
}

// A Down press posts the performer's reaction while the menu plays: the close then posts nothing more,
// and the reply after it keeps its own delay.
TEST_F(MessagesReactionMenuTest, AReactionPostedByAKeyWhileTheMenuShowsIsNotFollowedByAnotherPost) {
    ScreenStage stage({conversation("Anna\tHow was it?\nMe\t<haha>\nAnna\tGood\n")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto& popup = screen->reactionMenu().popup();
    tapList(stage, *screen);
    stage.pump(popup->animationImageView->animationDuration());
    tapList(stage, *screen);
    ASSERT_TRUE(popup->isClosing());
    // The key posts the reaction and moves the cursor from 1 to 2 while the menu still remembers
    // message 1. When the closing ends, finish finds two different messages and posts nothing.
    stage.key(Qt::Key_Down);
    EXPECT_EQ(screen->currentMessageIndex(), 2);
    stage.pump(popup->animationImageView->animationDuration() + 0.6);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(screen->messagesViewController->reactions.stack(0).size(), 1u);
    // One row means that the reply has not come early: a second post from the menu would have
    // brought it on at once.
    EXPECT_EQ(screen->messagesViewController->rows().size(), 1u);
    EXPECT_EQ(screen->currentMessageIndex(), 2);
    // The reply then arrives by its own delay, which shows that the thread was not stopped either.
    stage.pump(4);
    EXPECT_EQ(screen->messagesViewController->rows().size(), 2u);
}

// From os26 a photo's double tap opens the menu when the reaction goes on that photo's row; its single
// tap opens the viewer, after the double tap's wait only where a double tap could come.
TEST_F(MessagesReactionMenuTest, APhotosDoubleTapReactsAndItsSingleTapOpensTheViewer) {
    // viewerWait is how long a single tap is held back before the viewer opens. It is 0 wherever
    // no second tap is awaited, which includes os26 when the reaction goes on another row.
    struct Case {
        const char* kind;
        Appearance look;
        QByteArray script;
        bool doubleTapOpensMenu;
        double viewerWait;
    };
    const Case cases[] = {
        {"os26, reaction on the photo", Appearance::os26, "Anna\t<p1>\nMe\t<heart>\n", true, 0.3},
        {"os26, reaction elsewhere", Appearance::os26, "Anna\t<p1>\nAnna\tYes\nMe\t<heart>\n", false, 0},
        {"os26, no reaction", Appearance::os26, "Anna\t<p1>\nMe\tNice\n", false, 0},
        {"os18 has no double tap", Appearance::os18, "Anna\t<p1>\nMe\t<heart>\n", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Shows all messages but the last: two script lines give 1 and three give 2, so the cursor
        // stands on the final line.
        const int starting = c.script.count('\n') - 1;
        ScreenStage stage({conversation(c.script, {setting("Starting Message", number(starting))})}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->allowsReactionDoubleTap(), c.look == Appearance::os26);
        const auto photo = std::dynamic_pointer_cast<MessagesPhotoMediaItem>(screen->messagesViewController->rows()[0].message->media());
        ASSERT_TRUE(photo);
        // The double tap is set for the look alone, even where no reaction fits the photo; whether
        // a second tap is awaited is decided when the photo is tapped.
        EXPECT_EQ(photo->doubleTap.has_value(), c.look == Appearance::os26);
        const auto photoView = photo->mediaView();
        ASSERT_TRUE(photoView && photoView->window());
        const ui::Rect b = photoView->bounds();
        const ui::Point middle = photoView->convertPoint({b.midX(), b.midY()}, stage.window().get());

        // A single tap.
        stage.fingers().tap(middle);
        // With a wait of 0.3 seconds this stops 0.05 before its end, when the viewer must still be
        // closed; the 0.1 pumped next goes past it.
        stage.pump(c.viewerWait > 0 ? c.viewerWait - tapHold - 0.05 : 0.01);
        EXPECT_EQ(screen->photoViewer().isOpen(), c.viewerWait == 0);
        stage.pump(0.1);
        EXPECT_TRUE(screen->photoViewer().isOpen());
        screen->photoViewer().dismissNow();
        // Lets the first run of taps end, so that the next two taps are not counted together with
        // it.
        stage.pump(0.5);

        // A double tap.
        stage.fingers().tap(middle, 2);
        stage.pump(0.1);
        // Where no double tap is awaited the menu has to stay hidden; a viewer the taps may have
        // opened is dismissed at the end of the loop.
        EXPECT_EQ(!screen->reactionMenu().popup()->isHidden(), c.doubleTapOpensMenu);
        if (c.doubleTapOpensMenu) {
            // The menu must have finished opening, since a busy one would ignore the tap that
            // follows.
            stage.pump(screen->reactionMenu().popup()->animationImageView->animationDuration());
            EXPECT_FALSE(screen->photoViewer().isOpen());
            picture(stage, "reaction-menu-photo-double-tap");
            // A photo's tap while the menu shows is the menu's: it plays the reaction, no viewer opens.
            screen->openPhotoViewer(photoView, ui::Image());
            EXPECT_TRUE(screen->reactionMenu().popup()->isClosing());
            EXPECT_FALSE(screen->photoViewer().isOpen());
        }
        screen->photoViewer().dismissNow();
    }
}

// Stacked reactions on one row show their discs behind the mark, newest first; a row that has one
// reaction shows none.
TEST_F(MessagesReactionMenuTest, EarlierReactionsOfARowShowAsDiscsBehindItsMark) {
    // A start of 9 is more than the script's 6 lines, so the whole conversation is there at once.
    // Three reactions count two back to the first message; the last one has no number and goes on
    // the second.
    ScreenStage stage({conversation("Me\tHi\nMe\tThere\nAnna\t<heart 2>\nBob\t<haha 2>\nCara\t<thumbsup 2>\nDan\t<heart>\n",
                                    {setting("Starting Message", number(9))})},
                      Appearance::os18);
    stage.start();
    stage.pump(0.5);
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& list = *screen->messagesViewController;
    ASSERT_EQ(list.rows().size(), 2u);
    ASSERT_EQ(list.reactions.stack(0).size(), 3u);
    const auto reacted = cellOf(*screen, 0), single = cellOf(*screen, 1);
    ASSERT_TRUE(reacted && single);
    const auto stack = ReactionStackView::findSibling(*reacted->reactionImageView);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->images(), list.reactions.stackedImages(0));
    // Three reactions give two discs, because the newest is the mark itself.
    EXPECT_EQ(stack->discs().size(), 2u);
    EXPECT_EQ(stack->frame(), reacted->reactionImageView->frame());
    // The performer's row: the mark's tail points right at the bubble, so the discs run left, off it.
    EXPECT_TRUE(stack->tailOnRight());
    // The discs are ordered from the mark outwards, so the last one lies furthest left.
    EXPECT_LT(stack->discs().back()->center().x, stack->discs().front()->center().x);
    const auto other = ReactionStackView::findSibling(*single->reactionImageView);
    // No stack view and a stack view without discs both count as nothing shown.
    EXPECT_TRUE(!other || other->discs().empty());
    picture(stage, "reaction-stack");
}

// On each kind of phone and in each look the menu opens under the reacted bubble inside the screen,
// and the row's earlier reactions stack behind its mark once the performer's has gone on.
TEST_F(MessagesReactionMenuTest, TheMenuAndTheStackFitEachPhoneAndLook) {
    // The cursor starts on the performer's thumbsup, after three reactions to the first message.
    // Posting it makes four on that row.
    const struct {
        const char* name;
        Appearance look;
    } looks[] = {{"os17", Appearance::os17}, {"os18", Appearance::os18}, {"os26", Appearance::os26}};
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        // Set before the stage is built, so that its screen takes this phone's measures, and
        // undone at the end of each round.
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(model)));
        for (const auto& look : looks) {
            SCOPED_TRACE(std::string(model) + " " + look.name);
            ScreenStage stage({conversation("Anna\tHow was it?\nMe\tGreat\nBob\t<heart 2>\nCara\t<haha 2>\nDan\t<question 2>\n"
                                            "Me\t<thumbsup 2>\nAnna\tBye\n",
                                            {setting("Starting Message", number(5))})},
                              look.look);
            stage.start();
            const auto screen = stage.shown<MessagesSceneViewController>();
            ASSERT_TRUE(screen);
            const auto& popup = screen->reactionMenu().popup();
            tapList(stage, *screen);
            ASSERT_FALSE(popup->isHidden());
            stage.pump(popup->animationImageView->animationDuration() + 0.5);
            const ui::Rect screenBounds = screen->view()->bounds();
            const ui::Rect menu = popup->stackParentView->frame();
            // The menu has to stay within the screen's sides and below the bubble's copy, and the
            // bar must not run off the top, on the small screens as well.
            EXPECT_GE(menu.minX(), 0);
            EXPECT_LE(menu.maxX(), screenBounds.maxX());
            EXPECT_GE(menu.minY(), popup->imageView->frame().maxY());
            EXPECT_GE(popup->animationImageView->frame().minY(), 0);
            // The comma in the model name is replaced for the picture's name: "iPhone16,1" becomes
            // "iPhone16_1".
            const QString name = QStringLiteral("reaction-menu-%1-%2").arg(QString::fromLatin1(model).replace(',', '_'), look.name);
            picture(stage, name);

            tapList(stage, *screen);
            // Enough for the played reaction, the closing and the post together.
            stage.pump(3);
            ASSERT_TRUE(popup->isHidden());
            const auto cell = cellOf(*screen, 0);
            ASSERT_TRUE(cell);
            const auto stack = ReactionStackView::findSibling(*cell->reactionImageView);
            // Looks before os18 may have no stack view at all, which counts as 0 discs. From os18
            // four reactions leave three behind the mark.
            const std::size_t discs = stack ? stack->discs().size() : 0;
            EXPECT_EQ(discs, lookAtLeast(look.look, Appearance::os18) ? 3u : 0u);
            picture(stage, name + QStringLiteral("-stacked"));
        }
    }
}

// The os27 look's glass tapback opens beside the bubble on every phone, glass on a system of 26 and
// frosted before; the second tap flies the chip to the corner and posts the reaction.
TEST_F(MessagesReactionMenuTest, TheOS27TapbackIsGlassOnTheNewerSystemAndPostsTheReactionOnEachPhone) {
    // The look is os27 throughout and only the system version changes, which shows that the kind
    // of glass follows the system and not the look.
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        for (const int system : {25, 26}) {
            SCOPED_TRACE(std::string(model) + " system " + std::to_string(system));
            ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(model)));
            // Must come before the stage, because the popup and its glass view are built as the
            // screen starts.
            ui::Device::current().setSystemVersion(QVersionNumber(system));
            ScreenStage stage({conversation("Anna\tHow was it?\nMe\t<haha>\nAnna\tGood\n")}, Appearance::os27);
            stage.start();
            const auto screen = stage.shown<MessagesSceneViewController>();
            ASSERT_TRUE(screen);
            const auto popup = std::dynamic_pointer_cast<ReactionPopupOS27View>(screen->reactionMenu().popup());
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->glassView->usesSystemGlass(), system >= 26);
            // The bar's type is checked as well as the flag, so that the two cannot disagree.
            EXPECT_EQ(bool(std::dynamic_pointer_cast<FrostedCapsuleView>(popup->glassView->bar)), system < 26);

            tapList(stage, *screen);
            ASSERT_FALSE(popup->isHidden());
            EXPECT_TRUE(popup->isBusy());
            stage.pump(1);
            EXPECT_FALSE(popup->isBusy());
            const ui::Rect bar = popup->glassView->bar->frame();
            EXPECT_FALSE(popup->glassView->bar->isHidden());
            // The bar rests on its last capsule over the bubble's top left.
            EXPECT_NEAR(bar.minX(), popup->bubbleFrame().minX() - 1.5 + 5.0 / 3, 1e-9);
            EXPECT_GE(bar.minX(), 0);
            // The bar may reach at most 4 points into the bubble.
            EXPECT_LE(bar.maxY(), popup->bubbleFrame().minY() + 4);
            // The bar's glass frame stays where the act put it, through every layout.
            EXPECT_FALSE(popup->animationImageView->isHidden());
            // The frame's rect is divided by 3 to come to the view's points and is then placed
            // from the bubble's top left, 1.5 to the left and 73 up. A rect starting at x = 30
            // would sit 8.5 right of the bubble's edge.
            const ui::Rect frame = ReactionGlassFrames::showBarFrames().back().rect;
            EXPECT_NEAR(popup->animationImageView->frame().minX(), popup->bubbleFrame().minX() - 1.5 + frame.minX() / 3, 1e-9);
            EXPECT_NEAR(popup->animationImageView->frame().minY(), popup->bubbleFrame().minY() - 73 + frame.minY() / 3, 1e-9);
            // This look shows no separate menu under the bubble, so the stack of rows is never
            // added to the popup.
            EXPECT_TRUE(popup->stackParentView->superview() == nullptr);
            picture(stage, QStringLiteral("reaction-glass-%1-%2").arg(QString::fromLatin1(model).replace(',', '_')).arg(system));

            tapList(stage, *screen);
            // As with the other looks, the second tap posts nothing by itself; the reaction is on
            // its row once the popup is hidden.
            EXPECT_TRUE(screen->messagesViewController->reactions.icons().empty());
            stage.pump(1);
            EXPECT_TRUE(popup->isHidden());
            ASSERT_EQ(screen->messagesViewController->reactions.stack(0).size(), 1u);
            EXPECT_EQ(screen->currentMessageIndex(), 2);
        }
    }
}

}  // namespace
}  // namespace velkaro
