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

// Each era's row: os9's lies on the wallpaper in white beside a small icon; os10 to os14 set the sender and
// message under a header row of a small icon, the app name and a readable time; from os15 the texts stand
// beside a large icon on the platter.
TEST(NotificationScreenSceneCellTest, EachEraSetsOutItsRow) {
    struct Row {
        Appearance look;
        double iconSide;
        bool underHeader, platter;
    };
    for (const Row& row : {Row{Appearance::os9, 20, false, false}, Row{Appearance::os10, 20, true, true}, Row{Appearance::os14, 20, true, true},
                           Row{Appearance::os15, 38, false, true}}) {
        SCOPED_TRACE(static_cast<int>(row.look));
        const auto player = std::make_shared<ScenePlayer>();
        player->setAppearance(row.look);
        const auto cell = ui::make<Cell>(ui::TableViewCellStyle::Default, Cell::basicOS11Cell);
        cell->applyLook(ScreenLook::of(player));
        cell->titleLabel->setText(QStringLiteral("MESSAGES"));
        cell->senderLabel->setText(QStringLiteral("Ann Lee"));
        cell->contentLabel->setText(QStringLiteral("On my way"));
        cell->timeLabel->setText(QStringLiteral("now"));
        cell->setFrame({{0, 0}, cell->sizeThatFits({375, 0})});
        cell->layoutIfNeeded();
        cell->layoutIfNeeded();
        const auto at = [&](const ui::View& part) { return part.convertRect(part.bounds(), cell.get()); };
        const ui::Rect icon = at(*cell->iconImageView), sender = at(*cell->senderLabel), message = at(*cell->contentLabel);
        const ui::Rect title = at(*cell->titleLabel), time = at(*cell->timeLabel);
        EXPECT_EQ(icon.size, ui::Size(row.iconSide, row.iconSide));
        if (row.underHeader) {
            EXPECT_GE(sender.minY(), icon.maxY());
            EXPECT_EQ(sender.minX(), icon.minX());
            EXPECT_EQ(message.minX(), icon.minX());
            EXPECT_NEAR(title.midY(), icon.midY(), 0.5);
            EXPECT_NEAR(time.midY(), title.midY(), 0.5);
        } else {
            EXPECT_EQ(sender.minX(), icon.maxX() + Cell::iconGap);
            EXPECT_EQ(message.minX(), icon.maxX() + Cell::iconGap);
        }
        EXPECT_EQ(cell->platterView->isHidden(), !row.platter);
        // Over a light platter the time reads dark; on the wallpaper the texts are white.
        const ui::Color text = cell->contentLabel->textColor(), secondary = cell->timeLabel->textColor();
        if (row.platter) EXPECT_LT(secondary.red() * secondary.alpha() + (1 - secondary.alpha()), 0.7);
        else EXPECT_EQ(text, ui::Color::whiteColor());
    }
}

}  // namespace
}  // namespace velkaro
