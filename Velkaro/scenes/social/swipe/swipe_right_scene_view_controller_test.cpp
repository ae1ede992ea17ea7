/*
 * Drives the swipe screen on a test stage with touches and pumped time, and reads the result from
 * the card stack and the stamp views. Each photo and stamp is a picture of one solid colour
 * written to a temporary folder, so a single pixel tells which one is showing. Most tests build a
 * step with cards(), start the stage, tap or drag at a share of the width, pump until the throw is
 * over, and compare topPhoto with the expected colour.
 */
#include "Velkaro/scenes/social/swipe/swipe_right_scene_view_controller.h"

#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QDir>

#include <cmath>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = SwipeRightSceneViewController;

// In the order of the files 1.png to 3.png, which is also the order the cards are listed in; the
// tests use the position here as the card index.
const QRgb photoColours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
const QRgb leftStamp = qRgb(255, 255, 0), rightStamp = qRgb(0, 255, 255);

class SwipeRightTest : public ::testing::Test {
protected:
    // The stage can only show the screen once its scene key is registered.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        for (int photo = 0; photo < 3; ++photo) {
            folder.write(QStringLiteral("photos/%1.png").arg(photo + 1), testsupport::solidPng(30, 40, photoColours[photo]));
        }
        // The setting lists this file between the first and second photo. It has to be dropped
        // without leaving a gap, or the second card would not be green.
        folder.write(QStringLiteral("photos/notes.txt"), "not a picture");
        folder.write(QStringLiteral("left.png"), testsupport::solidPng(10, leftStamp));
        folder.write(QStringLiteral("right.png"), testsupport::solidPng(10, rightStamp));
        // A folder that exists but holds no photos, for the loop that has nothing to repeat.
        QDir().mkpath(folder.filePath(QStringLiteral("empty")));
    }

    // Extra settings come in through the first list, and the stack and both stamps are appended to
    // it, so every step has the same photos unless another folder is named.
    std::shared_ptr<Cue> cards(const QString& label, QStringList settings = {}, const QString& photos = QStringLiteral("photos")) const {
        settings << setting("Stack of Images",
                            QStringLiteral(R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "%1", "Order": ["1.png", "notes.txt", "2.png", "3.png"]})")
                                .arg(photos))
                 << setting("Left Swipe Image", R"({"TypeID": "ImageFileSetting", "FileName": "left.png"})")
                 << setting("Right Swipe Image", R"({"TypeID": "ImageFileSetting", "FileName": "right.png"})");
        auto cue = makeCue("SwipeRight", label, settings);
        // The settings name their files relative to nothing, so each one is pointed at its place
        // in the temporary folder; "left.png" becomes the folder's own left.png.
        for (const auto& entry : cue->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        }
        return cue;
    }

    // The colour of the photo the top card shows; 0 without a card.
    static QRgb topPhoto(Screen& screen) {
        const auto shown = screen.rootView->visibleCards();
        if (shown.empty()) return 0;
        // The first subview of a card is its content, because the stack adds the overlay after it,
        // and the photo is the first subview of that scroll view. A change in either order breaks
        // this helper.
        const auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(shown.front()->subviews().front());
        const auto photo = std::dynamic_pointer_cast<ui::ImageView>(scroll->subviews().front());
        // Reads the picture itself, not the screen, so scaling and running animations do not
        // matter.
        return photo->image().pixels().pixel(1, 1);
    }
    // A point at this share of the width, halfway down the view.
    static ui::Point at(Screen& screen, double share) {
        const ui::Rect bounds = screen.view()->bounds();
        return {bounds.size.width * share, bounds.midY()};
    }

    testsupport::TempFolder folder;
};

