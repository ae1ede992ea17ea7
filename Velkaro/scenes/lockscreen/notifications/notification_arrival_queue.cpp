/*
 * Holds closures with due times and hands back those whose time has come, leaving the caller to
 * run them. takeDue reads from the front and never sorts, so entries must be added in rising due
 * order: one placed behind a later entry waits for it.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_queue.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

void NotificationArrivalQueue::add(double due, std::int64_t generation, std::function<void()> arrive) {
    // A due time that is no number would hold the queue for ever: it counts as due at once.
    entries_.push_back({std::isfinite(due) ? due : 0, generation, std::move(arrive)});
}

std::vector<std::function<void()>> NotificationArrivalQueue::takeDue(double now, double frameLength, std::int64_t generation) {
    // Stale generations go first, so a dropped entry can neither arrive nor serve as the first due
    // time below.
    std::erase_if(entries_, [generation](const Entry& entry) { return entry.generation != generation; });
    std::vector<std::function<void()>> due;
    if (entries_.empty() || now < entries_.front().due) return due;
    const double first = entries_.front().due;
    const double late = now - first;
    const double frame = std::max(frameFloor, std::isfinite(frameLength) ? frameLength : frameFloor);
    const bool stalled = late > frame;
    // With entries at 10.0, 10.3 and 10.6 and a frame at 10.5, the first is 0.5 s late, so only
    // entries due by 10.0 are taken and the others move to 10.8 and 11.1.
    const double threshold = stalled ? first : now;
    const auto end = std::find_if(entries_.begin(), entries_.end(), [threshold](const Entry& entry) { return entry.due > threshold; });
    // The closures leave the queue before the caller runs them, so one that adds to or clears the
    // queue does not disturb this loop.
    for (auto entry = entries_.begin(); entry != end; ++entry) due.push_back(std::move(entry->arrive));
    entries_.erase(entries_.begin(), end);
    if (stalled) {
        for (auto& entry : entries_) entry.due += late;
    }
    return due;
}

}  // namespace velkaro
