#pragma once

namespace velkaro {

// Registers the single-purpose system screens.
void registerSystemScreens();

}  // namespace velkaro
