#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace velkaro {

// The timed arrivals of a screen, each due at a clock time and belonging to one arrival generation. A
// display link hands it each frame; on time every entry due by then arrives in that frame, while after a
// stall (a frame later than one frame's length) only the entries due with the first arrive and the rest
// keep their spacing from that moment instead of arriving in a burst.
class NotificationArrivalQueue {
public:
    struct Entry {
        double due = 0;
        std::int64_t generation = 0;
        std::function<void()> arrive;
    };

    // Frames are never counted shorter than this.
    static constexpr double frameFloor = 1.0 / 60;

    void add(double due, std::int64_t generation, std::function<void()> arrive);
    // One frame at `now`, `frameLength` after the last: drops the entries of other generations and gives
    // the closures due now, in order, already taken off the queue.
    std::vector<std::function<void()>> takeDue(double now, double frameLength, std::int64_t generation);
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace velkaro
