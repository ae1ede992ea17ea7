#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace testsupport {

// Runs the main loop until done says so, for work that arrives from other threads (decoders,
// detectors). The deadline only guards against a hang; it measures nothing.
inline bool runMainLoopUntil(const std::function<bool()>& done, int deadlineMilliseconds = 20000) {
    QDeadlineTimer deadline(deadlineMilliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace testsupport
