/*
 * Drives the paged picture screen on a test stage with simulated fingers and judges it by what is
 * rendered or laid out. The fixture writes three plain-coloured pages, so the colour in the middle
 * of the window tells which page is up. The tests build a cue, start the stage, swipe or tap, pump
 * time so that movement settles, and only then look. They cover turning, looping, zooming, the tap
 * that ends the step, a longer folder, and a video among pictures.
 */
#include "Velkaro/scenes/media/images/paged_images_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "platform/media/fake_video_system.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The index is the page number: SetUp paints page n in colour n, and shownPage looks it up the
// other way round.
const QColor pageColors[] = {{230, 20, 20}, {20, 200, 40}, {20, 40, 220}};

class PagedImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PagedImagesViewController::registerScreen();
        // The subfolder has to exist before the pages are written into it.
        QDir(pictures.folder()).mkdir(QStringLiteral("pages"));
        for (int page = 0; page < 3; ++page) pictures.write(QStringLiteral("pages/%1.png").arg(page), 60, 120, pageColors[page]);
    }

    // Puts the folder and the scaling around the caller's own settings. The "Order" list fixes the
    // sequence, so page n is n.png, and stretching lets a page's colour reach the middle of the
    // window whatever the window's proportions.
    std::shared_ptr<Cue> pagedCue(const QString& label, QStringList settings = {}) {
        settings.prepend(setting("Image Assets",
                                 R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "pages", "Order": ["0.png", "1.png", "2.png"]})"));
        settings << setting("Image Scaling", choice("Stretch to Fill"));
        return pictures.cue("PagedImages", label, settings);
    }
    // A fast drag from 40 inside the right edge to 40 inside the left one; the second pumped
    // afterwards lets the page turn finish before anything is checked.
    static void swipeForward(ScreenStage& stage) {
        const ui::Rect bounds = stage.window()->bounds();
        stage.fingers().pan({bounds.maxX() - 40, bounds.midY()}, {40, bounds.midY()}, 0.2);
        stage.pump(1);
    }
    // Recognises the page by the colour in the middle of a fresh render; -1 means that none of the
    // three colours is there, so a blank or foreign page fails the comparison.
    static int shownPage(ScreenStage& stage) {
        const ui::Rect bounds = stage.window()->bounds();
        const QColor shown = colorAt(stage.render(), bounds.midX(), bounds.midY());
        for (int page = 0; page < 3; ++page) {
            if (near(shown, pageColors[page])) return page;
        }
        return -1;
    }

    MediaTestPictures pictures;
};

TEST_F(PagedImagesTest, ASwipeTurnsToTheNextPictureAndEverySetUpStartsOnTheFirst) {
    // Each run leaves the screen on page 1, so a screen used again that kept its place would fail
    // the first check of the next run.
    forEachArrival([&](const QString& label) { return pagedCue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       EXPECT_EQ(shownPage(stage), 0);
                       swipeForward(stage);
                       EXPECT_EQ(shownPage(stage), 1);
                   });
}

TEST_F(PagedImagesTest, LoopAndReverseDirectionDecideWhereAForwardSwipeGoes) {
    struct Case {
        bool loop, reverse;
        int swipes;
        int shown;
    };
    // From page 0, three swipes without a loop go 1, 2 and stay on 2; with the loop they go 1, 2,
    // 0. In reverse, one swipe goes back from 0: to 2 with the loop, nowhere without it.
    const Case cases[] = {
        {false, false, 3, 2}, {true, false, 3, 0}, {true, true, 1, 2}, {false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("loop %1, reverse %2, %3 swipes").arg(c.loop).arg(c.reverse).arg(c.swipes).toStdString());
        ScreenStage stage({pagedCue("one", {setting("Loop", toggle(c.loop)), setting("Reverse Direction", toggle(c.reverse))})});
        stage.start();
        for (int swipe = 0; swipe < c.swipes; ++swipe) swipeForward(stage);
        EXPECT_EQ(shownPage(stage), c.shown);
    }
}

TEST_F(PagedImagesTest, ADoubleTapZoomsThePageAllTheWayInAndAnotherBackOut) {
    ScreenStage stage({pagedCue("one")});
    stage.start();
    const auto screen = stage.shown<PagedImagesViewController>();
    ASSERT_TRUE(screen);
    const auto page = std::dynamic_pointer_cast<PagedImagesImageViewController>(screen->pageViewController->viewControllers().front());
    ASSERT_TRUE(page);
    const ui::Size screenSize = stage.window()->bounds().size;
    // Measured anew at each call and converted to window coordinates, so the zoom counts in the
    // width; the image view's own bounds alone would not show it.
    const auto shownWidth = [&] { return page->imageView->convertRect(page->imageView->bounds(), stage.window().get()).size.width; };
    // The starting width has to be the screen's, as the two later checks are multiples of it.
    EXPECT_NEAR(shownWidth(), screenSize.width, 0.5);
    stage.fingers().tap({screenSize.width / 2, screenSize.height / 2}, 2);
    stage.pump(1);
    EXPECT_NEAR(shownWidth(), screenSize.width * PagedImagesImageViewController::maximumZoomScale, 0.5);
    stage.fingers().tap({screenSize.width / 2, screenSize.height / 2}, 2);
    stage.pump(1);
    EXPECT_NEAR(shownWidth(), screenSize.width, 0.5);
}

