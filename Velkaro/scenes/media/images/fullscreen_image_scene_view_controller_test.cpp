/*
 * Plays picture cues on a test stage and judges them by what a user would see or cause: view
 * rectangles in window coordinates, colours sampled from rendered frames, and the label of the
 * step reached. Cues are built from setting lines, and the fixture writes small plain-coloured
 * pictures for them, so one sampled point tells which picture, band or backdrop lies there. Many
 * tests run a table of cases, each on a stage of its own, so no screen state carries over from one
 * row to the next. The expected sizes rest on a screen that is taller than it is wide.
 */
#include "Velkaro/scenes/media/images/fullscreen_image_scene_view_controller.h"

#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Strong colours, far from each other and from the black backdrop, so a sampled point can be told
// apart.
const QColor red(230, 20, 20), green(20, 200, 40);

class FullscreenImageTest : public ::testing::Test {
protected:
    // The stage finds a scene's screen through the registry, so the screen is registered before a
    // cue is played.
    void SetUp() override { FullscreenImageSceneViewController::registerScreen(); }

    // A cue showing a red picture twice as wide as high; the picture's setting goes in front of
    // those the test passes.
    std::shared_ptr<Cue> imageCue(const QString& label, QStringList settings = {}) {
        settings.prepend(setting("Image file", imageFile(pictures.write("wide.png", 200, 100, red))));
        return pictures.cue("FullscreenImage", label, settings);
    }

    MediaTestPictures pictures;
};

// Checked for each way of arriving at the step that forEachArrival runs, since layout must come
// out the same whichever way the screen was reached.
TEST_F(FullscreenImageTest, APictureFitsTheScreenAndSitsInItsMiddle) {
    forEachArrival([&](const QString& label) { return imageCue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<FullscreenImageSceneViewController>();
                       ASSERT_TRUE(screen);
                       const ui::Size size = stage.window()->bounds().size;
                       // The picture is twice as wide as high and the width limits the fit, so a
                       // screen of 400 by 800 shows it 200 high, starting at y = 300.
                       const double height = size.width / 2;
                       const ui::Rect shown = screen->imageView->convertRect(screen->imageView->bounds(), stage.window().get());
                       EXPECT_NEAR(shown.origin.x, 0, 0.5);
                       EXPECT_NEAR(shown.origin.y, (size.height - height) / 2, 0.5);
                       EXPECT_NEAR(shown.size.width, size.width, 0.5);
                       EXPECT_NEAR(shown.size.height, height, 0.5);
                       const QImage rendered = stage.render();
                       EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.height / 2), red));
                       // Four points above the picture's top edge, where the root's black
                       // background must show.
                       EXPECT_TRUE(near(colorAt(rendered, size.width / 2, (size.height - height) / 2 - 4), Qt::black));
                   });
}

// Margins of 100 at top and bottom must move the scroll view itself, not just the picture: it
// starts at y = 100 and is 200 shorter than the window.
TEST_F(FullscreenImageTest, MarginsAndTheAspectFillModeShapeThePicture) {
    ScreenStage stage({imageCue("one", {setting("Top Space", number(100, 999)), setting("Bottom Space", number(100, 999)),
                                        setting("Content Mode", choice("Aspect Fill"))})});
    stage.start();
    const auto screen = stage.shown<FullscreenImageSceneViewController>();
    ASSERT_TRUE(screen);
    const ui::Size size = stage.window()->bounds().size;
    EXPECT_EQ(screen->scrollView->frame(), (ui::Rect{{0, 100}, {size.width, size.height - 200}}));
    EXPECT_EQ(screen->imageView->contentMode(), ui::ContentMode::ScaleAspectFill);
    const QImage rendered = stage.render();
    // Just inside the top margin, 4 points short of the scroll view, so the filling picture must
    // not reach here.
    EXPECT_TRUE(near(colorAt(rendered, size.width / 2, 96), Qt::black));
    EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.height / 2), red));
}

