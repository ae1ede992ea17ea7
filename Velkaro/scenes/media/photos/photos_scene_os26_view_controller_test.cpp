/*
 * Drives whole scenes through a stage and checks what the photo screens show after taps, swipes
 * and step changes. Each test picks an appearance and, where the buttons and title depend on it, a
 * system version, then reads the browser's public views directly. The cases cover the choice of
 * screen, paging, the normal and zoomed looks, an album without photos, the fallback below system
 * 26, and how a step ends and what the next one inherits.
 */
#include "Velkaro/scenes/media/photos/photos_scene_os26_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/media/photos/photos_scene_view_controller.h"
#include "Velkaro/scenes/media/photos/photos_test_album.h"
#include "platform/ui/layout/layout_engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class PhotosOS26Test : public ::testing::Test {
protected:
    // The maker is static state, so it is set once for the whole suite and cleared afterwards, or
    // suites run later in the same process would inherit it.
    static void SetUpTestSuite() { StatusBarHost::setMaker([] { return std::make_shared<PlainStatusBar>(); }); }
    static void TearDownTestSuite() { StatusBarHost::setMaker({}); }
    // One registration covers both photo screens: the older screen's class registers a maker that
    // picks between them by look.
    void SetUp() override { PhotosSceneViewController::registerScreen(); }

    // Gives null when the screen on stage is not the newest host, so callers assert the result
    // before they use it.
    static std::shared_ptr<PhotosSceneOS26MainViewController> browserOf(ScreenStage& stage) {
        const auto host = stage.shown<PhotosSceneOS26ViewController>();
        return host ? host->mainViewController : nullptr;
    }
    // A button with a configuration carries its icon there, and one without carries it as its
    // normal state image. Reading both lets the same check serve either kind.
    static QString iconOf(PhotosSceneOS26MainViewController& browser, PhotosButton button) {
        const auto& shown = browser.buttons[button];
        return (shown->configuration() ? shown->configuration()->image : shown->image(ui::ControlStateNormal)).assetName();
    }

    PhotosTestAlbum album;
};

// The newest looks build the host around the browser; the older ones the older screen.
TEST_F(PhotosOS26Test, TheLookDecidesWhichPhotosScreenPlays) {
    // For every look exactly one of the two screens must be on stage: os18 gives the older one,
    // os26 and os27 the host.
    const std::pair<Appearance, bool> looks[] = {{Appearance::os18, false}, {Appearance::os26, true}, {Appearance::os27, true}};
    for (const auto& [look, newest] : looks) {
        ScreenStage stage({album.cue("one")}, look);
        stage.start();
        EXPECT_EQ(stage.shown<PhotosSceneOS26ViewController>() != nullptr, newest);
        EXPECT_EQ(stage.shown<PhotosSceneViewController>() != nullptr, !newest);
        EXPECT_EQ(shownPhoto(stage), 0);
    }
}

TEST_F(PhotosOS26Test, EveryArrivalPagesTheTablesPhotosAndTheStripFollows) {
    ui::ScopedDevice scoped(ui::Device::current().profile());
    // Set before the stage exists, because the browser builds different buttons and a different
    // title below system 26.
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    forEachArrival(
        [&](const QString& label) { return album.cue(label, {PhotosTestAlbum::startIndex(2)}); },
        [&](ScreenStage& stage, Arrival) {
            const auto browser = browserOf(stage);
            ASSERT_TRUE(browser);
            // Indexes count from zero, so start index 2 must agree in three places: the page, the
            // expanded thumbnail and the record's date text.
            EXPECT_EQ(shownPhoto(stage), 2);
            EXPECT_EQ(expandedThumbnail(*browser->thumbs), 2);
            EXPECT_EQ(browser->dateLabel->text(), "Photo 2");
            EXPECT_EQ(browser->typeIcon->image().assetName(), "button_photos_type_portrait");
            // The capsule is 60 points wider than the wider of its two lines.
            const double fitting = std::ceil(ui::systemLayoutSizeFitting(browser->labelStackView, ui::layoutFittingCompressedSize).width);
            // If the wider line measured 83.2 points, ceil would give 84 and the constraint would
            // have to read 144.
            EXPECT_EQ(browser->titleWidthConstraint->constant(), fitting + 60);
            swipe(stage, true);
            EXPECT_EQ(shownPhoto(stage), 3);
            EXPECT_EQ(expandedThumbnail(*browser->thumbs), 3);
            // A type without an icon clears it.
            EXPECT_TRUE(browser->typeIcon->image().assetName().isEmpty());
        },
        QStringLiteral("Instructions"), Appearance::os26);
}

