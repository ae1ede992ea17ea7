/*
 * Checks the scene bar's label layout and touch handling, and that a failed save reaches the user.
 * Both tests run real controllers in a navigation stack instead of calling the layout or saving
 * helpers in isolation.
 */
#include "Velkaro/cues/cue.h"
#include "Velkaro/settingeditors/editor_test_support.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controls/label.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(SceneNavigationBarTest, LabelsFitTheirTextsAgainstTheRightSide) {
    auto navigation = ui::make<ui::NavigationController>(ui::make<ui::ViewController>());
    const auto bar = SceneNavigationBar::install(*navigation);
    // Installing twice must return the same bar, so callers needn't check whether one is already
    // there.
    EXPECT_EQ(SceneNavigationBar::install(*navigation), bar) << "one scene bar per stack";
    bar->setFrame({0, 0, 375, 44});
    bar->titleLabel()->setText(QString(200, u'W'));
    bar->subtitleLabel()->setText(QString(200, u'W'));
    bar->layoutSubviews();
    // 375 less 20 on each side leaves 335. The subtitle ends at the same 355 but starts at 80,
    // which leaves 275.
    EXPECT_EQ(bar->titleLabel()->frame(), ui::Rect(20, 0, 335, 20)) << "a long title takes the bar less both margins";
    EXPECT_EQ(bar->subtitleLabel()->frame(), ui::Rect(80, 20, 275, 20)) << "the subtitle stops 100 points short";
    bar->titleLabel()->setText(QStringLiteral("Cue"));
    bar->sizeLabelsToFit();
    const auto title = bar->titleLabel()->frame();
    EXPECT_LT(title.width(), 60);
    EXPECT_DOUBLE_EQ(title.maxX(), 355) << "20 points from the right edge";
    // The point lies inside the subtitle's frame, so the miss comes from interaction being off;
    // the same point hits once it is turned on.
    EXPECT_FALSE(bar->hitTest({300, 30})) << "touches pass to the bar beneath";
    bar->subtitleLabel()->setUserInteractionEnabled(true);
    EXPECT_EQ(bar->hitTest({300, 30}), bar->subtitleLabel());
}

TEST(SceneSavingTest, AFailedWriteOfTheSceneIsShown) {
    testsupport::TempFolder folder;
    const auto scene = testing::openScene(folder, "Show", testing::sceneDescription({testing::cueRecord("Sleep", "a")}));
    auto list = ui::make<CueViewController>();
    list->cue = std::dynamic_pointer_cast<Cue>(scene->cues.front());
    testing::ScreenStack stack(ui::make<ui::ViewController>());
    stack.push(list);
    // The folder goes after the list is on screen and before the pop, because leaving the screen
    // is what starts the write.
    ASSERT_TRUE(QDir(scene->path()).removeRecursively());
    stack.pop();
    const auto alert = std::dynamic_pointer_cast<ui::AlertController>(stack.navigation->presentedViewController());
    ASSERT_TRUE(alert) << "the performer is told, not only the log";
    EXPECT_EQ(alert->title(), "Error");
}

}  // namespace
}  // namespace velkaro
