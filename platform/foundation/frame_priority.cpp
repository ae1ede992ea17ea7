/*
 * Moves the calling thread to a fixed lead in niceness over the value seen on the first call,
 * which a function-local static keeps for the whole process.
 */
#include "platform/foundation/frame_priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace foundation {

namespace {

constexpr int highestNice = -20;

// On Linux the niceness of PRIO_PROCESS with a thread's id is that thread's alone.
id_t thisThread() { return static_cast<id_t>(gettid()); }

std::optional<int> niceOfThisThread() {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thisThread());
    // -1 is also a valid niceness, so errno, cleared beforehand, tells a failure from a real -1.
    if (nice == -1 && errno != 0) return std::nullopt;
    return nice;
}

}  // namespace

bool raiseFramePriority() {
    static const std::optional<int> started = niceOfThisThread();
    const std::optional<int> now = niceOfThisThread();
    if (!started || !now) return false;
    const int wanted = std::max(highestNice, *started - framePriorityLead);
    if (*now <= wanted) return true;
    return setpriority(PRIO_PROCESS, thisThread(), wanted) == 0;
}

}  // namespace foundation
