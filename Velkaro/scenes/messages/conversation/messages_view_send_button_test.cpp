/*
 * Pins down what the send button adds to a stock one: reports of enabled changes, a wider touch
 * area, and the picture shift and touch handling of its disabled state.
 */
#include "Velkaro/scenes/messages/conversation/messages_view_send_button.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkaro {
namespace {

TEST(MessagesViewSendButtonTest, OnlyAChangeOfTheEnabledStateIsReported) {
    const auto button = ui::make<MessagesViewSendButton>();
    std::vector<bool> reported;
    button->onEnabledChanged = [&reported](bool enabled) { reported.push_back(enabled); };
    // A new button is already enabled, so this call reports nothing; neither does the repeated
    // false below, which leaves two reports from four calls.
    button->setEnabled(true);
    button->setEnabled(false);
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

TEST(MessagesViewSendButtonTest, TheTouchAreaReachesTwentyPointsBeyondEachEdge) {
    const auto button = ui::make<MessagesViewSendButton>();
    button->setFrame({100, 100, 30, 30});
    struct Case {
        ui::Point point;
        bool inside;
    };
    // Points are in the button's own 30 by 30 bounds, so the area runs from -20 to 50 on both
    // axes: 45 is inside, 55 is not.
    for (const Case& c : {Case{{-15, 10}, true}, Case{{45, 10}, true}, Case{{10, -19}, true}, Case{{-25, 10}, false}, Case{{10, 55}, false}}) {
        SCOPED_TRACE(c.point.x * 100 + c.point.y);
        EXPECT_EQ(button->pointInside(c.point), c.inside);
        // The same answer is expected while disabled; the button is enabled again for the next
        // case.
        button->setEnabled(false);
        EXPECT_EQ(button->pointInside(c.point), c.inside);
        button->setEnabled(true);
    }
}

TEST(MessagesViewSendButtonTest, ADisabledButtonMovesItsPictureAndTakesTouchesOnlyWhenAskedAndVisible) {
    const auto holder = ui::make<ui::View>(ui::Rect{0, 0, 200, 200});
    const auto button = ui::make<MessagesViewSendButton>();
    holder->addSubview(button);
    button->setFrame({80, 80, 30, 30});
    button->setImage(ui::Image::drawn({20, 20}, 1, false, [](QPainter&) {}), ui::ControlStateNormal);
    const ui::Rect content = button->contentRect(button->bounds());
    const ui::Rect enabled = button->imageRect(content);
    // Set while the button is enabled, where it must not move the picture yet.
    button->disabledImageOffsetX = 4.33;
    EXPECT_EQ(button->imageRect(content), enabled);
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->imageRect(content).origin.x, enabled.origin.x + 4.33);

    struct Case {
        const char* name;
        bool takes;
        double alpha;
        bool hidden;
        bool hit;
    };
    const Case cases[] = {
        {"asked", true, 1, false, true},
        {"asked, almost transparent", true, 0.005, false, false},
        {"asked, hidden", true, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->takesTouchesWhileDisabled = c.takes;
        button->setAlpha(c.alpha);
        button->setHidden(c.hidden);
        // The point is the centre of the button's frame in the holder (80 + 15), so a miss comes
        // from the button's state and not from the position.
        EXPECT_EQ(holder->hitTest({95, 95}) == button, c.hit);
    }
}

}  // namespace
}  // namespace velkaro
