/*
 * Drives the keyboard and keypad remotes under a virtual clock and checks the texts they send and
 * when they close. A templated fixture shows one remote in a window, replaces its send callback
 * with one that collects texts, and turns points into touches for the dispatcher. Tests either tap
 * through that path or call the screen's methods directly, then compare the collected list. Time
 * moves only when a test advances the clock, so timer limits can be probed exactly.
 */
#include "Velkaro/remote/remote_view_controller.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/window.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A remote screen in a window of a landscape or portrait phone, its texts collected.
template <class Screen>
struct ShownRemote {
    // The callback captures this, so the fixture has to stay where it was built; the tests keep it
    // as a local.
    explicit ShownRemote(ui::Size size) : window(ui::make<ui::Window>(ui::Rect{{0, 0}, size})) {
        screen = ui::make<Screen>();
        screen->send = [this](const QString& text) { sent << text; };
        screen->showAsRoot(window);
        window->layoutIfNeeded();
        dispatcher = ui::EventDispatcher::create(window);
    }
    void tap(ui::Point point) {
        for (const ui::TouchPhase phase : {ui::TouchPhase::Began, ui::TouchPhase::Ended})
            dispatcher->handleTouch({1, phase, point, foundation::Clock::shared().now(), 1});
    }
    // The key whose caption label reads text.
    std::shared_ptr<ui::Button> key(const QString& caption) {
        // Matches on the label's exact text, then takes a button from the same container. A later
        // match in the depth-first walk overwrites an earlier one, and the result is null when
        // nothing matches.
        std::shared_ptr<ui::Button> found;
        std::function<void(const std::shared_ptr<ui::View>&)> search = [&](const std::shared_ptr<ui::View>& view) {
            for (const auto& child : view->subviews()) {
                const auto label = std::dynamic_pointer_cast<ui::Label>(child);
                if (label && label->text() == caption)
                    for (const auto& sibling : view->subviews())
                        if (auto button = std::dynamic_pointer_cast<ui::Button>(sibling)) found = button;
                search(child);
            }
        };
        search(screen->view());
        return found;
    }

    // Declared first so that it is built before the window and screen and destroyed after them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<ui::EventDispatcher> dispatcher;
    QStringList sent;
};

TEST(RemoteViewControllerTest, DeviceMenuSendsOnlyOnASecondTapWithinThreeSeconds) {
    struct Case {
        std::vector<double> gaps;  // seconds before each tap after the first
        int sceneMenus;
    };
    // The limit runs from the latest tap, not the first: with gaps 2 and 2 the taps fall at 0, 2
    // and 4 s, and both later ones send. With 3.1 and 1 the tap at 3.1 s only arms again, and the
    // one at 4.1 s sends.
    const Case cases[] = {{{2.9}, 1}, {{3.1}, 0}, {{2, 2}, 2}, {{3.1, 1}, 1}};
    for (const auto& c : cases) {
        ShownRemote<KeypadRemoteViewController> remote({440, 956});
        remote.screen->didTapDeviceMenu();
        for (const double gap : c.gaps) {
            remote.clock.advance(gap);
            remote.screen->didTapDeviceMenu();
        }
        EXPECT_EQ(remote.sent.count("SceneMenu"), c.sceneMenus) << c.gaps.size() << " taps, first gap " << c.gaps[0];
        EXPECT_TRUE(remote.screen->isUnlocked);
        // Just past the 3.0 s delay since the last tap, so the button must have disarmed, even
        // after a tap that sent.
        remote.clock.advance(3.01);
        EXPECT_FALSE(remote.screen->isUnlocked);
    }
}

TEST(RemoteViewControllerTest, KeysSendTheirCaptionLowerCasedAndResetSendsOne) {
    ShownRemote<KeyboardRemoteViewController> remote({956, 440});
    const auto q = remote.key("Q");
    ASSERT_TRUE(q);
    // Touches are given in window coordinates, so the key's bounds are converted before its centre
    // is tapped.
    const ui::Rect frame = q->convertRect(q->bounds(), remote.window.get());
    remote.tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    remote.screen->resetPressed();
    remote.screen->advancePressed();
    remote.screen->backPressed();
    EXPECT_EQ(remote.sent, QStringList({"q", "1", "UIKeyInputRightArrow", "UIKeyInputLeftArrow"}));

    // A key without a caption label sends nothing; one with an empty caption sends the empty text.
    auto bare = ui::make<ui::View>();
    auto button = ui::make<ui::Button>();
    bare->addSubview(button);
    EXPECT_FALSE(RemoteViewController::keyCaption(*button));
    bare->addSubview(ui::make<ui::Label>());
    // QString() equals any empty text, so this tells a present but empty caption from a missing
    // one.
    EXPECT_EQ(RemoteViewController::keyCaption(*button), QString());

    ShownRemote<KeypadRemoteViewController> keypad({440, 956});
    keypad.screen->resetPressed();
    EXPECT_EQ(keypad.sent, QStringList({"1"}));
}

TEST(RemoteViewControllerTest, KeyboardRemoteClosesOnlyForATapInATopCorner) {
    const double width = 956;
    // The 60-point limit is exclusive on both axes: x = 59 closes and x = 60 does not, nor does y
    // = 60 at x = 10. On the right, 956 - 59 = 897 is still inside the corner.
    const std::pair<ui::Point, bool> taps[] = {
        {{59, 10}, true}, {{width - 59, 10}, true}, {{60, 10}, false}, {{100, 60}, false}, {{10, 60}, false}};
    for (const auto& [point, closes] : taps) {
        foundation::ScopedVirtualClock clock;
        auto presenter = ui::make<ui::ViewController>();
        auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, {width, 440}});
        presenter->showAsRoot(window);
        auto remote = ui::make<KeyboardRemoteViewController>();
        remote->send = [](const QString&) {};
        presenter->present(remote, false);
        remote->view()->setFrame({{0, 0}, {width, 440}});
        remote->closeIfInCorner(point);
        // Gives a dismissal a virtual second to finish before the presenter is asked.
        clock.advance(1);
        EXPECT_EQ(presenter->presentedViewController() == nullptr, closes) << point.x << "," << point.y;
    }
}

}  // namespace
}  // namespace velkaro
