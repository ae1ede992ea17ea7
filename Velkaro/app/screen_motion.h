#pragma once

#include <cstdint>

namespace ui {
class View;
}

namespace velkaro {

// Watches whether what a window shows is still on its way somewhere.
class ScreenMotion {
public:
    ScreenMotion();

    // Since the last call (or since made): something moved frame by frame; or now: an animation that
    // comes to an end by the clock time `horizon` has not reached it, or a video waits for its first
    // picture. An animation that repeats for ever or ends later does not count: it is the screen's own
    // motion (a hint that rises and fades over seconds, again and again), which no picture waits for.
    bool stillMoving(const ui::View& window, double horizon);

private:
    std::uint64_t framesSeen_;
};

}  // namespace velkaro
