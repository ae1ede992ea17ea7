#include "Velkaro/cues/cue.h"
#include "Velkaro/settingeditors/editor_test_support.h"
#include "Velkaro/settingeditors/rolling_selection_view.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/text_layer.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(SceneNavigationBarTest, LabelsFitTheirTextsAgainstTheRightSide) {
    auto navigation = ui::make<ui::NavigationController>(ui::make<ui::ViewController>());
    const auto bar = SceneNavigationBar::install(*navigation);
    EXPECT_EQ(SceneNavigationBar::install(*navigation), bar) << "one scene bar per stack";
    bar->setFrame({0, 0, 375, 44});
    bar->titleLabel()->setText(QString(200, u'W'));
    bar->subtitleLabel()->setText(QString(200, u'W'));
    bar->layoutSubviews();
    EXPECT_EQ(bar->titleLabel()->frame(), ui::Rect(20, 0, 335, 20)) << "a long title takes the bar less both margins";
    EXPECT_EQ(bar->subtitleLabel()->frame(), ui::Rect(80, 20, 275, 20)) << "the subtitle stops 100 points short";
    bar->titleLabel()->setText(QStringLiteral("Cue"));
    bar->sizeLabelsToFit();
    const auto title = bar->titleLabel()->frame();
    EXPECT_LT(title.width(), 60);
    EXPECT_DOUBLE_EQ(title.maxX(), 355) << "20 points from the right edge";
    EXPECT_FALSE(bar->hitTest({300, 30})) << "touches pass to the bar beneath";
    bar->subtitleLabel()->setUserInteractionEnabled(true);
    EXPECT_EQ(bar->hitTest({300, 30}), bar->subtitleLabel());
}

TEST(RollingSelectionViewTest, TheCurrentEntrySitsCentredAndTheEdgesFade) {
    auto strip = ui::make<RollingSelectionView>(ui::Rect{0, 0, 300, 30});
    strip->setFont(ui::Font::systemFont(13));
    strip->setTextList({"TIME-LAPSE", "SLO-MO", "VIDEO", "PHOTO", "PORTRAIT", "PANO"});
    strip->setCurrentIndex(3);
    strip->layoutSubviews();
    const auto mask = std::dynamic_pointer_cast<ui::GradientLayer>(strip->layer()->mask());
    ASSERT_TRUE(mask);
    const std::vector<double> locations{0, 64.0 / 300, 1 - 64.0 / 300, 1};
    ASSERT_EQ(mask->locations().size(), 4u);
    for (int index = 0; index < 4; ++index) EXPECT_NEAR(mask->locations()[index], locations[index], 1e-9);
    const auto texts = strip->textLayers();
    ASSERT_EQ(texts.size(), 6u);
    const auto current = texts[3]->frame();
    EXPECT_NEAR(current.midX(), 150, 1e-6);
    EXPECT_NEAR(current.maxY(), 30, 1e-6);
    EXPECT_NEAR(texts[4]->frame().x(), current.maxX() + strip->space(), 1e-6) << "the next entry follows after the gap";
    EXPECT_LT(texts[2]->frame().maxX(), current.x());
    // Entries reaching into the side zones are squeezed harder.
    for (const auto& text : texts) {
        if (text == texts[3]) continue;
        const auto frame = text->frame();
        const bool inZone = frame.x() < 64 || frame.maxX() > 300 - 64;
        EXPECT_EQ(text->transform() == ui::Transform3D::scale(RollingSelectionView::edgeSqueeze, 1, 1), inZone);
    }
    strip->layoutSubviews();
    EXPECT_EQ(strip->textLayers()[0], texts[0]) << "an unchanged size does not rebuild";
    strip->setFrame({0, 0, 400, 30});
    strip->layoutSubviews();
    EXPECT_NE(strip->textLayers()[0], texts[0]);
    EXPECT_NEAR(std::dynamic_pointer_cast<ui::GradientLayer>(strip->layer()->mask())->locations()[1], 64.0 / 400, 1e-9);
}

TEST(SceneSavingTest, AFailedWriteOfTheSceneIsShown) {
    testsupport::TempFolder folder;
    const auto scene = testing::openScene(folder, "Show", testing::sceneDescription({testing::cueRecord("Sleep", "a")}));
    auto list = ui::make<CueViewController>();
    list->cue = std::dynamic_pointer_cast<Cue>(scene->cues.front());
    testing::ScreenStack stack(ui::make<ui::ViewController>());
    stack.push(list);
    ASSERT_TRUE(QDir(scene->path()).removeRecursively());
    stack.pop();
    const auto alert = std::dynamic_pointer_cast<ui::AlertController>(stack.navigation->presentedViewController());
    ASSERT_TRUE(alert) << "the performer is told, not only the log";
    EXPECT_EQ(alert->title(), "Error");
}

}  // namespace
}  // namespace velkaro