// The cards are the scene's shared decodes, under its bound: each card shows the very picture every
// other reader of its file gets.
TEST_F(SwipeRightTest, TheCardsAreTheScenesSharedDecodes) {
    const DecodedImageCache::Scope preparing;
    ScreenStage stage({cards("a")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->images.size(), 3u);
    for (int photo = 0; photo < 3; ++photo) {
        // QImage gives two images the same cache key only when they share their contents, so a
        // second decode of the same file would fail here even with equal pixels.
        EXPECT_EQ(screen->images[std::size_t(photo)].pixels().cacheKey(),
                  DecodedImageCache::decode(folder.filePath(QStringLiteral("photos/%1.png").arg(photo + 1))).cacheKey())
            << photo;
    }
}

TEST_F(SwipeRightTest, SideFifthsThrowTheTopCardAndTheMiddleLeavesIt) {
    struct Case {
        double share;
        bool thrown;
        QRgb stamp;
    };
    // Shares of 0.1 and 0.9 lie inside the side zones of 0.2, and 0.5 lies outside both. The stamp
    // of the middle case is not looked at.
    for (const Case& c : {Case{0.1, true, leftStamp}, Case{0.5, false, 0}, Case{0.9, true, rightStamp}}) {
        SCOPED_TRACE(c.share);
        ScreenStage stage({cards("a")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->rootView->visibleCards().size(), 3u);
        EXPECT_EQ(topPhoto(*screen), photoColours[0]);
        // Taken before the tap, because afterwards overlayOfTopCard gives the overlay of the next
        // card. Holding it keeps it readable once its card has been removed.
        const auto overlay = std::dynamic_pointer_cast<Screen::OverlayImageView>(screen->rootView->overlayOfTopCard());
        ASSERT_TRUE(overlay);
        stage.tap(at(*screen, c.share));
        // Longer than the throw of 0.35 seconds, so the card has landed outside before the check.
        stage.pump(1);
        EXPECT_EQ(topPhoto(*screen), photoColours[c.thrown ? 1 : 0]);
        if (c.thrown) {
            EXPECT_EQ(overlay->imageView->image().pixels().pixel(1, 1), c.stamp);
        }
        EXPECT_EQ(stage.current(), "a");
    }
}

// The middle tap reaches both recognizers, but the side tap ignores its position, so the step ends
// with the first card still on top.
TEST_F(SwipeRightTest, AMiddleTapStillEndsTheStepUnderASingleTapTapType) {
    ScreenStage stage({cards("a", {setting("Tap Type", choice("Single Tap"))}), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    stage.tap(at(*screen, 0.5));
    EXPECT_EQ(stage.current(), "after");
    EXPECT_EQ(topPhoto(*screen), photoColours[0]);
}

TEST_F(SwipeRightTest, TheStampFadesInTheCardFliesAndTheStampFadesOutAfterAPause) {
    struct Case {
        double share;
        double fadeIn, fadeOut;
        QRgb stamp;
    };
    // The fade times repeat the defaults of the look, slower on the left; a change there has to be
    // made here as well.
    for (const Case& c : {Case{0.1, 0.3, 0.3, leftStamp}, Case{0.9, 0.2, 0.2, rightStamp}}) {
        SCOPED_TRACE(c.share);
        ScreenStage stage({cards("a", {setting("Use Swipe Overlay", toggle(true))})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->swipeOverlayImageView->alpha(), 0);
        stage.fingers().tap(at(*screen, c.share));
        // Stops 0.05 seconds short of the end of the fade, when the stamp's picture is set but the
        // card must not have moved on yet.
        stage.pump(c.fadeIn - 0.05);
        EXPECT_EQ(screen->swipeOverlayImageView->image().pixels().pixel(1, 1), c.stamp);
        EXPECT_EQ(screen->rootView->currentCardIndex(), 0);
        // Now 0.05 seconds past the fade. Its completion has thrown the card, and the index goes
        // up at the start of the throw rather than at its end.
        stage.pump(0.1);
        EXPECT_EQ(screen->rootView->currentCardIndex(), 1);
        EXPECT_EQ(screen->swipeOverlayImageView->alpha(), 1);
        // For the left stamp this is 0.55 seconds after the tap and 0.25 after the throw, still
        // inside the hold of 0.3.
        stage.pump(0.3 - 0.1);
        EXPECT_EQ(screen->swipeOverlayImageView->alpha(), 1);
        // The hold has run out and the fade has begun. alpha() gives the value being animated to,
        // so it reads 0 before the fade is over.
        stage.pump(0.1);
        EXPECT_EQ(screen->swipeOverlayImageView->alpha(), 0);
        stage.pump(c.fadeOut);
        EXPECT_EQ(topPhoto(*screen), photoColours[1]);
    }
}

TEST_F(SwipeRightTest, SwipingTheCardAtTheAdvanceIndexEndsTheStep) {
    // Indices count from 0, so 2 is the third card; -1 in the second step means that no card ends
    // it.
    ScreenStage stage({cards("two", {setting("Advance on Photo Index", number(2, 999))}), cards("never", {setting("Advance on Photo Index", number(-1, 999))}),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // The cards at 0 and 1 go, one to each side, and the step has to stay.
    for (double share : {0.9, 0.1}) {
        stage.tap(at(*screen, share));
        stage.pump(1);
        EXPECT_EQ(stage.current(), "two");
    }
    // This throws the card at index 2, which ends the step whatever the direction.
    stage.tap(at(*screen, 0.9));
    stage.pump(1);
    ASSERT_EQ(stage.current(), "never");
    // The new step starts at the first card again; -1 lets every card go.
    EXPECT_EQ(topPhoto(*screen), photoColours[0]);
    for (int card = 0; card < 3; ++card) {
        stage.tap(at(*screen, 0.9));
        stage.pump(1);
    }
    // The last card has gone and the step is still the same: running out of cards does not end it.
    EXPECT_EQ(stage.current(), "never");
    EXPECT_TRUE(screen->rootView->visibleCards().empty());
}

TEST_F(SwipeRightTest, ALoopRepeatsThePhotosAndALoopWithoutPhotosShowsNoCard) {
    ScreenStage stage({cards("loop", {setting("Loop", toggle(true))}), cards("empty", {setting("Loop", toggle(true))}, QStringLiteral("empty"))});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Seven cards go twice through the three photos and once more to the first, so the repeat is
    // crossed twice, with throws to alternate sides.
    for (int card = 0; card < 7; ++card) {
        EXPECT_EQ(topPhoto(*screen), photoColours[card % 3]) << card;
        stage.tap(at(*screen, card % 2 ? 0.1 : 0.9));
        stage.pump(1);
    }
    stage.next();
    ASSERT_EQ(stage.current(), "empty");
    // Looping is on here too, so this checks that the lack of photos wins over the loop's large
    // count.
    EXPECT_EQ(screen->cardCount(*screen->rootView), 0);
    EXPECT_TRUE(screen->rootView->visibleCards().empty());
    // A throw on an empty stack has to do nothing, and the scene must still draw.
    stage.tap(at(*screen, 0.9));
    EXPECT_FALSE(stage.render().isNull());
}

// One drag goes left and then right without lifting the finger, to check that the stamp follows
// the current direction and not the one the drag began with.
TEST_F(SwipeRightTest, DraggingACardShowsTheStampOfItsDirection) {
    ScreenStage stage({cards("a")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto overlay = std::dynamic_pointer_cast<Screen::OverlayImageView>(screen->rootView->overlayOfTopCard());
    ASSERT_TRUE(overlay);
    const ui::Point start = at(*screen, 0.5);
    const int finger = stage.fingers().down(start);
    // Six moves of 25 points bring the finger 150 points to the left, with time pumped between
    // them so that each is handled as a separate move.
    for (int step = 1; step <= 6; ++step) {
        stage.fingers().move(finger, {start.x - 25.0 * step, start.y});
        stage.pump(0.016);
    }
    EXPECT_EQ(overlay->imageView->image().pixels().pixel(1, 1), leftStamp);
    // The alpha is the distance over the throw threshold, so this holds once the card is dragged
    // more than nine tenths of the way to it.
    EXPECT_GT(overlay->alpha(), 0.9);
    // Twelve moves of 25 points lead from 150 left of the start to 150 right of it, passing the
    // start at the sixth.
    for (int step = 1; step <= 12; ++step) {
        stage.fingers().move(finger, {start.x - 150 + 25.0 * step, start.y});
        stage.pump(0.016);
    }
    EXPECT_EQ(overlay->imageView->image().pixels().pixel(1, 1), rightStamp);
    // Let go beyond the threshold, so the card is thrown and not put back.
    stage.fingers().up(finger, {start.x + 150, start.y});
    stage.pump(1);
    EXPECT_EQ(topPhoto(*screen), photoColours[1]);
}

TEST_F(SwipeRightTest, ATallPhotoScrollsInItsCardWithoutScrollBars) {
    ScreenStage stage({cards("a")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto cards = screen->rootView->visibleCards();
    ASSERT_FALSE(cards.empty());
    // The photo's own scroll view, inside the card the stack holds.
    std::function<std::shared_ptr<ui::ScrollView>(const std::shared_ptr<ui::View>&)> scrollIn = [&](const std::shared_ptr<ui::View>& view) {
        if (auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(view)) return scroll;
        for (const auto& child : view->subviews())
            if (auto scroll = scrollIn(child)) return scroll;
        return std::shared_ptr<ui::ScrollView>();
    };
    const auto card = scrollIn(cards.front());
    ASSERT_TRUE(card);
    // As a photo far taller than its card would make it.
    card->setContentSize({card->bounds().size.width, card->bounds().size.height * 5});
    // A drag is the moment when a scroll view would show its bars, so the check for missing ones
    // is made after one.
    card->beginDragging();
    card->dragTo({0, -200});
    card->endDragging({0, 0});
    EXPECT_FALSE(card->scrollIndicatorLayer(true));
    EXPECT_FALSE(card->scrollIndicatorLayer(false));
}

TEST_F(SwipeRightTest, APictureWithoutWidthGivesAnEmptyCardNotADivisionByZero) {
    ScreenStage stage({cards("a")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // An empty image has size 0 by 0. Scaling it by its width would compute 0 / 0, which is not a
    // number and would end up in the photo's frame.
    screen->images = {ui::Image()};
    // Asks the data source directly, since changing images does not remake the cards the stack
    // already holds.
    const auto card = screen->cardView(*screen->rootView, 0);
    ASSERT_TRUE(card);
    const auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(card);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->contentSize().height, 0);
    for (const auto& child : scroll->subviews()) EXPECT_TRUE(std::isfinite(child->frame().size.height));
}

TEST_F(SwipeRightTest, EveryArrivalStartsAtTheFirstPhotoWithTheStampHidden) {
    // The step ends on two fingers, so the one-finger side tap below can throw a card without also
    // ending the step.
    forEachArrival([&](const QString& label) { return cards(label, {setting("Tap Type", choice("Two Finger Tap"))}); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       EXPECT_EQ(topPhoto(*screen), photoColours[0]);
                       EXPECT_EQ(screen->swipeOverlayImageView->alpha(), 0);
                       // The screen's animator sets the alpha at once, so it is already 1 without
                       // any time pumped here.
                       EXPECT_EQ(screen->rootView->alpha(), 1);
                       stage.tap(at(*screen, 0.9));
                       stage.pump(1);
                       EXPECT_EQ(topPhoto(*screen), photoColours[1]);
                       const QString label = stage.current();
                       // Two touches 40 points apart, which together meet the two-finger
                       // requirement and end the step.
                       stage.fingers().tap({{100, 300}, {140, 300}});
                       stage.pump(0.5);
                       EXPECT_NE(stage.current(), label);
                   });
}

}  // namespace
}  // namespace velkaro
