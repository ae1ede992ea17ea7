#pragma once

namespace velkaro {

// Registers the now-playing lock screens and their pictures; once, at start-up.
void registerNowPlayingScreens();

}  // namespace velkaro
