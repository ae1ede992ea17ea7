/*
 * Plays whole home screen cues on a test stage and checks what is shown, which presses launch, and
 * how the transitions are armed and drawn. The fixture writes icon pictures and the order and dock
 * lists into a temporary folder, and home() builds a cue that reads them. Tests then start a
 * stage, fetch the shown screen, tap or pan on it and let time pass with pump() before asking
 * which cue is current. A plain second cue usually follows, so that a launch has somewhere to go.
 */
#include "Velkaro/scenes/system/home/home_screen_scene_view_controller.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_cell.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = HomeScreenSceneViewController;

// Titles of the page's icons on screen, in row order.
QStringList shownTitles(Screen& screen) {
    auto cells = screen.collectionView->collectionView->visibleCells();
    // Visible cells come in no promised order, so they are sorted by their item index before the
    // titles are compared with the file's order.
    std::sort(cells.begin(), cells.end(), [&screen](const auto& a, const auto& b) {
        const auto& view = *screen.collectionView->collectionView;
        return view.indexPathForCell(*a)->item < view.indexPathForCell(*b)->item;
    });
    QStringList titles;
    for (const auto& cell : cells) titles << std::static_pointer_cast<HomeScreenCollectionViewCell>(cell)->titleLabel->text();
    return titles;
}

class HomeScreenTest : public ::testing::Test {
protected:
    // Runs once before the first test, so the screen is known by the time a stage needs to build
    // it.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        for (int icon = 0; icon < 6; ++icon) {
            // The red part rises by 40 with each icon, from 0 to 200, so no two pictures are
            // alike.
            folder.write(QStringLiteral("icons/app%1.png").arg(icon), testsupport::solidPng(60, qRgb(40 * icon, 90, 200)));
        }
    }

    // A home screen of the order and dock files given as text.
    std::shared_ptr<Cue> home(const QString& label, const QString& order, const QString& dock, QStringList more = {}) const {
        // The label is part of both file names, which keeps the lists of several cues in one
        // folder apart.
        folder.write(QStringLiteral("order_%1.txt").arg(label), order.toUtf8());
        folder.write(QStringLiteral("dock_%1.txt").arg(label), dock.toUtf8());
        more << setting("Image Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "icons"})")
             << setting("Icon Order Names", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "order_%1.txt"})").arg(label))
             << setting("Dock Icon Names", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "dock_%1.txt"})").arg(label));
        auto cue = makeCue("HomeScreen", label, more);
        // The settings name their files only by file name; each file setting is pointed at the
        // temporary folder here, or the lists and icons written above would not be found through
        // it.
        for (const auto& entry : cue->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        }
        return cue;
    }

    // Held for the whole test, so every screen built in it is laid out for this Face ID phone.
    ui::ScopedDevice device{ui::Device::profileFor(QStringLiteral("iPhone16,1"))};
    testsupport::TempFolder folder;
};

// Each arrival shows its own icons in file order, its dock 12 points inside the sides and above the
// bottom, and the pill above the dock; the device's home indicator hides while the screen shows.
TEST_F(HomeScreenTest, EachArrivalShowsItsIconsDockAndPill) {
    // A2 names a picture that does not exist: its line is dropped, title included, and the icons
    // around it close up.
    const std::map<QString, std::pair<QString, QStringList>> pages{
        {"A1", {"app0.png\tMail\napp1.png\tMaps\napp2.png\tNotes\n", {"Mail", "Maps", "Notes"}}},
        {"A2", {"app3.png\tClock\nnone.png\tGone\napp4.png\tPhotos", {"Clock", "Photos"}}},
        {"A3", {"app5.png\tMusic", {"Music"}}},
    };
    // The dock's empty line becomes a divider, so three icons make the four views counted below.
    forEachArrival([&](const QString& label) { return home(label, pages.at(label).first, "app0.png\napp1.png\n\napp2.png"); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       // The current cue's label picks the expected titles, so a page left over
                       // from the previous arrival would fail here.
                       EXPECT_EQ(shownTitles(*screen), pages.at(stage.current()).second);
                       const ui::Rect dock = screen->dockView->frame();
                       const ui::Size size = screen->view()->bounds().size;
                       // The dock is 96 points high and 12 above the bottom, so its top is 108
                       // points above the view's bottom.
                       EXPECT_EQ(dock, ui::Rect(12, size.height - 12 - 96, size.width - 24, 96));
                       EXPECT_EQ(screen->dockView->arrangedSubviews().size(), 4u);
                       EXPECT_FALSE(screen->searchView->isHidden());
                       EXPECT_NEAR(screen->searchView->frame().maxY(), dock.minY() - 22, 1e-9);
                       EXPECT_TRUE(stage.scene().root->isHomeBarHidden);
                   });
}