// A wide picture with a blue band along its left tenth: fitting shows it whole between black bands,
// filling crops its sides away, stretching shows it whole over the whole screen.
TEST_F(FullscreenImageTest, EachContentModeShapesThePictureItsOwnWay) {
    QImage banded(200, 100, QImage::Format_ARGB32);
    banded.fill(red);
    // The band covers 20 of 200 columns. It touches the left edge, so it disappears as soon as
    // filling crops the sides.
    for (int y = 0; y < banded.height(); ++y)
        for (int x = 0; x < 20; ++x) banded.setPixelColor(x, y, Qt::blue);
    banded.save(QDir(pictures.folder()).filePath("banded.png"));
    // On a 400 by 800 screen, fitting and stretching both double the width, leaving a band 40
    // points wide at the left. Filling scales by 8 to a width of 1600 and crops 600 from each
    // side, far more than the band's 160, so the left edge turns red.
    const struct {
        const char* mode;
        bool fillsScreen;
        QColor leftEdge, top;
    } cases[] = {{"Aspect Fit", false, Qt::blue, Qt::black}, {"Aspect Fill", true, red, red}, {"Scale Fill", true, Qt::blue, red}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mode);
        ScreenStage stage({pictures.cue("FullscreenImage", "one", {setting("Image file", imageFile("banded.png")),
                                                                  setting("Content Mode", choice(row.mode))})});
        stage.start();
        const auto screen = stage.shown<FullscreenImageSceneViewController>();
        ASSERT_TRUE(screen);
        const ui::Size size = stage.window()->bounds().size;
        const ui::Rect shown = screen->imageView->convertRect(screen->imageView->bounds(), stage.window().get());
        EXPECT_NEAR(shown.size.width, size.width, 0.5);
        // Both filling modes give the image view the whole screen; the fitted one keeps the
        // picture's 2 to 1 shape.
        EXPECT_NEAR(shown.size.height, row.fillsScreen ? size.height : size.width / 2, 0.5);
        const QImage rendered = stage.render();
        EXPECT_TRUE(near(colorAt(rendered, 2, size.height / 2), row.leftEdge));
        // At y = 60 the fitted picture has not begun yet, so black is expected there, while the
        // other two modes already show red.
        EXPECT_TRUE(near(colorAt(rendered, size.width / 2, 60), row.top));
    }
}

// With the switch off the scroll view takes no touches, so the same pinch must leave the picture
// at the screen's width.
TEST_F(FullscreenImageTest, TwoFingersZoomThePictureOnlyWhenZoomIsEnabled) {
    for (const bool zoom : {false, true}) {
        SCOPED_TRACE(zoom ? "zoom on" : "zoom off");
        ScreenStage stage({imageCue("one", {setting("Enable Zoom", toggle(zoom))})});
        stage.start();
        const auto screen = stage.shown<FullscreenImageSceneViewController>();
        ASSERT_TRUE(screen);
        const ui::Rect bounds = stage.window()->bounds();
        stage.fingers().pinch({bounds.midX(), bounds.midY()}, 60, 180, 0.3);
        stage.pump(0.5);
        const double width = screen->imageView->convertRect(screen->imageView->bounds(), stage.window().get()).size.width;
        if (zoom) {
            // The pinch goes from 60 to 180, three times as far and within the maximum scale of 5.
            // More than double is enough, so the test does not depend on how much of the movement
            // the recogniser uses up before zooming.
            EXPECT_GT(width, bounds.size.width * 2);
        } else {
            EXPECT_NEAR(width, bounds.size.width, 0.5);
        }
    }
}

