#pragma once

#include "Velkaro/scenes/kit/screen_look.h"

namespace velkaro {

// The look a phone screen's own pieces (its lists, cards and players) draw with between its steps:
// the screen's look as it is now. The screen outlives the pieces it owns, so they hold it by address
// and never keep it, or the player behind the look, alive.
class ScreenLookSource {
public:
    virtual ~ScreenLookSource() = default;
    virtual ScreenLook currentLook() const = 0;
};

}  // namespace velkaro