TEST_F(HomeScreenTest, ATargetIconLaunchesTheNextCueAndAnotherIconDoesNothing) {
    // The target flag is matched exactly: true makes Mail a target, while True leaves Maps an
    // ordinary icon.
    ScreenStage stage({home("home", "app0.png\tMail\ttrue\napp1.png\tMaps\tTrue\n", ""), makeCue("Instructions", "next")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto cell = [&](int item) {
        return std::static_pointer_cast<HomeScreenCollectionViewCell>(screen->collectionView->collectionView->cellForItem({0, item}));
    };
    // Both cells are fetched up front, while the home screen is certain to be showing.
    const auto other = cell(1), target = cell(0);
    stage.tap(*other->imageView);
    EXPECT_EQ(stage.current(), QStringLiteral("home"));
    stage.tap(*target->imageView);
    // Checked before any time is pumped: the tap itself marks the icon as the one that grows into
    // the next screen.
    EXPECT_EQ(ui::SharedElementTransition::identifier(*target->imageView), ui::nextScreenIdentifier);
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("next"));
    // A different screen has followed, so endScene() has shown the bar again.
    EXPECT_FALSE(stage.scene().root->isHomeBarHidden);
}

// A press that moved taps nothing; the next clean press on the same icon taps.
TEST_F(HomeScreenTest, ATargetIconTapsAgainAfterAPressThatMoved) {
    ScreenStage stage({home("home", "app0.png\tMail\ttrue\n", ""), makeCue("Instructions", "next")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    const auto cell = std::static_pointer_cast<HomeScreenCollectionViewCell>(screen->collectionView->collectionView->cellForItem({0, 0}));
    // Fingers work in window coordinates, so the picture's bounds are converted from its own.
    const ui::Rect icon = cell->imageView->convertRect(cell->imageView->bounds(), stage.window().get());
    const ui::Point centre{icon.midX(), icon.midY()};
    // The finger goes down on the icon and moves 30 points both ways before it lifts, which makes
    // this a drag and not a tap.
    stage.fingers().pan(centre, {centre.x + 30, centre.y + 30}, 0.2);
    stage.pump(0.5);
    EXPECT_EQ(stage.current(), QStringLiteral("home"));
    // The press shade must be gone as well, or the icon would stay dark after the abandoned press.
    EXPECT_TRUE(cell->darkView->isHidden());
    stage.tap(centre);
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("next"));
}

// The index counts the page's icons, then the views of the dock's row, dividers included, while it
// stays below the number of dock icons; beyond, or below 0, nothing shrinks.
TEST_F(HomeScreenTest, TheZoomOutIndexPicksAPageIconADockViewOrNothing) {
    struct Case {
        qint64 index;
        std::optional<int> pageIcon, dockPosition;
    };
    // The page has three icons and the dock's row is icon, divider, icon. Index 3 is therefore row
    // position 0 and index 4 the divider at position 1. Index 5 would be the last icon at position
    // 2, but with two dock icons that position is no longer below their number, so nothing is
    // chosen.
    const Case cases[] = {{1, 1, {}}, {3, {}, 0}, {4, {}, 1}, {5, {}, {}}, {-1, {}, {}}, {40, {}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The range from -5 to 100 contains every index tried, the ones meant to miss included.
        const QString zoom = QStringLiteral(R"({"TypeID": "NumberSetting", "Minimum": -5, "Maximum": 100, "DefaultValue": %1})").arg(c.index);
        ScreenStage stage({home("home", "app0.png\tA\napp1.png\tB\napp2.png\tC\n", "app3.png\ttrue\n\napp4.png",
                                {setting("Use Zoom Out Transition", toggle(true)), setting("Zoom Out Index", zoom)}),
                           makeCue("Instructions", "next")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // Collected in the order the index counts: page icons at 0 to 2, then the dock's views
        // from 3 on. The page contributes its image views, since the picture and not the whole
        // cell is marked.
        std::vector<std::shared_ptr<ui::View>> candidates;
        for (int item = 0; item < 3; ++item) {
            candidates.push_back(std::static_pointer_cast<HomeScreenCollectionViewCell>(
                                     screen->collectionView->collectionView->cellForItem({0, item}))->imageView);
        }
        for (const auto& view : screen->dockView->arrangedSubviews()) candidates.push_back(view);
        // Stays empty when no candidate carries the identifier, which is the expected result for
        // the last three cases.
        std::optional<std::size_t> shrinksInto;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (ui::SharedElementTransition::identifier(*candidates[i]) == ui::previousScreenIdentifier) shrinksInto = i;
        }
        std::optional<std::size_t> expected;
        if (c.pageIcon) expected = std::size_t(*c.pageIcon);
        // Dock positions start after the three page icons, so position 1 is candidate 4.
        if (c.dockPosition) expected = 3 + std::size_t(*c.dockPosition);
        EXPECT_EQ(shrinksInto, expected);
    }
}

// A dock press reports the row position, dividers counted, and only the icon's own record decides.
TEST_F(HomeScreenTest, ATargetDockIconAfterADividerLaunches) {
    // The page is empty, so only the dock can launch. The target flag belongs to the second
    // record, which sits at row position 2 because of the divider.
    ScreenStage stage({home("home", "", "app0.png\n\napp1.png\ttrue\t3"), makeCue("Instructions", "next")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& row = screen->dockView->arrangedSubviews();
    ASSERT_EQ(row.size(), 3u);
    // The 1-point width identifies the middle view as the divider.
    EXPECT_EQ(row[1]->frame().size.width, 1);
    stage.tap(*row[0]);
    EXPECT_EQ(stage.current(), QStringLiteral("home"));
    // Reading the records by row position would look for a third one here and launch nothing; the
    // position must first be turned into record 1.
    stage.tap(*row[2]);
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("next"));
}

// Frames of the zoom-in and of the launch at tenths of a second, written as pictures (into
// VELKARO_FRAMES_DIR when it is set, to be looked at): the icons settle into place, then the target
// icon grows into the next screen; each comes to rest.
TEST_F(HomeScreenTest, TheZoomInAndTheLaunchAreWrittenFrameByFrame) {
    const QString out = qEnvironmentVariableIsSet("VELKARO_FRAMES_DIR") ? qEnvironmentVariable("VELKARO_FRAMES_DIR") : folder.filePath("frames");
    QDir().mkpath(out);
    const QString order = QStringLiteral("app0.png\tMail\ttrue\napp1.png\tMaps\napp2.png\tNotes\napp3.png\tClock\napp4.png\tMusic\n");
    // A cue comes before the home screen so that there is a screen to arrive from, and one after
    // it for the launch to reach.
    ScreenStage stage({makeCue("Instructions", "before"),
                       home("home", order, "app5.png\napp1.png", {setting("Force Use Zoom In Transition", toggle(true))}),
                       makeCue("Instructions", "after")});
    stage.start();
    // Frame 0 is taken right after begin(), before any time passes, and frame n after n tenths of
    // a second. One more tenth is pumped after the last frame, so the stage stands at 1.1 seconds
    // on return.
    const auto framesOf = [&](const QString& name, const std::function<void()>& begin) {
        begin();
        std::vector<QImage> frames;
        for (int tenth = 0; tenth <= 10; ++tenth) {
            frames.push_back(stage.render());
            // The number is padded to two digits, as in zoom-in-00.png to zoom-in-10.png, so the
            // files sort in time order.
            EXPECT_TRUE(frames.back().save(QDir(out).filePath(QStringLiteral("%1-%2.png").arg(name).arg(tenth, 2, 10, QLatin1Char('0')))));
            stage.pump(0.1);
        }
        return frames;
    };
    const auto zoomIn = framesOf(QStringLiteral("zoom-in"), [&] { stage.scene().root->goToNextStep(); });
    ASSERT_EQ(stage.current(), QStringLiteral("home"));
    // Still on its way at the first tenth and at rest by the last two.
    EXPECT_NE(zoomIn[1], zoomIn[10]);
    // These are the pictures at 0.9 and 1.0 seconds. Without springs the dock's arrival, at 0.8
    // seconds, is the longest timing set in zoomTiming() and is over before both.
    EXPECT_EQ(zoomIn[9], zoomIn[10]);
    const auto screen = stage.shown<Screen>();
    const auto target = std::static_pointer_cast<HomeScreenCollectionViewCell>(screen->collectionView->collectionView->cellForItem({0, 0}));
    // Measured after the zoom-in has come to rest, so the tap lands on the icon's final place.
    const ui::Rect icon = target->imageView->convertRect(target->imageView->bounds(), stage.window().get());
    const auto launch = framesOf(QStringLiteral("launch"), [&] { stage.fingers().tap({icon.midX(), icon.midY()}); });
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
    // Tells a launch that moves from one that jumps straight to the next screen.
    EXPECT_NE(launch[1], launch[10]);
}

}  // namespace
}  // namespace velkaro
