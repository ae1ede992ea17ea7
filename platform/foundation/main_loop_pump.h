#pragma once

#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch_queues_idle.h"

#include <QCoreApplication>

#include <functional>
#include <thread>

namespace foundation {

// Turns the main loop around a stretch of virtual time: the queued events, then the clock moved on (what
// falls due fires), then what is due now, then the events that work queued. With a step the time moves
// in steps of that size, the loop turning between them, so animations and delayed work run as they
// would between frames.
inline void pumpMainLoop(VirtualClock& clock, double seconds = 0, double step = 0) {
    if (step > 0) {
        for (double passed = 0; passed < seconds; passed += step) {
            QCoreApplication::processEvents();
            clock.advance(step);
            clock.runPending();
        }
    } else {
        QCoreApplication::processEvents();
        clock.advance(seconds);
        clock.runPending();
    }
    QCoreApplication::processEvents();
}

// Turns the main loop until every dispatch queue has finished what it was given, taking what the queues
// send back; no clock moves. What a worker answers lands at the same point of a run however long the
// machine took to do it.
inline void turnUntilQueuesIdle() {
    QCoreApplication::processEvents();
    while (!dispatchQueuesIdle()) {
        std::this_thread::yield();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

// The same, then what falls due now on the clock, which stands still.
inline void turnUntilQueuesIdle(VirtualClock& clock) {
    turnUntilQueuesIdle();
    clock.runPending();
    QCoreApplication::processEvents();
}

// Turns the main loop until done() holds, moving the clock on by step between turns once the queues are
// idle, for at most limit seconds of the clock: true when done() held.
inline bool pumpMainLoopUntil(VirtualClock& clock, const std::function<bool()>& done, double step, double limit) {
    for (double passed = 0;; passed += step) {
        turnUntilQueuesIdle(clock);
        if (done()) return true;
        if (passed >= limit) return false;
        clock.advance(step);
    }
}

}  // namespace foundation
