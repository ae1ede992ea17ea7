/*
 * Drives the scrolling home screen on a test stage, with cues whose icon, page and dock files are
 * written to a temporary folder. The fixture's home function builds such a cue from the pages'
 * texts and any further settings. The tests then read the screen's views, call its pager methods
 * directly, or swipe and tap while moving the clock on by hand. They cover the dots, the paging
 * limits, the starting page, the zoom-out target and the launch.
 */
#include "Velkaro/scenes/system/home/scrolling_home_screen_scene_view_controller.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_cell.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = ScrollingHomeScreenSceneViewController;

class ScrollingHomeScreenTest : public ::testing::Test {
protected:
    // Once for the whole suite: the registration is static and does not depend on a fixture.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        // Each icon gets its own red value, 0, 60, 120 and 180, so the four pictures differ.
        for (int icon = 0; icon < 4; ++icon) {
            folder.write(QStringLiteral("icons/app%1.png").arg(icon), testsupport::solidPng(60, qRgb(60 * icon, 90, 200)));
        }
    }

    // Pages by their order files' text (an empty text for an empty page), a dock of two icons.
    std::shared_ptr<Cue> home(const QString& label, const QStringList& pages, QStringList more = {}) const {
        // Page files count from 1 as the settings do, and carry the cue's label so that two cues
        // in one stage do not overwrite each other's pages. A list shorter than five leaves the
        // remaining pages without a setting.
        for (int page = 0; page < int(pages.size()); ++page) {
            const QString name = QStringLiteral("%1_page%2.txt").arg(label).arg(page + 1);
            folder.write(name, pages[page].toUtf8());
            more << setting(QStringLiteral("Page %1 Icon Order Names").arg(page + 1),
                            QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(name));
        }
        folder.write(QStringLiteral("dock.txt"), "app0.png\ttrue\napp1.png\n");
        more << setting("Image Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "icons"})")
             << setting("Dock Icon Names", R"({"TypeID": "TextFileSetting", "FileName": "dock.txt"})");
        auto cue = makeCue("ScrollingHomeScreen", label, more);
        // The settings' JSON names files only by name; the path into the temporary folder is added
        // here, so that the screen finds them. Settings of another kind fail the cast and stay as
        // they are.
        for (const auto& entry : cue->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        }
        return cue;
    }

    // Fixes the device for the length of each test, because layout and swipe distances depend on
    // it.
    ui::ScopedDevice device{ui::Device::profileFor(QStringLiteral("iPhone16,1"))};
    testsupport::TempFolder folder;
};

// Two icons, of which only the first is marked as a target; the launch test taps that one.
const QString filled = QStringLiteral("app0.png\tMail\ttrue\napp1.png\tMaps\n");

// Filled pages and the first empty one after them have a dot; an empty first page gives one dot.
TEST_F(ScrollingHomeScreenTest, TheDotsCountTheFilledPagesAndOneEmptyPage) {
    // A1 has three filled pages and counts the fourth, but not the fifth. A2 has no empty page to
    // add. In A3 the filled second page does not count, because the empty first one ends the
    // count.
    const std::map<QString, std::pair<QStringList, int>> cases{
        {"A1", {{filled, filled, filled, "", ""}, 4}},
        {"A2", {{filled, filled, filled, filled, filled}, 5}},
        {"A3", {{"", filled}, 1}},
    };
    forEachArrival([&](const QString& label) { return home(label, cases.at(label).first); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       EXPECT_EQ(screen->searchView->pageControl->numberOfPages(), cases.at(stage.current()).second);
                       EXPECT_FALSE(screen->searchView->isHidden());
                   });
}

