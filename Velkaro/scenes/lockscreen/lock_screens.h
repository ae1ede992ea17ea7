#pragma once

namespace velkaro {

// Registers every lock screen: the classic, os16 and os26 ones and the now-playing screens.
void registerLockScreens();

}  // namespace velkaro