// The same four numbers mean different things by the switch: 10 is a tenth of the screen's width
// as a percentage, while 30 pixels are 10 points on a device of scale 3.
TEST_F(FullscreenImageTest, ThePhotoFrameTakesPercentagesOfTheScreenOrPixels) {
    struct Case {
        bool percent;
        int x, y, width, height;
    };
    const double scale = ui::Device::current().scale();
    for (const Case& c : {Case{true, 10, 20, 50, 25}, Case{false, 30, 60, 300, 150}}) {
        SCOPED_TRACE(c.percent ? "percent" : "pixels");
        ScreenStage stage({imageCue("one", {setting("Overlay Image file", imageFile(pictures.write("frame.png", 10, 10, green))),
                                            setting("Use Percentage for Overlay Frame", toggle(c.percent)),
                                            setting("Photo Frame Origin X", number(c.x, 1000)),
                                            setting("Photo Frame Origin Y", number(c.y, 1000)),
                                            setting("Photo Frame Size Width", number(c.width, 1000)),
                                            setting("Photo Frame Size Height", number(c.height, 1000))})});
        stage.start();
        const auto screen = stage.shown<FullscreenImageSceneViewController>();
        ASSERT_TRUE(screen);
        const ui::Size size = stage.window()->bounds().size;
        // Percentages of x and width are taken from the window's width, those of y and height from
        // its height.
        const ui::Rect expected = c.percent ? ui::Rect{{0.1 * size.width, 0.2 * size.height}, {0.5 * size.width, 0.25 * size.height}}
                                            : ui::Rect{{30 / scale, 60 / scale}, {300 / scale, 150 / scale}};
        const ui::Rect frame = screen->overlayImageView->frame();
        EXPECT_NEAR(frame.origin.x, expected.origin.x, 0.01);
        EXPECT_NEAR(frame.origin.y, expected.origin.y, 0.01);
        EXPECT_NEAR(frame.size.width, expected.size.width, 0.01);
        EXPECT_NEAR(frame.size.height, expected.size.height, 0.01);
        const QImage rendered = stage.render();
        EXPECT_TRUE(near(colorAt(rendered, expected.midX(), expected.midY()), green));
        // Two points past the right edge the frame's green must have ended, which shows that the
        // overlay is clipped to its rectangle.
        EXPECT_FALSE(near(colorAt(rendered, expected.maxX() + 2, expected.midY()), green));
    }
}

// Each row sets what the cue asks for (taps, fingers) against what is given (givenTaps,
// givenFingers). The step may end when the switch is on and both numbers match.
TEST_F(FullscreenImageTest, ATapEndsTheStepOnlyAsTheCueAsks) {
    struct Case {
        const char* name;
        bool tapToContinue;
        int taps, fingers;
        int givenTaps, givenFingers;
        bool ends;
    };
    const Case cases[] = {
        {"single tap", true, 1, 1, 1, 1, true},
        {"tap to continue off", false, 1, 1, 1, 1, false},
        {"double tap asked, single given", true, 2, 1, 1, 1, false},
        {"double tap", true, 2, 1, 2, 1, true},
        {"two fingers asked, one given", true, 1, 2, 1, 1, false},
        {"two fingers", true, 1, 2, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second cue stands after the picture so that an ended step can be seen: the current
        // label turns from one to after.
        ScreenStage stage({imageCue("one", {setting("Tap to continue", toggle(c.tapToContinue)),
                                            setting("Number of taps to advance", number(c.taps)),
                                            setting("Number of fingers to tap to advance", number(c.fingers))}),
                           makeCue("Instructions", "after")});
        stage.start();
        const ui::Rect bounds = stage.window()->bounds();
        stage.fingers().tap({bounds.midX(), bounds.midY()}, c.givenTaps, c.givenFingers);
        // Time for the recogniser to decide and for the change of step to finish before the label
        // is read.
        stage.pump(1);
        EXPECT_EQ(stage.current(), c.ends ? QStringLiteral("after") : QStringLiteral("one"));
    }
}

// Each switch is tried alone. Both must turn the middle of the screen green, and the left edge
// tells which view took the photo.
TEST_F(FullscreenImageTest, TheLastPhotoTakesThePlaceOfThePictureOrOfThePhotoFrame) {
    for (const char* name : {"Use Last Photo", "Overlay Last Photo"}) {
        SCOPED_TRACE(name);
        ScreenStage stage({imageCue("one", {setting(name, toggle(true)), setting("Use Percentage for Overlay Frame", toggle(true)),
                                            setting("Photo Frame Size Width", number(100, 1000)),
                                            setting("Photo Frame Size Height", number(100, 1000))})});
        // A narrow photo, five times as high as wide: fitted to 400 by 800 it is 160 wide and
        // leaves 120 points of black on either side, so x = 4 lies outside it. As an overlay
        // framed at 100 percent it fills that edge as well.
        QImage photo(20, 100, QImage::Format_ARGB32);
        photo.fill(green);
        // Set before the stage starts, because the screen takes the photo while the step is being
        // applied.
        stage.scene().player->lastPhotoImage = photo;
        stage.start();
        const ui::Size size = stage.window()->bounds().size;
        const QImage rendered = stage.render();
        EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.height / 2), green));
        // The overlay fills the screen; the picture alone leaves black beside a narrow photo.
        EXPECT_EQ(near(colorAt(rendered, 4, size.height / 2), green), QString(name) == "Overlay Last Photo");
    }
}