TEST_F(PagedImagesTest, TheTapTypeToContinueEndsTheStepOnlyOnItsTap) {
    struct Case {
        const char* tapType;
        int taps, fingers;
        bool ends;
    };
    // "Three Finger Tap" comes twice, with one finger and with three, to show that the number of
    // fingers decides and not just the tap.
    const Case cases[] = {{"None", 1, 1, false}, {"Single Tap", 1, 1, true}, {"Three Finger Tap", 1, 1, false}, {"Three Finger Tap", 1, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapType);
        // The second cue gives the step somewhere to go: the label of the current cue tells
        // whether the tap ended the first one.
        ScreenStage stage({pagedCue("one", {setting("Tap Type to Continue", choice(c.tapType))}), makeCue("Instructions", "after")});
        stage.start();
        const ui::Rect bounds = stage.window()->bounds();
        stage.fingers().tap({bounds.midX(), bounds.midY()}, c.taps, c.fingers);
        stage.pump(1);
        EXPECT_EQ(stage.current(), c.ends ? QStringLiteral("after") : QStringLiteral("one"));
    }
}

// Many pictures, decoded after set-up: each page shows its own picture as soon as it is reached, on every arrival.
TEST_F(PagedImagesTest, EveryPageOfAFullFolderShowsItsPictureWhenReached) {
    constexpr int count = 12;
    // Hues lie 29 degrees apart, so page 11 has 319 and none of the twelve wraps round past 359 to
    // repeat an earlier one.
    const auto colorOf = [](int page) { return QColor::fromHsv(page * 29, 220, 230); };
    QDir(pictures.folder()).mkdir(QStringLiteral("many"));
    QStringList order;
    for (int page = 0; page < count; ++page) {
        // Each name carries its own quotes, so that joining them with commas gives the inside of a
        // JSON array.
        order << QStringLiteral("\"%1.png\"").arg(page);
        pictures.write(QStringLiteral("many/%1.png").arg(page), 600, 1200, colorOf(page));
    }
    const QString assets = QStringLiteral(R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "many", "Order": [%1]})").arg(order.join(u','));
    forEachArrival(
        [&](const QString& label) {
            return pictures.cue("PagedImages", label,
                                {setting("Image Assets", assets),
                                 setting("Image Scaling", choice("Stretch to Fill"))});
        },
        [&](ScreenStage& stage, Arrival) {
            const ui::Rect bounds = stage.window()->bounds();
            for (int page = 0; page < count; ++page) {
                SCOPED_TRACE(page);
                EXPECT_TRUE(near(colorAt(stage.render(), bounds.midX(), bounds.midY()), colorOf(page)));
                // The last page is checked but not swiped away, as there is no page after it to
                // compare.
                if (page + 1 < count) swipeForward(stage);
            }
        });
}

// A picture, a video and a picture: the video page is fitted to the screen, never enlarged, plays from
// its start whenever it comes into view, and pauses once it has gone.
TEST_F(PagedImagesTest, AVideoPagePlaysFittedFromItsStartWheneverItComesIntoView) {
    struct Case {
        QSize video;
        bool fillsTheWidth;
    };
    // On a screen 400 wide the 2000 by 1000 clip shrinks to 400 by 200, while the 64 by 48 one
    // keeps its own size.
    for (const Case& c : {Case{{2000, 1000}, true}, Case{{64, 48}, false}}) {
        SCOPED_TRACE(c.video.width());
        media::ScopedFakeVideoSystem video;
        const QString clip = QDir(pictures.folder()).filePath(QStringLiteral("pages/clip.mp4"));
        // The file stays empty: duration, size and colour come from the fake system, which knows
        // the clip by this file's URL.
        QFile(clip).open(QIODevice::WriteOnly);
        video.system().addClip(QUrl::fromLocalFile(clip), {.duration = 5, .naturalSize = c.video, .colors = {QColor(240, 240, 0)}});
        // Built without pagedCue, whose stretching would hide whether the video is fitted.
        ScreenStage stage({pictures.cue("PagedImages", "one",
                                        {setting("Image Assets", R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "pages", "Order": ["0.png", "clip.mp4", "2.png"]})")})});
        stage.start();
        const auto screen = stage.shown<PagedImagesViewController>();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->dataFiles.size(), 3u);
        swipeForward(stage);
        const auto page = std::dynamic_pointer_cast<PagedImagesVideoViewController>(screen->pageViewController->viewControllers().front());
        ASSERT_TRUE(page);
        // The page held above keeps the player within reach after the swipe away, when its pause
        // is checked.
        const auto& player = page->playerView->videoPlayer();
        EXPECT_TRUE(player->isPlaying());
        stage.pump(0.5);
        // Brings the frames up to date before they are measured.
        stage.window()->layoutIfNeeded();
        const ui::Size screenSize = stage.window()->bounds().size;
        const ui::Rect shown = page->playerView->convertRect(page->playerView->bounds(), stage.window().get());
        const ui::Size expected = c.fillsTheWidth ? ui::Size{screenSize.width, screenSize.width / 2} : ui::Size{64, 48};
        EXPECT_NEAR(shown.width(), expected.width, 0.5);
        EXPECT_NEAR(shown.height(), expected.height, 0.5);
        EXPECT_NEAR(shown.midY(), screenSize.height / 2, 0.5);
        EXPECT_TRUE(near(colorAt(stage.render(), screenSize.width / 2, screenSize.height / 2), QColor(240, 240, 0)));

        swipeForward(stage);
        EXPECT_EQ(shownPage(stage), 2);
        EXPECT_FALSE(player->isPlaying());
    }
}

}  // namespace
}  // namespace velkaro
