#include "Velkaro/engine/awaited_touch.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

namespace velkaro::testing {
namespace {

// A screen whose step waits for two touches on a small control off the middle of the screen: a tap
// on a button, or a press held on a view that only a long press moves on.
class TouchAwaitingScreen : public ScenePlayerViewController {
public:
    explicit TouchAwaitingScreen(AwaitedTouch::Kind kind) : kind_(kind) {}

    void viewDidLoad() override {
        ScenePlayerViewController::viewDidLoad();
        control = ui::make<ui::Button>();
        control->setFrame({20, 300, 44, 44});
        view()->addSubview(control);
        const std::weak_ptr<TouchAwaitingScreen> weak = weakSelf<TouchAwaitingScreen>();
        if (kind_ == AwaitedTouch::Kind::tap) {
            control->addAction(lifetime(), foundation::guard(weak, [](TouchAwaitingScreen& screen, ui::Control&) { ++screen.moves; }),
                               ui::ControlEventTouchUpInside);
            return;
        }
        auto press = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
            if (recognizer.state() != ui::GestureRecognizerState::Began) return;
            if (const auto screen = weak.lock()) ++screen->moves;
        });
        press->setMinimumPressDuration(pressToMoveOn);
        ui::GestureRecognizer::add(control, press);
    }
    std::optional<AwaitedTouch> awaitedTouch() const override {
        if (moves >= touchesToMoveOn || !control) return std::nullopt;
        if (!AwaitedTouch::tapReaching(*control)) return std::nullopt;
        return kind_ == AwaitedTouch::Kind::tap ? AwaitedTouch::tapOn(*control) : AwaitedTouch::holdOn(*control, pressToMoveOn + 0.2);
    }

    static constexpr int touchesToMoveOn = 2;
    static constexpr double pressToMoveOn = 0.5;
    std::shared_ptr<ui::Button> control;
    int moves = 0;

private:
    AwaitedTouch::Kind kind_;
};

const QString key = QStringLiteral("SolidColor");

TEST(AwaitedTouchTest, TheAwaitedTouchLandsOnTheControlAndMovesTheStepOn) {
    for (const auto kind : {AwaitedTouch::Kind::tap, AwaitedTouch::Kind::hold}) {
        SCOPED_TRACE(kind == AwaitedTouch::Kind::tap ? "tap" : "hold");
        const ScopedScreenMaker maker(key, [kind](Appearance) { return ui::make<TouchAwaitingScreen>(kind); });
        ScreenStage stage({makeCue(key, "A")});
        stage.start();
        const auto screen = stage.shown<TouchAwaitingScreen>();
        ASSERT_TRUE(screen);
        const auto first = screen->awaitedTouch();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->kind, kind);
        // The control's middle in the window, not the screen's.
        EXPECT_EQ(first->location, (ui::Point{42, 322}));
        // A tap where the control is not moves nothing on.
        stage.tap(ui::Point{200, 400});
        EXPECT_EQ(screen->moves, 0);
        // A press let go too soon is no long press.
        if (kind == AwaitedTouch::Kind::hold) {
            AwaitedTouch::tapOn(*screen->control).give(stage.fingers());
            stage.pump(0.1);
            EXPECT_EQ(screen->moves, 0);
        }
        int given = 0;
        while (given < 5 && stage.giveAwaitedTouch()) ++given;
        EXPECT_EQ(given, TouchAwaitingScreen::touchesToMoveOn);
        EXPECT_EQ(screen->moves, TouchAwaitingScreen::touchesToMoveOn);
        EXPECT_FALSE(screen->awaitedTouch());
    }
}

// A photo scrolled mostly off the top of its list, the rest under a bar, still takes a finger on the strip
// of it that shows; one wholly covered takes none.
TEST(AwaitedTouchTest, ATapReachesTheStripOfAViewThatShowsBelowABar) {
    const auto window = ui::make<ui::Window>(ui::Rect(0, 0, 200, 400));
    const auto list = ui::make<ui::View>(ui::Rect(0, 0, 200, 400));
    list->setClipsToBounds(true);
    window->addSubview(list);
    const auto photo = ui::make<ui::View>(ui::Rect(40, -150, 120, 200));
    list->addSubview(photo);
    const auto bar = ui::make<ui::View>(ui::Rect(0, 0, 200, 40));
    window->addSubview(bar);
    const auto tap = AwaitedTouch::tapReaching(*photo);
    ASSERT_TRUE(tap);
    EXPECT_EQ(window->hitTest(tap->location).get(), photo.get());
    EXPECT_GT(tap->location.y, 40);
    EXPECT_LT(tap->location.y, 50);
    bar->setFrame({0, 0, 200, 60});
    EXPECT_FALSE(AwaitedTouch::tapReaching(*photo));
}

}  // namespace
}  // namespace velkaro::testing
