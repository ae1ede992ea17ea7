/*
 * Plays cues on a test stage and checks the browser screen through rendered pixels, constraint
 * constants and simulated fingers. Each test gets a temporary folder with a two-colour picture,
 * builds its cues with page(), and waits with arrive() until the screen is up. Tests that start
 * further loads count them with Loads, because the picture comes from another thread. The
 * positions of the two colours tell where on the page a sample landed.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/cover_picture_check.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/web/scrolling_web_page26_scene_view_controller.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "testsupport/temp_folder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = ScrollingWebPageSceneViewController;

// No alpha bits, because pixel() masks them off before comparing.
const QRgb blue = 0x0000ff, red = 0xff0000, white = 0xffffff, black = 0x000000;

class ScrollingWebPageTest : public ::testing::Test {
protected:
    // The stage finds the screen through the registry, so it has to be registered before any test
    // plays a cue.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        // Square: blue above, red below.
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(red);
        // The painter is a temporary and is gone at the end of this statement, so painting has
        // finished before the picture is saved.
        QPainter(&image).fillRect(0, 0, 100, 50, QColor(blue));
        image.save(folder.filePath("page.png"), "PNG");
    }

    // The settings text gives only a file name. The loop fills in the path, without which the
    // picture couldn't be found in the test's folder.
    std::shared_ptr<Cue> page(const QString& label, QStringList settings = {}, bool withPicture = true) const {
        if (withPicture) settings << setting("Scrolling image file", R"({"TypeID": "ImageFileSetting", "FileName": "page.png"})");
        auto cue = makeCue("ScrollingWebPage", label, settings);
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        return cue;
    }

    // The rendered colour at a point of the screen's view.
    static QRgb pixel(ScreenStage& stage, Screen& screen, ui::Point at) {
        // The frame may have more pixels than the view has points, so the point is scaled up
        // first. On a frame three times as wide, point 100 reads pixel 300.
        const QImage frame = stage.render();
        const double scale = frame.width() / screen.view()->bounds().size.width;
        return frame.pixel(int(at.x * scale), int(at.y * scale)) & 0xffffff;
    }
    // The picture is handed over from another thread: the stage waits for the screen's loads to end.
    struct Loads {
        int ended = 0;
        foundation::Lifetime lifetime;
        void watch(web::WebView& view) {
            view.observe(web::loadingKeyPath, lifetime.token(), [this, &view](const QString&) {
                // The key changes when loading starts as well as when it stops; only the stop
                // counts.
                if (!view.isLoading()) ++ended;
            });
        }
        void waitFor(ScreenStage& stage, int count) {
            // The count is a total since watching began, not a number of further loads.
            EXPECT_TRUE(stage.turnUntil([&] { return ended >= count; })) << ended << " of " << count << " loads ended";
        }
    };
    static std::shared_ptr<Screen> arrive(ScreenStage& stage) {
        // A missing screen is reported here but still returned as null, so callers assert on the
        // result before using it.
        EXPECT_TRUE(stage.turnUntil([&] { return stage.shown<Screen>() != nullptr; })) << "the screen never showed";
        // A second more, for the arrival and the page to come to rest.
        stage.pump(1);
        return stage.shown<Screen>();
    }

    // Points down the page from its top edge, as it first shows: where the page rests at its top, which
    // takes in the safe area when the page loaded after the screen came into the window.
    static double pageTop(Screen& screen) { return -screen.webView->scrollView()->contentOffset().y; }

    // Made anew for each test, so a test may overwrite page.png without touching the others.
    testsupport::TempFolder folder;
};

TEST_F(ScrollingWebPageTest, EveryArrivalShowsThePictureOnceUnderTheAddress) {
    // Declared outside the callbacks, so the count carries over from one arrival to the next.
    Loads loads;
    forEachArrival(
        [&](const QString& label) { return page(label, {setting("URL", text("example.com/" + label))}); },
        [&](ScreenStage& stage, Arrival arrival) {
            // Watching starts after the first load is over, so that one isn't counted. The second
            // arrival then waits for a total of 1 and the later one for 2.
            if (arrival == Arrival::first) {
                const auto first = arrive(stage);
                ASSERT_TRUE(first);
                loads.watch(*first->webView);
            } else {
                loads.waitFor(stage, arrival == Arrival::sameScreenAgain ? 1 : 2);
                stage.pump(1);
            }
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->topTitleLabel->text(), "example.com/" + stage.current());
            EXPECT_EQ(screen->topTitleLabel->alpha(), 1);
            EXPECT_EQ(screen->topToolBarTopLayout->constant(), 0);
            EXPECT_TRUE(screen->bars.isExpanded());
            EXPECT_FALSE(screen->encryptIcon->image().pixels().isNull());
            const double width = screen->view()->bounds().size.width, top = pageTop(*screen);
            // The square picture is as tall as the page is wide: blue from 0 to 0.5 of the width,
            // red from there to 1. The samples at 0.4, 0.8 and 1.2 fall in the blue, in the red
            // and past the picture.
            EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 0.4}), blue);
            EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 0.8}), red);
            // Below the one picture, the page's light background.
            EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 1.2}), white);
        });
}

// Looping lays the second copy from 1.0 to 2.0 widths. The samples at 0.97 and 1.03 stand close on
// either side of the seam, and 1.6 is in the second copy's red half.
TEST_F(ScrollingWebPageTest, ALoopedPageRepeatsThePictureEdgeToEdge) {
    ScreenStage stage({page("a", {setting("Loop", toggle(true))}), makeCue("Instructions", "after")}, Appearance::os18);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    const double width = screen->view()->bounds().size.width, top = pageTop(*screen);
    // The seam: the first copy's red foot, then the second copy's blue head.
    EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 0.4}), blue);
    EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 0.97}), red);
    EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 1.03}), blue);
    EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 1.6}), red);
}

TEST_F(ScrollingWebPageTest, ADarkPageIsBlackBelowItsPicture) {
    ScreenStage stage({makeCue("Instructions", "before"), page("a"), makeCue("Instructions", "after")}, Appearance::os18);
    // Set before the stage starts, so the page is built with the dark background from the
    // beginning.
    stage.scene().player->setDarkMode(true);
    stage.start();
    stage.next();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    ASSERT_EQ(stage.current(), "a");
    const double width = screen->view()->bounds().size.width, top = pageTop(*screen);
    // The red sample shows that the picture itself is left alone; only the page around it turns
    // black.
    EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 0.8}), red);
    EXPECT_EQ(pixel(stage, *screen, {width / 2, top + width * 1.2}), black);
}

TEST_F(ScrollingWebPageTest, WithoutAPictureNothingShowsAndTheNextCommandStillMovesOn) {
    ScreenStage stage({makeCue("Instructions", "before"), page("a", {setting("URL", text("x"))}, false), makeCue("Instructions", "after")});
    stage.start();
    stage.next();
    ASSERT_EQ(stage.current(), "a");
    // The cue has become the current one, yet no screen is shown, because there is no picture
    // whose load could finish its set-up.
    EXPECT_FALSE(stage.shown<Screen>());
    stage.next();
    EXPECT_EQ(stage.current(), "after");
}

// Two set-ups are started with no turn of the event loop between them, so the second takes the
// place of the first while that still waits.
TEST_F(ScrollingWebPageTest, EachLoadFinishesItsSetUpOnceAndOnlyTheNewestOfTwo) {
    ScreenStage stage({page("a")});
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    Loads loads;
    loads.watch(*screen->webView);
    const auto cue = stage.scene().player->currentCue;
    int first = 0, second = 0;
    screen->setupSceneWithCompletion(cue->settingsByName(), cue, [&] { ++first; });
    screen->setupSceneWithCompletion(cue->settingsByName(), cue, [&] { ++second; });
    // One load is enough to wait for. The extra second gives a wrongly kept first completion the
    // time to show up.
    loads.waitFor(stage, 1);
    stage.pump(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A set-up after the first two are done finishes normally, and the earlier completion isn't
    // run a second time.
    screen->setupSceneWithCompletion(cue->settingsByName(), cue, [&] { ++first; });
    loads.waitFor(stage, 2);
    stage.pump(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ScrollingWebPageTest, BarsFollowTheirProgress) {
    ScreenStage stage({page("a", {setting("URL", text("example.com"))})}, Appearance::os18);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    // Read from the screen, since it depends on the device. With -16, for example, the middle row
    // expects -16 + 0.5 × 12 = -10.
    const double min = screen->titleLabelBottomMinConstant;
    const struct {
        double p, side, searchBottom, alpha, lock, font, titleLeft, titleRight, titleBottom;
    } cases[] = {{1, 10, 0, 1, 14, 17, 68, -50, min},
                 {0.5, 20, 5, 0.25, 9.5, 12.5, 65.25, -56.25, min + 0.5 * (-4 - min)},
                 {0, 30, 10, 0, 8, 11, 81, -75, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        screen->applyBarProgress(c.p);
        EXPECT_DOUBLE_EQ(screen->searchBarLeftLayout->constant(), c.side);
        EXPECT_DOUBLE_EQ(screen->searchBarRightLayout->constant(), -c.side);
        EXPECT_DOUBLE_EQ(screen->searchBarBottomLayout->constant(), c.searchBottom);
        EXPECT_DOUBLE_EQ(screen->topSearchBar->searchTextField()->alpha(), c.alpha);
        EXPECT_DOUBLE_EQ(screen->lockIconWidthConstraint->constant(), c.lock);
        EXPECT_DOUBLE_EQ(screen->topTitleLabel->font().pointSize(), c.font);
        EXPECT_DOUBLE_EQ(screen->titleLabelLeftLayout->constant(), c.titleLeft);
        EXPECT_DOUBLE_EQ(screen->titleLabelRightLayout->constant(), c.titleRight);
        EXPECT_DOUBLE_EQ(screen->titleLabelBottomLayout->constant(), c.titleBottom);
    }
}

// A finger pushes the page up: the top bar stops 24 points up, the address shrinks and the toolbar
// leaves; a tap on the address then brings the bars back, as does a pull down.
TEST_F(ScrollingWebPageTest, PushedUpTheBarsCollapseAndComeBack) {
    ScreenStage stage({page("a", {setting("URL", text("example.com"))})}, Appearance::os18);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    const ui::Point middle = screen->webView->convertPoint({100, 400}, stage.window().get());
    // A negative travel pushes the page up. The half second afterwards outlasts the 0.2 second
    // settling animation, so the constants read below are final.
    const auto push = [&](double travel) {
        stage.fingers().pan(middle, {middle.x, middle.y + travel}, 0.3);
        stage.pump(0.5);
    };
    push(-60);
    // 60 points of travel are well over the collapse distance, and the bar still stops at 24.
    EXPECT_EQ(screen->topToolBarTopLayout->constant(), -24);
    EXPECT_DOUBLE_EQ(screen->bottomBarBottomLayout->constant(), 2 * screen->bottomBarHeight);
    EXPECT_DOUBLE_EQ(screen->topTitleLabel->font().pointSize(), 11);
    // Worked out after the push, because the collapsed bar has carried the label away from its
    // first place.
    const ui::Point address = screen->topTitleLabel->convertPoint(
        {screen->topTitleLabel->bounds().size.width / 2, screen->topTitleLabel->bounds().size.height / 2}, stage.window().get());
    stage.tap(address);
    stage.pump(0.5);
    EXPECT_EQ(screen->topToolBarTopLayout->constant(), 0);
    EXPECT_DOUBLE_EQ(screen->bottomBarBottomLayout->constant(), 0);
    EXPECT_DOUBLE_EQ(screen->topTitleLabel->font().pointSize(), 17);
    // Collapses once more, so that the pull down has something to bring back.
    push(-60);
    push(60);
    EXPECT_EQ(screen->topToolBarTopLayout->constant(), 0);
}

TEST_F(ScrollingWebPageTest, TheTopBarHangsFromTheScreensTopOnNotchedPhonesAndBelowTheStatusBarOnOthers) {
    struct Case {
        const char* model;
        double barTop, barBottom, pageInset, fieldBottom;
    };
    // On the first two the bar starts at 0. On the last it starts under a 20 point status bar and
    // ends at 20 + 64 = 84. In each row the field ends 4 points above the bar's bottom.
    const Case cases[] = {{"iPhone16,1", 0, 120, 64, 116}, {"iPhone14,2", 0, 96, 44, 92}, {"iPhone12,8", 20, 84, 64, 80}};
    for (const Appearance look : {Appearance::os9, Appearance::os18}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 look %2").arg(c.model).arg(appearanceRawValue(look)).toStdString());
            // Has to stand before the stage is made, since the screen takes its metrics from the
            // device in force.
            const ui::ScopedDevice device(*ui::Device::preset(c.model));
            ScreenStage stage({page("a", {setting("URL", text("example.com"))})}, look);
            stage.start();
            const auto screen = arrive(stage);
            ASSERT_TRUE(screen);
            const auto& root = screen->view();
            const ui::Rect bar = screen->topToolBar->convertRect(screen->topToolBar->bounds(), root.get());
            EXPECT_DOUBLE_EQ(bar.minY(), c.barTop);
            EXPECT_DOUBLE_EQ(bar.maxY(), c.barBottom);
            EXPECT_DOUBLE_EQ(screen->webView->scrollView()->contentInset().top, c.pageInset);
            const auto field = screen->topSearchBar->searchTextField();
            const ui::Rect address = field->convertRect(field->bounds(), root.get());
            // The address field keeps clear of the status bar and inside the bar.
            EXPECT_GE(address.minY(), root->safeAreaInsets().top);
            EXPECT_DOUBLE_EQ(address.maxY(), c.fieldBottom);
        }
    }
}

// A long address is cut short in the field: neither its lock nor its text reaches the field's icons.
TEST_F(ScrollingWebPageTest, ALongAddressAndItsLockKeepClearOfTheFieldsIcons) {
    // Long enough for the dummy label to hit the visible label's edges, the case in which the lock
    // stops following the text.
    const QString longAddress = QStringLiteral("www.a-very-long-address-for-a-page.example.com/with/a/path");
    ScreenStage stage({page("a", {setting("URL", text(longAddress)), setting("Left Icon Type", choice("Reader")),
                                  setting("Encrypt Icon", toggle(true))})},
                      Appearance::os18);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    const auto& root = screen->view();
    // Frames are compared below, so pending layout must be carried out first; the same goes for
    // the field's side views.
    root->layoutIfNeeded();
    const auto inRoot = [&](const std::shared_ptr<ui::View>& view) { return view->convertRect(view->bounds(), root.get()); };
    const auto field = screen->topSearchBar->searchTextField();
    field->layoutIfNeeded();
    ASSERT_TRUE(field->leftView() && field->rightView());
    const ui::Rect lock = inRoot(screen->encryptIcon), text = inRoot(screen->topTitleLabel);
    // The reader icon carries 8 points of padding and is at most 20 wide, so its picture ends by
    // 28 points from the left view's edge.
    EXPECT_GT(lock.minX(), inRoot(field->leftView()).minX() + 8 + 20) << "past the reader icon";
    EXPECT_LT(text.maxX(), inRoot(field->rightView()).minX());
    // The expanded label has the constants 68 and -50, which put its centre (68 - 50) / 2 = 9
    // points right of the middle.
    EXPECT_NEAR(text.midX(), root->bounds().midX() + 9, 0.5) << "centred as a short address is";
}

// The page may turn while it loads, and keeps the cue's own rotation once it shows; the toolbar's paint
// reaches the screen's bottom edge, with no strip of page under it on a phone without a home button.
TEST_F(ScrollingWebPageTest, TheRotationIsFreeWhileLoadingAndTheToolbarReachesTheBottom) {
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(model);
        const ui::ScopedDevice device(*ui::Device::preset(model));
        // A black page, so that the band shows as the bar's light paint over it.
        QImage dark(100, 100, QImage::Format_RGB32);
        dark.fill(Qt::black);
        // Replaces the two-colour picture of SetUp under the same name, so page() needs no change.
        dark.save(folder.filePath("page.png"), "PNG");
        ScreenStage stage({page("a", {setting("Loop", toggle(true)), setting("AutoRotation", toggle(false))})}, Appearance::os18);
        stage.start();
        const auto& root = stage.scene().root;
        const auto screen = arrive(stage);
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->enableRotation);
        // Both are waited for, since the rotation comes back only through the callback of the
        // finished load.
        ASSERT_TRUE(stage.turnUntil([&] { return !screen->webView->isLoading() && !root->enableRotation; }));
        EXPECT_FALSE(root->enableRotation) << "the cue's own setting is back once the page has loaded";
        // Sets the same cue up again on the screen that is already there. The next line looks at
        // once, before the event loop has had a turn to finish the load.
        screen->setupSceneWithCompletion(screen->cue->settingsByName(), screen->cue, {});
        EXPECT_TRUE(root->enableRotation) << "free while the page loads";
        const auto& view = screen->view();
        view->layoutIfNeeded();
        const ui::Rect bar = screen->bottomToolBar->convertRect(screen->bottomToolBar->bounds(), view.get());
        const ui::Rect band = screen->bottomToolBarBand->convertRect(screen->bottomToolBarBand->bounds(), view.get());
        // The band begins exactly where the toolbar ends and reaches the view's edge. Where the
        // safe area has no bottom strip, its height is 0 and both lines still hold.
        EXPECT_DOUBLE_EQ(band.minY(), bar.maxY());
        EXPECT_DOUBLE_EQ(band.maxY(), view->bounds().maxY());
        const QImage frame = stage.render();
        const double scale = frame.width() / view->bounds().size.width;
        // Sampled 2 points above the screen's bottom edge, in the band on a phone that has the
        // strip.
        const QColor under = frame.pixelColor(int(view->bounds().midX() * scale), int((view->bounds().maxY() - 2) * scale));
        EXPECT_GT(under.lightness(), 128) << "the bar's light paint, not the black page";
    }
}

// Each look draws its own reader icon: os16 and os17, os18, and the newest browser's.
// The root's cover picture stands over the page until the loading delay has passed since the page
// loaded, in both browsers; without the setting the delay is three tenths of a second.
TEST_F(ScrollingWebPageTest, TheCoverPictureGoesTheLoadingDelayAfterThePageHasLoaded) {
    // The os26 and os27 cases are played by another screen class, which the suite's set-up doesn't
    // register.
    ScrollingWebPage26SceneViewController::registerScreen();
    const struct {
        Appearance look;
        std::optional<double> delay;
    } cases[] = {{Appearance::os18, 5}, {Appearance::os26, 5}, {Appearance::os18, std::nullopt}, {Appearance::os27, std::nullopt}};
    for (const auto& c : cases) {
        // Folds the look and the whole seconds of the delay into one number, to tell the cases
        // apart in a failure.
        SCOPED_TRACE(appearanceRawValue(c.look) * 100 + int(c.delay.value_or(0)));
        QStringList settings;
        if (c.delay) settings << setting("Loading Delay", decimal(*c.delay));
        ScreenStage stage({page("a", settings)}, c.look);
        layCoverPicture(stage);
        stage.start();
        // Asks for the shared base class, because the cases don't all use the same screen.
        EXPECT_TRUE(stage.turnUntil([&] { return stage.shown<ScenePlayerViewController>() != nullptr; }));
        stage.pump(1);
        if (c.delay) {
            // At most two seconds have passed since the page loaded.
            EXPECT_TRUE(showsCoverPicture(stage));
            // The page had loaded before the check above, so waiting the full delay from here is
            // sure to pass its end. Without the setting, the one second already pumped outlasts
            // the default 0.3.
            stage.pump(*c.delay);
        }
        EXPECT_FALSE(showsCoverPicture(stage));
    }
}

TEST_F(ScrollingWebPageTest, EachLookHasItsOwnReaderIcon) {
    const QStringList names{"icon_web_reader_os16", "icon_web_reader_os18", "icon_web_reader_os27"};
    QList<QImage> pictures;
    for (const auto& name : names) {
        pictures << ui::AssetCatalog::shared().image(name).pixels();
        ASSERT_FALSE(pictures.back().isNull()) << name.toStdString();
    }
    // Compares the pictures themselves, so one drawing stored under two names would fail.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST_F(ScrollingWebPageTest, TheScrollBarRunsBelowTheAddressBar) {
    ScreenStage stage({page("a", {setting("Loop", toggle(true))})}, Appearance::os18);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    const auto scroll = screen->webView->scrollView();
    // A small drag makes the scroll view lay out its indicator while the page stays almost at its
    // top.
    scroll->beginDragging();
    scroll->dragTo({0, -1});
    screen->view()->layoutIfNeeded();
    const auto bar = scroll->scrollIndicatorLayer(true);
    ASSERT_TRUE(bar);
    // At the page's top the bar starts just under the address bar, in the scroll view's own place.
    const double barTop = bar->frame().origin.y - scroll->contentOffset().y, pageStart = scroll->adjustedContentInset().top;
    EXPECT_GE(barTop, pageStart);
    EXPECT_LT(barTop, pageStart + 8);
    scroll->endDragging({0, 0});
}

// Goes from a cue with a double tap to one with none on the same screen object, so the old
// recognizer has to be gone as well.
TEST_F(ScrollingWebPageTest, TheConfiguredTapEndsTheStepAndNoneLeavesNoTap) {
    ScreenStage stage({page("a", {setting("Tap Type to Continue", choice("Double Tap"))}),
                       page("b", {setting("Tap Type to Continue", choice("None"))}), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->tapGesture);
    EXPECT_EQ(screen->tapGesture->numberOfTapsRequired(), 2);
    const ui::Point middle = screen->webView->convertPoint({100, 300}, stage.window().get());
    // One tap and then a full second, so it can't be taken as the first half of the double tap
    // that follows.
    stage.tap(middle);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "a");
    stage.tap(middle);
    stage.tap(middle);
    stage.pump(1);
    ASSERT_EQ(stage.current(), "b");
    // The pointer is still the screen of the first cue; the second step has replaced its
    // recognizer with nothing.
    EXPECT_FALSE(screen->tapGesture);
    // The same double tap that ended the first cue now leaves the second one standing.
    stage.tap(middle);
    stage.tap(middle);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "b");
}

}  // namespace
}  // namespace velkaro