// The looks on system 26: plain white buttons with shadows, dark plates in dark mode, and clear glass over
// black while zoomed, with each mode's icons.
TEST_F(PhotosOS26Test, TheNormalAndZoomedLooksDressTheButtonsForLightAndDarkMode) {
    ui::ScopedDevice scoped(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    for (const bool darkMode : {false, true}) {
        SCOPED_TRACE(darkMode ? "dark mode" : "light mode");
        ScreenStage stage({album.cue("one")}, Appearance::os26);
        // The mode is chosen before the start, so the very first dressing of the buttons is
        // already the one under test.
        stage.scene().player->setDarkMode(darkMode);
        stage.start();
        const auto browser = browserOf(stage);
        ASSERT_TRUE(browser);
        const auto& back = browser->buttons[PhotosButton::back];
        stage.render();
        EXPECT_EQ(iconOf(*browser, PhotosButton::back), darkMode ? "button_photos_back_dark_os26" : "button_photos_back");
        // In dark mode the plate supplies the button's fill, which is why the button itself is
        // then expected to be clear and without a shadow.
        EXPECT_EQ(browser->buttonPlates[PhotosButton::back]->isHidden(), !darkMode);
        EXPECT_EQ(browser->spatialIcon->image().assetName(), darkMode ? "button_photos_spatial_dark_os26" : "button_photos_spatial");
        EXPECT_EQ(*back->backgroundColor(), darkMode ? ui::Color::clear() : ui::Color::whiteColor());
        EXPECT_TRUE(browser->buttonGlass[PhotosButton::back]->isHidden());
        EXPECT_EQ(back->layer()->shadowOpacity(), darkMode ? 0 : 0.1);
        doubleTapMiddle(stage);
        // Gives the zoom and the fades time to finish, so the alpha checks below read end values
        // and not values midway.
        stage.pump(1);
        EXPECT_TRUE(browser->isDark);
        // Zooming hides the usual controls and brings up the crop button in their place.
        EXPECT_EQ(back->alpha(), 0);
        EXPECT_EQ(browser->cropButton->alpha(), 1);
        // Only light mode swaps icons here. The dark mode name is the same before and after the
        // zoom, so the glass and plate checks below are what prove the change in that mode.
        EXPECT_EQ(iconOf(*browser, PhotosButton::back), darkMode ? "button_photos_back_dark_os26" : "button_photos_back_dark");
        EXPECT_FALSE(browser->buttonGlass[PhotosButton::back]->isHidden());
        EXPECT_TRUE(browser->buttonPlates[PhotosButton::back]->isHidden());
        // The blur band backs the controls only when zoomed from light mode; in dark mode it stays
        // hidden.
        EXPECT_EQ(browser->topBlurView->isHidden(), darkMode);
        // A tap while zoomed shows the controls over black, without the strip.
        tapMiddle(stage);
        stage.pump(1);
        EXPECT_EQ(back->alpha(), 1);
        EXPECT_EQ(browser->thumbs->view()->alpha(), 0);
        // Samples a point 5 points in from the left edge at mid-height, away from the buttons and
        // title, and allows a lightness within 8 of pure black.
        EXPECT_NEAR(colorAt(stage.render(), 5, stage.window()->bounds().midY()).lightness(), 0, 8);
        doubleTapMiddle(stage);
        stage.pump(1);
        // Zooming out must undo the whole change, strip and icon included, and bring back the
        // backdrop of the mode: black in dark mode, white in light.
        EXPECT_FALSE(browser->isDark);
        EXPECT_EQ(browser->thumbs->view()->alpha(), 1);
        EXPECT_EQ(iconOf(*browser, PhotosButton::back), darkMode ? "button_photos_back_dark_os26" : "button_photos_back");
        EXPECT_NEAR(colorAt(stage.render(), 5, stage.window()->bounds().midY()).lightness(), darkMode ? 0 : 255, 8);
    }
}

// A scene that gives the screen no photos keeps the screen's own date, and the capsule is wide enough
// for it, though no photo ever measured the title again.
TEST_F(PhotosOS26Test, WithoutPhotosTheCapsuleHoldsTheWholeDate) {
    ui::ScopedDevice scoped(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    ScreenStage stage({album.cue("none", {}, QStringLiteral("blank.txt"))}, Appearance::os26);
    stage.start();
    const auto browser = browserOf(stage);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(browser->titleContainer);
    const double text = browser->dateLabel->intrinsicContentSize().width;
    // Rules out an empty label, for which the two width checks below would pass without proving
    // anything.
    EXPECT_GT(text, 0);
    EXPECT_GE(browser->titleContainer->bounds().width(), text);
    EXPECT_GE(browser->dateLabel->bounds().width(), text);
}

TEST_F(PhotosOS26Test, BelowSystem26TheButtonsArePlainIconsAndTheTitleABareStack) {
    ui::ScopedDevice scoped(ui::Device::current().profile());
    // The appearance stays os26 while the system drops to 25, so the newest screen still plays but
    // has to build its simpler controls.
    ui::Device::current().setSystemVersion(QVersionNumber(25));
    ScreenStage stage({album.cue("one")}, Appearance::os26);
    stage.start();
    const auto browser = browserOf(stage);
    ASSERT_TRUE(browser);
    const auto& back = browser->buttons[PhotosButton::back];
    EXPECT_FALSE(back->configuration());
    EXPECT_EQ(back->image(ui::ControlStateNormal).assetName(), "button_photos_back");
    EXPECT_FALSE(browser->titleContainer);
    EXPECT_FALSE(browser->titleWidthConstraint);
    // The title view is the stack of labels itself here, with no container around it and no width
    // to maintain.
    EXPECT_EQ(browser->titleView, browser->labelStackView);
    EXPECT_TRUE(browser->buttonGlass.empty());
    EXPECT_TRUE(browser->buttonPlates[PhotosButton::back]->isHidden());
    EXPECT_EQ(shownPhoto(stage), 0);
    doubleTapMiddle(stage);
    stage.pump(1);
    EXPECT_EQ(back->image(ui::ControlStateNormal).assetName(), "button_photos_back_dark");
    // Without a title capsule the two lines stay while the controls hide.
    EXPECT_EQ(back->alpha(), 0);
    EXPECT_EQ(browser->dateLabel->alpha(), 1);
}

TEST_F(PhotosOS26Test, TheChosenTapEndsTheStepThroughTheHostAndUnsetSwitchesKeepTheirValues) {
    // The row has a picture and a type, but both texts between them hold only spaces. That differs
    // from an album without photos, where the screen's own date stays.
    album.writeTable(QStringLiteral("blank.txt"), {QStringLiteral("0.png\t  \t \tRAW")});
    ScreenStage stage({album.cue("one", {setting("Loop", toggle(true)), setting("Tap Type to Continue", choice("Two Finger Tap"))}),
                       album.cue("two"), album.cue("three", {}, QStringLiteral("blank.txt")), makeCue("Instructions", "after")},
                      Appearance::os26);
    stage.start();
    const auto browser = browserOf(stage);
    ASSERT_TRUE(browser);
    tapMiddle(stage);
    stage.pump(1);
    // A tap with one finger must not end a step that asks for two.
    EXPECT_EQ(stage.current(), "one");
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().tap({bounds.midX(), bounds.midY()}, 1, 2);
    stage.pump(1);
    ASSERT_EQ(stage.current(), "two");
    // "Loop" of the first step still holds; no tap ends this one.
    swipe(stage, false);
    // A forward swipe raises the index, so this one goes back from photo 0. Arriving at 4, the
    // last photo, takes the wrap that looping allows.
    EXPECT_EQ(shownPhoto(stage), 4);
    // The gesture that ended the first step has no such effect now: the tap choice, unlike the
    // switch, does not carry over to a step that leaves it out.
    stage.fingers().tap({bounds.midX(), bounds.midY()}, 1, 2);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "two");
    stage.next();
    ASSERT_EQ(stage.current(), "three");
    // Texts of only spaces hide the whole title.
    EXPECT_TRUE(browser->titleView->isHidden());
    stage.next();
    EXPECT_EQ(stage.current(), "after");
    // Asks the new screen's host for the bar, to see that the photo screen handed it over fully
    // opaque.
    const auto bar = stage.shown<ScenePlayerViewController>()->host()->statusBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->view()->alpha(), 1);
}

}  // namespace
}  // namespace velkaro
