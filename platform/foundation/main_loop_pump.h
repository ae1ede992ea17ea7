#pragma once

#include "platform/foundation/clock.h"

#include <QCoreApplication>

namespace foundation {

// Turns the main loop around a step of virtual time: the queued events, then the clock moved on (what
// falls due fires), then what is due now, then the events that work queued.
inline void pumpMainLoop(VirtualClock& clock, double seconds = 0) {
    QCoreApplication::processEvents();
    clock.advance(seconds);
    clock.runPending();
    QCoreApplication::processEvents();
}

}  // namespace foundation
