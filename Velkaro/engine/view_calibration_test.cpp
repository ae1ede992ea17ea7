/*
 * Checks the calibration walk, the font swap and the text hiding on small view trees built by
 * hand, with a ScenePlayer supplying the look and the running state.
 */
#include "Velkaro/engine/view_calibration.h"

#include "Velkaro/engine/scene_player.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/scrolling/text_view.h"
#include "platform/ui/values/font.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(ViewCalibrationTest, WalkKeepsColoursAndStopsAtFilteredAndDarkBlurViews) {
    ScenePlayer player;
    auto root = ui::make<ui::View>();
    root->setBackgroundColor(ui::Color(0.2, 0.4, 0.6));
    auto refused = ui::make<ui::View>();
    auto blur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    root->addSubview(refused);
    root->addSubview(blur);
    std::vector<const ui::View*> visited;
    // Records every view the filter is asked about and turns down one of them.
    calibrateViews(*root, player, [&visited, &refused](const ui::View& child) {
        visited.push_back(&child);
        return &child != refused.get();
    });
    // A player with its default settings hands the colour back unchanged.
    EXPECT_EQ(root->backgroundColor()->green(), 0.4);
    // Both children were put to the filter and the root was not. The dark blur passes the filter,
    // and the walk itself then stops at it.
    EXPECT_EQ(visited.size(), 2u);
}

TEST(ViewCalibrationTest, MouseLookFacesAndTextlessScenes) {
    const auto label = ui::make<ui::Label>();
    // Heavy has no face in the table, so even the mouse look must leave it.
    label->setFont(ui::Font::systemFont(15, ui::FontWeight::Heavy));
    adaptFontForMouseLook(*label, Appearance::mouse);
    EXPECT_EQ(label->font().weight(), ui::FontWeight::Heavy);
    label->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    // Semibold does have a face, so here it is the look alone that keeps the font.
    adaptFontForMouseLook(*label, Appearance::os26);
    EXPECT_EQ(label->font().weight(), ui::FontWeight::Semibold);

    ScenePlayer player;
    auto root = ui::make<ui::View>();
    auto text = ui::make<ui::Label>();
    auto paragraph = ui::make<ui::TextView>();
    root->addSubview(text);
    root->addSubview(paragraph);
    player.isTextLess = true;
    hideTextsForTextlessScene(*root, player);
    // Being text-less is not enough: the player isn't running yet, so the first call must change
    // nothing.
    EXPECT_EQ(text->alpha(), 1);
    player.isRunning = true;
    hideTextsForTextlessScene(*root, player);
    EXPECT_EQ(text->alpha(), 0);
    EXPECT_EQ(paragraph->alpha(), 0) << "multi-line text views go too";
}

}  // namespace
}  // namespace velkaro
