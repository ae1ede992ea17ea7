#pragma once

#include "Velkaro/scenes/lockscreen/glassclock/glass_clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>

namespace velkaro {

// Holds a lock screen's set-up until its glass clock shows, at most two seconds: the plain time label hides
// meanwhile and comes back when the glass fails or is late. finish runs once, and nothing runs once the step
// has ended.
class GlassClockGate {
public:
    static constexpr double longestWait = 2.0;

    // With useGlass off the set-up finishes at once; otherwise update starts the glass clock with the
    // completion it is to call.
    static void open(bool useGlass, const std::shared_ptr<ui::View>& timeLabel,
                     const std::function<void(GlassClock::Completion)>& update, const foundation::LifetimeToken& step,
                     std::function<void()> finish);
};

}  // namespace velkaro
