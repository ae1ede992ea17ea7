/*
 * Runs the editable list on a simulated stage and judges it by pixels, row counts and the step
 * that is current afterwards. The fixture registers the screen and writes the pictures, listCue
 * builds a step that shows them, and screenOf fetches the running screen once it is laid out.
 * Tests that expect the step to end add a second step named "after", so a finished list shows up
 * as a change of stage.current(). The stage has to be started before a screen is asked for, and
 * time passes for it through pump.
 */
#include "Velkaro/scenes/media/lists/editable_list_scene_view_controller.h"

#include "Velkaro/scenes/media/lists/editable_list_cell.h"
#include "Velkaro/scenes/media/series/series_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Three clearly different colours, so one sampled pixel tells which picture a row shows.
const QColor red(230, 20, 20), green(20, 200, 40), blue(30, 40, 220);

class EditableListTest : public ::testing::Test {
protected:
    // The list pictures are twice as wide as high, so a row filling the screen's width is half
    // that width high, and the tests sample by this. "empty" holds no picture, and behind.png lies
    // outside both folders so that it does not become a row.
    void SetUp() override {
        EditableListSceneViewController::registerScreen();
        QDir(pictures.folder()).mkdir("list");
        pictures.write("list/a.png", 200, 100, red);
        pictures.write("list/b.png", 200, 100, green);
        pictures.write("list/c.png", 200, 100, blue);
        QDir(pictures.folder()).mkdir("empty");
        pictures.write("behind.png", 20, 20, Qt::darkMagenta);
    }

    // The same three names are given whichever folder is used; in "empty" none of them exists,
    // which is how a test gets a list without rows. The settings come by value, so prepending
    // leaves the caller's list as it was.
    std::shared_ptr<Cue> listCue(const QString& label, QStringList settings = {}, const QString& folder = "list") {
        settings.prepend(setting("Contents", orderedFolder(folder, {"a.png", "b.png", "c.png"})));
        return pictures.cue("EditableList", label, settings);
    }
    // Lays the window out before handing the screen over, so row counts and cells can be read
    // without rendering first. A null result is passed on for the test to assert on.
    static std::shared_ptr<EditableListSceneViewController> screenOf(ScreenStage& stage) {
        const auto screen = stage.shown<EditableListSceneViewController>();
        if (screen) stage.window()->layoutIfNeeded();
        return screen;
    }

    MediaTestPictures pictures;
};

// Each case runs once for every arrival that forEachArrival provides, with a fresh cue built for
// the label it passes in.
TEST_F(EditableListTest, PicturesAreRowsOnWhiteAndALoopRepeatsThemAMillionRowsLong) {
    struct Case {
        bool loop;
        const char* folder;
        int rows;
    };
    // The third case sets looping on an empty folder: it must give 0 rows, not a million rows with
    // nothing to show.
    for (const Case& test : {Case{false, "list", 3}, Case{true, "list", 1'000'000}, Case{true, "empty", 0}}) {
        SCOPED_TRACE(test.rows);
        forEachArrival([&](const QString& label) { return listCue(label, {setting("Loop", toggle(test.loop))}, test.folder); },
                       [&](ScreenStage& stage, Arrival) {
                           const auto screen = screenOf(stage);
                           // A failed ASSERT returns from this callback alone, so the remaining
                           // arrivals and cases still run.
                           ASSERT_TRUE(screen);
                           EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), test.rows);
                           const ui::Size size = stage.window()->bounds().size;
                           const QImage rendered = stage.render();
                           if (test.rows == 0) {
                               EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.height / 2), Qt::white));
                               return;
                           }
                           // With a width of 400, row 0 spans y 0 to 200 and row 1 spans 200 to
                           // 400, so the samples at 100 and 300 fall in the middle of the red and
                           // the green picture.
                           EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.width / 4), red));
                           EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.width * 3 / 4), green));
                           // Half a device pixel above the row boundary, the centre of the row's
                           // last pixel line: at width 400 and scale 2 that is 199.75. A separator
                           // would be drawn there and change the colour.
                           const double lastPixelRow = size.width / 2 - 0.5 / ui::Device::current().scale();
                           EXPECT_TRUE(near(colorAt(rendered, size.width / 2, lastPixelRow), red)) << "no line between the rows";
                           // Three rows end at 1.5 times the width, so 10 points further down is
                           // the fourth row: picture 3 % 3 = 0, red again, when looping, and bare
                           // background otherwise.
                           EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.width * 3 / 2 + 10), test.loop ? red : Qt::white));
                       });
    }
}

