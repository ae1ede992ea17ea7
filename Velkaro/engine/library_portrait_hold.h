#pragma once

#include <functional>

namespace velkaro {

// Holds the scene library's screen in portrait while a screen below the library (the colour-calibration
// panel) is shown. The library's root registers the handler that applies the hold to itself and has the
// orientation re-evaluated; without one, holding does nothing.
class LibraryPortraitHold {
public:
    using Handler = std::function<void(bool portraitOnly)>;
    static void setHandler(Handler handler);
    static void set(bool portraitOnly);
};

}  // namespace velkaro