// The colours go red, green, red, so each change of step also changes what must be seen in the
// middle.
TEST_F(FullscreenImageTest, PicturesInARowAlternateBetweenTwoScreensThatEachShowTheirOwn) {
    ScreenStage stage({imageCue("one"),
                       pictures.cue("FullscreenImage", "two", {setting("Image file", imageFile(pictures.write("green.png", 100, 100, green)))}),
                       imageCue("three")});
    stage.start();
    const auto first = stage.shown<FullscreenImageSceneViewController>();
    const ui::Size size = stage.window()->bounds().size;
    EXPECT_TRUE(near(colorAt(stage.render(), size.width / 2, size.height / 2), red));
    stage.next();
    const auto second = stage.shown<FullscreenImageSceneViewController>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(near(colorAt(stage.render(), size.width / 2, size.height / 2), green));
    stage.next();
    // The third picture comes back to the first screen. The render after it shows that this
    // screen, already used once, draws its new step properly.
    EXPECT_EQ(stage.shown<FullscreenImageSceneViewController>(), first);
    EXPECT_TRUE(near(colorAt(stage.render(), size.width / 2, size.height / 2), red));
}

// The time is hidden by a picture's play and given back either by the next picture's play or, when
// another kind of screen follows, by endScene. The rows cover both ways, along with a second
// picture that finds the time already hidden and changes nothing.
TEST_F(FullscreenImageTest, HideTimeLeavesTheTimeOutOfTheStatusBarUntilAnotherKindOfScreenFollows) {
    struct Case {
        const char* name;
        std::optional<bool> firstHides;
        // The cue after: another picture with its own switch, or another screen when none.
        std::optional<bool> nextPictureHides;
        bool timeOnFirst, timeOnNext;
    };
    const Case cases[] = {
        {"switch on, then another screen", true, std::nullopt, false, true},
        {"switch off", false, std::nullopt, true, true},
        {"no switch", std::nullopt, std::nullopt, true, true},
        {"picture after picture, both hiding", true, true, false, false},
        {"picture after picture, the second showing", true, false, false, true},
        {"the second picture hiding", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedPreviewBar bar;
        // Without a value the setting line is left out altogether, which differs from a switch set
        // to off; the rows expect the time to show in both cases.
        const auto hideSwitch = [](std::optional<bool> on) {
            return on ? QStringList{setting("Hide Time on Status Bar", toggle(*on))} : QStringList{};
        };
        ScreenStage stage({imageCue("one", hideSwitch(c.firstHides)),
                           c.nextPictureHides ? imageCue("two", hideSwitch(c.nextPictureHides)) : makeCue("Instructions", "two")});
        stage.start();
        EXPECT_EQ(bar.showsTime(stage.render(), *stage.window()), c.timeOnFirst);
        stage.next();
        // Both kinds of following cue carry the label two, so one check proves that the step has
        // changed before the bar is judged.
        ASSERT_EQ(stage.current(), "two");
        EXPECT_EQ(bar.showsTime(stage.render(), *stage.window()), c.timeOnNext);
    }
}

// After a cut the time comes back in the very frame the next picture shows; otherwise it fades in.
TEST_F(FullscreenImageTest, TheTimeComesBackAtOnceOnlyAfterACut) {
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "fade");
        const ScopedPreviewBar bar;
        QStringList second{setting("Hide Time on Status Bar", toggle(false))};
        // The cut is put on the second cue, since a picture hands its own cue to hideTime when it
        // plays.
        if (cut) second << setting("Transition Type", choice("Cut"));
        ScreenStage stage({imageCue("one", {setting("Hide Time on Status Bar", toggle(true))}), imageCue("two", second)});
        stage.start();
        stage.scene().root->goToNextStep();
        // A mere 0.02 seconds, so the frame is taken at the very start of the change: after a cut
        // the time is already there, in a fade it does not yet count as showing.
        stage.pump(0.02);
        ASSERT_EQ(stage.current(), "two");
        EXPECT_EQ(bar.showsTime(stage.render(), *stage.window()), cut);
        // After a full second the fade is over, and both ways must end with the time in the bar.
        stage.pump(1);
        EXPECT_TRUE(bar.showsTime(stage.render(), *stage.window()));
    }
}

}  // namespace
}  // namespace velkaro
