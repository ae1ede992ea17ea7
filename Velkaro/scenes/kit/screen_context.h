#pragma once

#include "Velkaro/scenes/kit/screen_look.h"

namespace velkaro {

class ScenePlayerViewController;

// The look context of the scene a screen plays in, as SceneScreen hands it to its step: for the screens
// that share a base of their own and build their step there.
ScreenLook screenLookOf(const ScenePlayerViewController& screen);

}  // namespace velkaro