TEST_F(EditableListTest, ASwipedRowShowsARedAndAYellowButtonTitledInWhiteThatOnlyCloseIt) {
    ScreenStage stage({listCue("one")});
    stage.start();
    const auto screen = screenOf(stage);
    const auto row = std::dynamic_pointer_cast<EditableListCell>(screen->tableView->cellForRow(ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(row);
    swipeRowOpen(stage, *row);
    ASSERT_TRUE(row->isOpen());
    const auto& buttons = row->actionsView()->buttons();
    ASSERT_EQ(buttons.size(), 2u);
    const QImage rendered = stage.render();
    // The order matters: the button at index 0 must be the red one and the one at index 1 the
    // yellow one.
    const QColor expected[] = {QColor(255, 0, 0), QColor(255, 255, 0)};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        EXPECT_EQ(buttons[index]->titleLabel()->text(), QStringLiteral("normal"));
        EXPECT_EQ(buttons[index]->titleLabel()->textColor(), ui::Color::whiteColor());
        // The button's bounds are converted to window coordinates because the picture is sampled
        // in those. Three points in from the corner keeps clear of the title, whose white would
        // spoil the comparison.
        const ui::Rect frame = buttons[index]->convertRect(buttons[index]->bounds(), stage.window().get());
        EXPECT_TRUE(near(colorAt(rendered, frame.minX() + 3, frame.minY() + 3), expected[index]));
    }
    // Both buttons bear this title, so it does not tell which of them is tapped; the expectations
    // hold for either. Three rows left means nothing was deleted, and "one" still being current
    // means the tap did not end the step.
    EXPECT_TRUE(tapSwipeButton(stage, *row, "normal"));
    EXPECT_FALSE(row->isOpen());
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 3);
    EXPECT_EQ(stage.current(), QStringLiteral("one"));
}

// The refresh waits on the clock, never in a sleep, and a delay below nothing waits nothing.
TEST_F(EditableListTest, ARefreshEndsTheStepAfterItsDelay) {
    // A delay of 2 must still be pending 0.3 seconds after the pull and be over after 2 more; with
    // -3 the first 0.3 seconds must be enough.
    for (const int delay : {2, -3}) {
        SCOPED_TRACE(delay);
        ScreenStage stage({listCue("one", {setting("Pull to Refresh", toggle(true)), setting("Refresh Delay", number(delay)),
                                           setting("Refresh Action", choice("Next Cue"))}),
                           makeCue("Instructions", "after")});
        stage.start();
        const ui::Rect bounds = stage.window()->bounds();
        // Drags 300 points down from near the top of the list, far enough to set off the refresh.
        stage.fingers().pan({bounds.midX(), 200}, {bounds.midX(), 500}, 0.5, 10, 1, 0.1);
        stage.pump(0.3);
        if (delay > 0) {
            EXPECT_EQ(stage.current(), QStringLiteral("one"));
            stage.pump(2);
        }
        EXPECT_EQ(stage.current(), QStringLiteral("after"));
    }
}

TEST_F(EditableListTest, ADoubleTapEndsTheStepAndASingleOneDoesNot) {
    ScreenStage stage({listCue("one", {setting("Tap Type", choice("Double Tap")), setting("Tap Action", choice("Next Cue"))}),
                       makeCue("Instructions", "after")});
    stage.start();
    const ui::Point middle{stage.window()->bounds().midX(), 100};
    stage.tap(middle);
    // Gives a wrongly handled single tap time to end the step, and puts half a second between this
    // tap and the pair that follows.
    stage.pump(0.5);
    EXPECT_EQ(stage.current(), QStringLiteral("one"));
    stage.fingers().tap(middle, 2);
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
}

// Uses the empty folder so that no row covers the middle of the screen, where the colour is
// sampled.
TEST_F(EditableListTest, ABackgroundPictureShowsOnlyThroughAClearBackgroundColour) {
    const QString behind = setting("Static Background Image", imageFile("behind.png"));
    for (const bool clear : {false, true}) {
        QStringList settings{behind};
        // Without this setting the list keeps its opaque white, which hides the picture; white
        // with an alpha of 0 lets it through.
        if (clear) settings << setting("Background Color", R"({"TypeID": "ColorSetting", "Red": 1, "Green": 1, "Blue": 1, "Alpha": 0})");
        ScreenStage stage({listCue("one", settings, "empty")});
        stage.start();
        const ui::Size size = stage.window()->bounds().size;
        EXPECT_TRUE(near(colorAt(stage.render(), size.width / 2, size.height / 2), clear ? QColor(Qt::darkMagenta) : QColor(Qt::white)));
    }
}

}  // namespace
}  // namespace velkaro
