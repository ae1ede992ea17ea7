/*
 * Checks how a button resolves values by state, how it dims, and how insets and configurations set
 * its size, frames, colours and corners. Results are read from the label, image view and layer as
 * well as from the button, so the push into the subviews is covered too.
 */
#include "platform/ui/controls/button.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ButtonTest, TitlesFollowTheStateAndFallBackToNormal) {
    auto button = ui::make<Button>(ButtonType::Custom);
    button->setTitle("Call", ControlStateNormal);
    button->setTitle("Calling", ControlStateHighlighted);
    button->setTitle("End", ControlStateSelected);
    button->setTitle("End now", ControlStateSelected | ControlStateHighlighted);
    struct Case {
        bool highlighted, selected, enabled;
        QString title;
    };
    // The last case is disabled, which has no title of its own, so it shows the normal one.
    const Case cases[] = {
        {false, false, true, "Call"},  {true, false, true, "Calling"},    {false, true, true, "End"},
        {true, true, true, "End now"}, {false, false, false, "Call"},
    };
    // One button runs through all cases, so each starts from the flags the previous one left.
    for (const auto& c : cases) {
        button->setHighlighted(c.highlighted);
        button->setSelected(c.selected);
        button->setEnabled(c.enabled);
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_EQ(button->titleLabel()->text(), c.title);
    }
}

TEST(ButtonTest, SystemButtonDimsOnHighlightAndCustomDimsItsImage) {
    auto system = ui::make<Button>(ButtonType::System);
    system->setTitle("OK", ControlStateNormal);
    system->setHighlighted(true);
    EXPECT_DOUBLE_EQ(system->titleLabel()->alpha(), Button::highlightedAlpha);
    // Highlighting fades the label through its alpha; the colour itself stays the tint.
    EXPECT_EQ(system->currentTitleColor(), system->tintColor());

    auto custom = ui::make<Button>(ButtonType::Custom);
    custom->setImage(Image::drawn({10, 10}, 1, true, [](QPainter&) {}), ControlStateNormal);
    custom->setHighlighted(true);
    EXPECT_LT(custom->imageView()->alpha(), 1);
    // The button is still highlighted here, so turning the option off must restore full alpha at
    // once.
    custom->setAdjustsImageWhenHighlighted(false);
    EXPECT_DOUBLE_EQ(custom->imageView()->alpha(), 1);
}

TEST(ButtonTest, InsetsAndConfigurationsShapeTheLayout) {
    auto button = ui::make<Button>(ButtonType::Custom);
    button->setImage(Image::drawn({20, 10}, 1, true, [](QPainter&) {}), ControlStateNormal);
    button->setContentEdgeInsets({5, 6, 7, 8});
    // Insets run top, left, bottom, right: 20 + 6 + 8 = 34 wide and 10 + 5 + 7 = 22 high.
    EXPECT_EQ(button->intrinsicContentSize(), (Size{34, 22}));
    button->setFrame({0, 0, 100, 40});
    button->layoutIfNeeded();
    // The content rect spans 6 to 92 across and 5 to 33 down, with its centre at (49, 19). Taking
    // off half the image gives (39, 14).
    EXPECT_EQ(button->imageView()->frame(), (Rect(39, 14, 20, 10)));

    button->setConfiguration(ButtonConfiguration::filled());
    EXPECT_EQ(button->backgroundColor(), button->tintColor());
    EXPECT_EQ(button->currentTitleColor(), Color::whiteColor());
    button->setConfiguration(ButtonConfiguration::glass());
    button->layoutIfNeeded();
    // Automatic corners on glass make a capsule, half of the height of 40.
    EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 20);
    button->setConfiguration(ButtonConfiguration::plain());
    EXPECT_FALSE(button->backgroundColor().has_value());
}

}  // namespace
}  // namespace ui
