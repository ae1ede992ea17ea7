/*
 * Plays whole cues on a ScreenStage and checks the screen by its laid-out frames, its animator's
 * state and the pixels it renders. A case starts the stage with cues whose picture lies in a
 * temporary folder, then waits in arrive until the screen is up. From there the bar is moved by
 * drag, which calls the animator directly, or by simulated finger pans, which go through the
 * gesture handling as well. The system version lives on the shared current device, so cases that
 * change it do so before they build their stage.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page26_scene_view_controller.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "testsupport/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = ScrollingWebPage26SceneViewController;

class ScrollingWebPage26Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        // Square on purpose: at full page width the picture is as tall as the page is wide, so a
        // single copy ends one page width down.
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(folder.filePath("page.png"), "PNG");
    }

    // The label names the cue, and cases compare it with the stage's current cue. With withPicture
    // false the cue carries no picture setting at all.
    std::shared_ptr<Cue> page(const QString& label, QStringList settings = {}, bool withPicture = true) const {
        if (withPicture) settings << setting("Scrolling image file", R"({"TypeID": "ImageFileSetting", "FileName": "page.png"})");
        auto cue = makeCue("ScrollingWebPage", label, settings);
        // The setting's text holds only a file name, so the full path into the temporary folder is
        // filled in here. Without it the page would not find the picture that SetUp wrote.
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        return cue;
    }
    // Returns null when the screen does not come up in time: a function with a result cannot use
    // ASSERT, so callers assert on the returned pointer before they use it. The screen is looked
    // up again after the pump, so the caller gets what is shown at the end.
    static std::shared_ptr<Screen> arrive(ScreenStage& stage) {
        EXPECT_TRUE(stage.turnUntil([&] { return stage.shown<Screen>() != nullptr; })) << "the screen never showed";
        stage.pump(1);
        return stage.shown<Screen>();
    }
    // A drag up by distance points (negative: down), as the pan hands it to the animator.
    static void drag(Screen& screen, double distance, double velocity, ScreenStage& stage) {
        // Takes the place of a pan's beginning, so the distance counts from zero. The animator
        // takes upward movement as negative: a drag of 120 becomes update(-120).
        screen.animator->startOffset = 0;
        screen.animator->update(-distance);
        screen.animator->finish(velocity);
        // Gives the bar time to settle after the lift, and the layout pass that follows makes the
        // frames match the end state before a case reads them.
        stage.pump(1);
        screen.view()->layoutIfNeeded();
    }

    // Restores the system version a case sets.
    ui::ScopedDevice device{ui::Device::current().profile()};
    testsupport::TempFolder folder;
};

TEST_F(ScrollingWebPage26Test, TheBarCollapsesAroundTheAddressAndEverySetUpExpandsIt) {
    // Only the first cue has a URL, so an address seen on the second can only have been carried
    // over.
    ScreenStage stage({page("a", {setting("URL", text("example.com"))}), page("b"), makeCue("Instructions", "after")}, Appearance::os26);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    screen->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(screen->bottomView->frame().size.height, 80);
    EXPECT_DOUBLE_EQ(screen->urlField->frame().size.height, 50);
    EXPECT_DOUBLE_EQ(screen->backButton->frame().origin.x, 20);
    EXPECT_DOUBLE_EQ(screen->backButton->frame().size.width, 50);
    EXPECT_EQ(screen->titleLabel->text(), "example.com");
    EXPECT_FALSE(screen->readerIcon->image().pixels().isNull());
    // With no velocity the distance alone has to be enough to collapse the bar.
    drag(*screen, 120, 0, stage);
    EXPECT_TRUE(screen->animator->isCollapsed);
    EXPECT_DOUBLE_EQ(screen->bottomView->frame().size.height, 50);
    EXPECT_DOUBLE_EQ(screen->urlField->frame().size.height, 32);
    EXPECT_DOUBLE_EQ(screen->backButton->layer()->opacity(), 0);
    // The a of the transform is its horizontal scale, so the address is drawn at three quarters of
    // its size.
    EXPECT_DOUBLE_EQ(screen->titleGroup->transform().a, 0.75);
    // The next cue keeps the address and starts expanded.
    stage.next();
    ASSERT_EQ(stage.current(), "b");
    // The cue becomes current before its set-up is sure to have run, so the case waits for the bar
    // to expand instead of reading it at once.
    ASSERT_TRUE(stage.turnUntil([&] { return !screen->animator->isCollapsed; }));
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->titleLabel->text(), "example.com");
    EXPECT_DOUBLE_EQ(screen->bottomView->frame().size.height, 80);
    EXPECT_DOUBLE_EQ(screen->backButton->layer()->opacity(), 1);
}

// On a system with glass the page fades under the expanded bar, beside its buttons, and shows plainly
// there once the bar has collapsed; an older system never fades it.
TEST_F(ScrollingWebPage26Test, ThePageFadesUnderTheExpandedBarOnASystemWithGlass) {
    const struct {
        int system;
        bool fadesExpanded;
    } cases[] = {{26, true}, {18, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        // Looping stacks the square picture down the page. A single copy would end one page width
        // down, above the point sampled near the bottom.
        ScreenStage stage({page("a", {setting("Loop", toggle(true))})}, Appearance::os26);
        stage.start();
        const auto screen = arrive(stage);
        ASSERT_TRUE(screen);
        const ui::Size size = screen->view()->bounds().size;
        // Left of the back button, within the bar and above the home indicator.
        const auto greenBesideTheButtons = [&] {
            // The picture is pure red, whose green is 0, so green in a pixel comes from something
            // blended over or shown in place of the page.
            const QImage frame = stage.render();
            const double scale = frame.width() / size.width;
            // Points become pixels through the frame's scale: at a scale of 3, x is 5 * 3 = 15.
            // The back button starts at 20 points, so the sample misses it.
            return qGreen(frame.pixel(int(5 * scale), int((size.height - 40) * scale)));
        };
        EXPECT_EQ(greenBesideTheButtons() > 100, c.fadesExpanded);
        // Below system 26 the bar does not collapse, so there is no second state to check.
        if (!c.fadesExpanded) continue;
        drag(*screen, 120, 0, stage);
        ASSERT_TRUE(screen->animator->isCollapsed);
        EXPECT_LT(greenBesideTheButtons(), 20);
    }
}

TEST_F(ScrollingWebPage26Test, Os27CollapsesToItsOwnSizes) {
    ScreenStage stage({page("a", {setting("URL", text("a.io"))})}, Appearance::os27);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    screen->view()->layoutIfNeeded();
    EXPECT_NEAR(screen->bottomView->frame().size.height, 81.17, 1e-9);
    EXPECT_NEAR(screen->urlField->frame().size.height, 48, 1e-9);
    drag(*screen, 150, 0, stage);
    // This look shrinks the bar from 81.17 to 46 points, where os26 goes from 80 to 50.
    EXPECT_NEAR(screen->bottomView->frame().size.height, 46, 1e-9);
    // A short address: the collapsed pill is 96 points wide.
    EXPECT_NEAR(screen->urlField->frame().size.width, 96, 1e-6);
    EXPECT_NEAR(screen->titleGroup->transform().a, 0.73, 1e-9);
}

// The pill stays a capsule at both of its heights, and a long address stops short of its icons.
TEST_F(ScrollingWebPage26Test, ThePillIsACapsuleAndALongAddressKeepsClearOfItsIcons) {
    const QString longAddress = QStringLiteral("www.a-very-long-address-for-a-page.example.com/with/a/path");
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({page("a", {setting("URL", text(longAddress))})}, look);
        stage.start();
        const auto screen = arrive(stage);
        ASSERT_TRUE(screen);
        const auto& pill = screen->urlField;
        const auto& root = screen->view();
        // A frame is relative to its own parent, and these views do not all share one, so
        // rectangles are brought into the root's coordinates before they are compared.
        const auto inRoot = [&](const std::shared_ptr<ui::View>& view) { return view->convertRect(view->bounds(), root.get()); };
        // The order matters: 0 looks at the bar as it arrived, and 150 then leaves it collapsed.
        for (const double distance : {0.0, 150.0}) {
            SCOPED_TRACE(distance);
            if (distance > 0) drag(*screen, distance, 0, stage);
            screen->view()->layoutIfNeeded();
            pill->layoutIfNeeded();
            // Half the height is what makes a capsule: in os26 a pill of 50 points needs a radius
            // of 25, and one of 32 needs 16.
            EXPECT_NEAR(pill->layer()->cornerRadius(), pill->bounds().height() / 2, 1e-9);
        }
        // The loop left the bar collapsed, so it is expanded again before the gaps beside the
        // address are measured.
        screen->resetBars();
        const ui::Rect text = inRoot(screen->titleGroup), reader = inRoot(screen->readerIcon), reload = inRoot(screen->rightIcon);
        EXPECT_GT(text.minX(), reader.maxX());
        EXPECT_LT(text.maxX(), reload.minX());
        EXPECT_NEAR(text.midX(), inRoot(pill).midX(), 1.5) << "still centred in the pill";
    }
}

// A finger pushing the page up scrolls it under the bar by about the distance moved, and the bar shrinks
// around the address; pulling it down brings the top of the page and the whole bar back.
TEST_F(ScrollingWebPage26Test, AFingerPanScrollsThePageAndTheBarFollows) {
    // A long page: red above 100 of its pixels, blue below.
    QImage tall(100, 1000, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    // The red part is as tall as the picture is wide, so at any page width the line to blue lies
    // exactly one page width down.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) tall.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(tall.save(folder.filePath("page.png"), "PNG"));
    ScreenStage stage({page("a")}, Appearance::os26);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    const auto scroll = screen->webView->scrollView();
    const ui::Rect bounds = stage.window()->bounds();
    const ui::Point fixed{bounds.midX(), bounds.midY()};
    const auto shownAt = [&](ui::Point point) {
        const QImage frame = stage.render();
        const double scale = frame.width() / bounds.width();
        return frame.pixelColor(int(point.x * scale), int(point.y * scale));
    };
    // The page's top, below the status bar's room.
    const double top = scroll->contentOffset().y;
    EXPECT_EQ(shownAt({fixed.x, bounds.width() - top - 10}), QColor(Qt::red));
    EXPECT_EQ(shownAt({fixed.x, bounds.width() - top + 10}), QColor(Qt::blue));

    // Slowly, so the page stops where the finger lifts.
    stage.fingers().pan({fixed.x, bounds.maxY() - 150}, {fixed.x, bounds.maxY() - 450}, 1.5, 30, 1, 0.2);
    stage.pump(1);
    // The finger travels 300 points, and 50 of them may be lost, as a pan needs some movement
    // before it is recognised.
    EXPECT_GT(scroll->contentOffset().y - top, 250);
    EXPECT_TRUE(screen->animator->isCollapsed);
    screen->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(screen->bottomView->frame().size.height, 50);
    // The page's line between red and blue, a page's width down it, has come up by the distance scrolled.
    const double pageLine = bounds.width() - scroll->contentOffset().y;
    // Keeps the two samples, 10 points either side of the line, well inside the window.
    ASSERT_GT(pageLine, 20);
    ASSERT_LT(pageLine, bounds.maxY() - 20);
    EXPECT_EQ(shownAt({fixed.x, pageLine - 10}), QColor(Qt::red));
    EXPECT_EQ(shownAt({fixed.x, pageLine + 10}), QColor(Qt::blue));

    // 500 points down is more than the page was pushed up, so it must come to rest exactly at its
    // top.
    stage.fingers().pan({fixed.x, 200}, {fixed.x, 700}, 1.5, 30, 1, 0.2);
    stage.pump(1);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, top);
    EXPECT_FALSE(screen->animator->isCollapsed);
    screen->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(screen->bottomView->frame().size.height, 80);
}

// The look and the system version are separate: the os26 look keeps its expanded sizes here, while
// system 18 keeps the animator from moving the bar.
TEST_F(ScrollingWebPage26Test, BelowSystem26ThePanMovesOnlyThePage) {
    ui::Device::current().setSystemVersion(QVersionNumber(18));
    ScreenStage stage({page("a")}, Appearance::os26);
    stage.start();
    const auto screen = arrive(stage);
    ASSERT_TRUE(screen);
    drag(*screen, 150, 0, stage);
    EXPECT_DOUBLE_EQ(screen->bottomView->frame().size.height, 80);
    EXPECT_DOUBLE_EQ(screen->urlField->frame().size.height, 50);
    EXPECT_DOUBLE_EQ(screen->backButton->layer()->opacity(), 1);
}

TEST_F(ScrollingWebPage26Test, OnASystemWithGlassTheSideButtonsSitOnGlassCircles) {
    const struct {
        Appearance look;
        int system;
        bool glass;
    } cases[] = {{Appearance::os26, 26, true}, {Appearance::os27, 26, true}, {Appearance::os26, 18, false}};
    // A red page reaching down under the bar.
    QImage tall(100, 1000, QImage::Format_RGB32);
    // Ten times as tall as it is wide, the picture reaches under the bar without looping.
    tall.fill(Qt::red);
    ASSERT_TRUE(tall.save(folder.filePath("page.png"), "PNG"));
    for (const auto& c : cases) {
        // Puts both values in one number: a raw value of 3 on system 26 would read 326.
        SCOPED_TRACE(appearanceRawValue(c.look) * 100 + c.system);
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        ScreenStage stage({page("a")}, c.look);
        stage.start();
        const auto screen = arrive(stage);
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const QImage frame = stage.render();
        const double scale = frame.width() / screen->view()->bounds().size.width;
        const auto at = [&](ui::Point point) { return frame.pixelColor(int(point.x * scale), int(point.y * scale)); };
        for (const auto& button : {screen->backButton, screen->moreButton}) {
            const ui::Rect box = button->convertRect(button->bounds(), screen->view().get());
            // Inside the circle, clear of the symbol, against the page just beside the button.
            const QColor inside = at({box.minX() + box.width() * 0.2, box.midY()});
            // For a button from 20 to 70 points the two samples are at 30 and 16. Without glass
            // both show the same page red; glass changes the inner one.
            const QColor page = at({box.minX() - 4, box.midY()});
            EXPECT_EQ(inside != page, c.glass) << inside.name().toStdString() << " " << page.name().toStdString();
        }
    }
}

TEST_F(ScrollingWebPage26Test, EveryArrivalShowsThePageWithoutAPictureNothingShows) {
    // The arrivals play in the scenes' first look: this screen stands in for the classic one there.
    const ScopedScreenMaker stand(scene_keys::scrollingWebPage, [](Appearance) { return ui::make<Screen>(); });
    forEachArrival([&](const QString& label) { return page(label, {setting("URL", text(label))}); },
                   [&](ScreenStage& stage, Arrival) {
                       // The label doubles as the address, so a matching title shows that the
                       // screen has taken up the current cue and not kept the previous one. The
                       // page must also have finished loading before its pixels count.
                       ASSERT_TRUE(stage.turnUntil([&] {
                           const auto shown = stage.shown<Screen>();
                           return shown && shown->titleLabel->text() == stage.current() && !shown->webView->isLoading();
                       }));
                       stage.pump(1);
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       const QImage frame = stage.render();
                       // The mask drops the alpha byte, leaving plain red to compare. A third of
                       // the way down lies within the single square copy.
                       EXPECT_EQ(frame.pixel(frame.width() / 2, frame.height() / 3) & 0xffffff, 0xff0000u);
                   });
    // The cue without a picture stands between two others, so the stage arrives from a different
    // screen and has one to go on to.
    ScreenStage stage({makeCue("Instructions", "before"), page("a", {}, false), makeCue("Instructions", "after")}, Appearance::os26);
    stage.start();
    stage.next();
    EXPECT_FALSE(stage.shown<Screen>());
    stage.next();
    EXPECT_EQ(stage.current(), "after");
}

}  // namespace
}  // namespace velkaro