// Forward into empty pages, back only onto pages with icons.
TEST_F(ScrollingHomeScreenTest, PagingBackTowardsAnEmptyPageIsRefused) {
    ScreenStage stage({home("home", {filled, filled, filled, "", ""})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    auto& pager = *screen->pagedView;
    const auto& pages = screen->collectionViews;
    // Index 3 is the empty fourth page, and the empty fifth is still offered after it. Going back
    // from the fifth is refused because the fourth has no icons, while index 2 may go back to the
    // filled index 1.
    EXPECT_EQ(screen->viewControllerAfter(pager, pages[3]), pages[4]);
    EXPECT_EQ(screen->viewControllerAfter(pager, pages[4]), nullptr);
    EXPECT_EQ(screen->viewControllerBefore(pager, pages[4]), nullptr);
    EXPECT_EQ(screen->viewControllerBefore(pager, pages[2]), pages[1]);
    EXPECT_EQ(screen->viewControllerBefore(pager, pages[0]), nullptr);
}

// "Starting Page" shows that page first; the dots still mark the first until the first turn.
TEST_F(ScrollingHomeScreenTest, TheStartingPageShowsFirstAndOutOfRangeIsIgnored) {
    ScreenStage stage({home("third", {filled, filled, filled}, {setting("Starting Page", number(2, 4))}),
                       home("bad", {filled, filled, filled}, {setting("Starting Page", number(7, 9))})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentPage(), screen->collectionViews[2]);
    EXPECT_EQ(screen->searchView->pageControl->currentPage(), 0);
    stage.next();
    // The second cue asks for page 7 of five. The same screen plays it and ignores the value, so
    // the page from the first cue is still showing.
    EXPECT_EQ(screen->currentPage(), screen->collectionViews[2]);
}

// Every turn shows the dots; they give way to magnifier and text one second after the last turn.
TEST_F(ScrollingHomeScreenTest, TheDotsHideOneSecondAfterTheLastTurn) {
    ScreenStage stage({home("home", {filled, filled, filled})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& pill = *screen->searchView;
    const ui::Rect bounds = screen->view()->bounds();
    // A swipe to the next page, and the clock until that page rests.
    const auto turn = [&](int to) {
        // The finger travels left over 70 percent of the width, which turns one page forward. The
        // loop allows at most 50 steps of 0.02, one second in all, and stops as soon as the page
        // is current, so the times measured afterwards start close to the end of the turn.
        stage.fingers().pan({bounds.width() * 0.8, bounds.midY()}, {bounds.width() * 0.1, bounds.midY()}, 0.2);
        for (int step = 0; step < 50 && screen->currentPage() != screen->collectionViews[std::size_t(to)]; ++step) stage.pump(0.02);
        ASSERT_EQ(screen->currentPage(), screen->collectionViews[std::size_t(to)]);
    };
    turn(1);
    EXPECT_EQ(pill.pageControl->currentPage(), 1);
    stage.pump(0.5);
    turn(2);
    // By now at least 0.5 + 0.8 = 1.3 seconds have passed since the first turn, yet the dots must
    // still show: the second turn has started the wait again. A further 0.4 makes 1.2 since the
    // second turn, and the dots are gone.
    stage.pump(0.8);
    EXPECT_EQ(pill.pageControl->currentPage(), 2);
    EXPECT_EQ(pill.pageControl->alpha(), 1);
    EXPECT_EQ(pill.label->alpha(), 0);
    stage.pump(0.4);
    EXPECT_EQ(pill.pageControl->alpha(), 0);
    EXPECT_EQ(pill.label->alpha(), 1);
}

// The zoom-out index on this screen: the current page's icons, then the dock's row; none past it or below 0.
TEST_F(ScrollingHomeScreenTest, TheZoomOutIndexPicksAPageIconOrADockView) {
    struct Case {
        qint64 index;
        std::optional<std::size_t> view;  // 0, 1: page icons; 2, 3: dock row
    };
    // Two page icons take indices 0 and 1 and the dock's two views 2 and 3, so 4 is the first
    // index past the end. The setting's range of -5 to 100 includes -2 and 4, which leaves the
    // refusal to the screen.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{4, {}}, Case{-2, {}}}) {
        SCOPED_TRACE(c.index);
        const QString zoom = QStringLiteral(R"({"TypeID": "NumberSetting", "Minimum": -5, "Maximum": 100, "DefaultValue": %1})").arg(c.index);
        // A new stage for each case, so that no identifier from the case before is found on the
        // views.
        ScreenStage stage({home("home", {filled}, {setting("Use Zoom Out Transition", toggle(true)), setting("Zoom Out Index", zoom)})});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        std::vector<std::shared_ptr<ui::View>> views;
        for (int item = 0; item < 2; ++item) {
            views.push_back(std::static_pointer_cast<HomeScreenCollectionViewCell>(
                                screen->currentPage()->collectionView->cellForItem({0, item}))->imageView);
        }
        for (const auto& view : screen->dockView->arrangedSubviews()) views.push_back(view);
        // Stays empty when no view carries the identifier, which is what the two refused indices
        // expect.
        std::optional<std::size_t> shrinksInto;
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (ui::SharedElementTransition::identifier(*views[i]) == ui::previousScreenIdentifier) shrinksInto = i;
        }
        EXPECT_EQ(shrinksInto, c.view);
    }
}

TEST_F(ScrollingHomeScreenTest, ATargetIconLaunchesTheNextCue) {
    ScreenStage stage({home("home", {filled}), makeCue("Instructions", "next")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto target = std::static_pointer_cast<HomeScreenCollectionViewCell>(screen->currentPage()->collectionView->cellForItem({0, 0}));
    // The tap goes to the picture inside the cell. The second on the clock gives the launch time
    // to bring in the next cue before its label is checked.
    stage.tap(*target->imageView);
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("next"));
}

}  // namespace
}  // namespace velkaro
