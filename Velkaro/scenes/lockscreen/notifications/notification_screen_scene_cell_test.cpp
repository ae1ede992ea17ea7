#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Cell = NotificationScreenSceneOS11Cell;

// A calibration that halves red and leaves everything else, so that one pass and two tell apart.
class HalvingRedPlayer : public ScenePlayer {
public:
    ui::Color calibratedColor(const ui::Color& color, double) const override {
        return {color.red() / 2, color.green(), color.blue(), color.alpha()};
    }
};

ui::Color halved(const ui::Color& color) { return {color.red() / 2, color.green(), color.blue(), color.alpha()}; }

// One walk over the cell once it is styled: texts, button titles and backgrounds, each calibrated once;
// styling it again for the same look walks nothing, another look walks again.
TEST(NotificationScreenSceneCellTest, TheCalibrationWalkRunsOncePerLookOverTextsTitlesAndBackgrounds) {
    const auto player = std::make_shared<HalvingRedPlayer>();
    player->setAppearance(Appearance::os12);
    const auto cell = ui::make<Cell>(ui::TableViewCellStyle::Default, Cell::basicOS11Cell);
    EXPECT_FALSE(cell->calibrated);
    cell->applyLook(ScreenLook::of(player));
    EXPECT_TRUE(cell->calibrated);
    EXPECT_EQ(cell->titleLabel->textColor(), halved(ui::Color::black()));
    EXPECT_EQ(cell->button3->titleColor(ui::ControlStateNormal), halved(ui::Color::white(1.0 / 3)));
    ASSERT_TRUE(cell->leftButtonView->backgroundColor());
    EXPECT_EQ(*cell->leftButtonView->backgroundColor(), halved(ui::Color::white(1, 0.7))) << "a background is calibrated too";

    cell->titleLabel->setTextColor(ui::Color(1, 0, 0, 1));
    cell->applyLook(ScreenLook::of(player));
    EXPECT_EQ(cell->titleLabel->textColor(), ui::Color(1, 0, 0, 1)) << "the same look walks nothing again";
    EXPECT_EQ(*cell->leftButtonView->backgroundColor(), halved(ui::Color::white(1, 0.7)));

    player->setAppearance(Appearance::os13);
    cell->applyLook(ScreenLook::of(player));
    EXPECT_EQ(cell->titleLabel->textColor(), halved(ui::Color::black()));
}

}  // namespace
}  // namespace velkaro
