#pragma once

#include "platform/foundation/clock.h"

#include <QCoreApplication>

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

}  // namespace foundation
