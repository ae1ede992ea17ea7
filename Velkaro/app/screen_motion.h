#pragma once

namespace ui {
class View;
}

namespace velkaro {

// Whether what the window shows is still on its way somewhere: an animation that comes to an end has not
// reached it, something moves frame by frame, or a video waits for its first picture. An animation that
// repeats for ever does not count: a screen that moves for ever by design never comes to rest.
bool stillMoving(const ui::View& window);

}  // namespace velkaro
