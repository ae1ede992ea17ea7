#include "Velkaro/keyboard/forwarding_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace velkaro {
namespace {

// Two keys 40 wide with a 20-point gap, inside a 200 × 100 forwarding view; every control event a
// key gets is written down as "name:event".
struct ForwardingRig {
    ForwardingRig() : forwarding(ui::make<ForwardingView>(ui::Rect{0, 0, 200, 100})) {
        root->addSubview(forwarding);
        for (const auto& [name, x] : {std::pair{"a", 10.0}, {"b", 70.0}, {"c", 130.0}}) {
            auto key = ui::make<ui::Control>(ui::Rect{x, 10, 40, 40});
            forwarding->addSubview(key);
            for (const auto& [event, label] : {std::pair{ui::ControlEventTouchDown, "down"}, {ui::ControlEventTouchDownRepeat, "repeat"},
                                               {ui::ControlEventTouchDragInside, "inside"}, {ui::ControlEventTouchDragEnter, "enter"},
                                               {ui::ControlEventTouchDragExit, "exit"}, {ui::ControlEventTouchUpInside, "up"},
                                               {ui::ControlEventTouchCancel, "cancel"}}) {
                const QString entry = QStringLiteral("%1:%2").arg(QLatin1String(name), QLatin1String(label));
                key->addAction([this, entry](ui::Control&) { events << entry; }, event);
            }
            keys.push_back(key);
        }
    }
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect{0, 0, 300, 200});
    std::shared_ptr<ForwardingView> forwarding;
    std::vector<std::shared_ptr<ui::Control>> keys;
    std::shared_ptr<ui::EventDispatcher> dispatcher = ui::EventDispatcher::create(root);
    ui::TouchInjector fingers{dispatcher, clock.clock()};
    QStringList events;
};

TEST(ForwardingView, TouchesInGapsGoToTheNearestKeyTiesToTheFirst) {
    ForwardingRig rig;
    // A finger lifted in a gap is outside its key: the key gets a cancel, not an up.
    rig.fingers.tap({55, 30});  // 5 from a, 15 from b
    rig.fingers.wait(1);
    rig.fingers.tap({60, 30});  // 10 from each
    rig.fingers.wait(1);
    rig.keys[0]->setHidden(true);
    rig.fingers.tap({30, 30});  // inside hidden a: b is the nearest visible key
    EXPECT_EQ(rig.events, (QStringList{"a:down", "a:cancel", "a:down", "a:cancel", "b:down", "b:cancel"}));
}

TEST(ForwardingView, DoubleTapSendsDownThenRepeat) {
    ForwardingRig rig;
    rig.fingers.tap({30, 30}, 2);
    EXPECT_EQ(rig.events, (QStringList{"a:down", "a:up", "a:down", "a:repeat", "a:up"}));
}

TEST(ForwardingView, SlidingOffAndLiftingOutside) {
    ForwardingRig rig;
    const int finger = rig.fingers.down({30, 30});
    rig.fingers.move(finger, {90, 30});
    rig.fingers.move(finger, {250, 30});  // outside the view: no key
    rig.fingers.up(finger, {250, 30});
    rig.fingers.wait(1);
    const int second = rig.fingers.down({30, 30});
    rig.fingers.up(second, {30, 80});  // still nearest a, but outside its bounds
    EXPECT_EQ(rig.events, (QStringList{"a:down", "a:exit", "b:enter", "b:exit", "a:down", "a:cancel"}));
}

TEST(ForwardingView, ASecondFingerTakesTheKeyOfTheFirst) {
    ForwardingRig rig;
    const int first = rig.fingers.down({30, 30});
    const int second = rig.fingers.down({150, 30});
    rig.fingers.move(second, {30, 30});
    rig.fingers.up(first, {30, 30});
    EXPECT_EQ(rig.events, (QStringList{"a:down", "c:down", "c:exit", "a:inside"}));
}

TEST(ForwardingView, ResetCancelsHeldKeysAndForgetsTheTouch) {
    ForwardingRig rig;
    const int finger = rig.fingers.down({30, 30});
    rig.forwarding->resetTrackedViews();
    rig.fingers.move(finger, {32, 30});
    EXPECT_EQ(rig.events, (QStringList{"a:down", "a:cancel", "a:enter"}));
}

}  // namespace
}  // namespace velkaro
