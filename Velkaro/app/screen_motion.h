#pragma once

namespace ui {
class View;
}

namespace velkaro {

// Whether what the window shows is still on its way somewhere: an animation that comes to an end by the
// clock time `horizon` has not reached it, something moves frame by frame, or a video waits for its first
// picture. An animation that repeats for ever or ends later does not count: it is the screen's own
// motion (a hint that rises and fades over seconds, again and again), which no picture waits for.
bool stillMoving(const ui::View& window, double horizon);

}  // namespace velkaro
