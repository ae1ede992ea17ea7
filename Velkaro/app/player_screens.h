#pragma once

namespace velkaro {

// Puts the player's own chrome and screens in place of the engine's placeholders. Every way of running
// the player (window, render, shots, inline child) calls it first, so a new screen is registered here once.
void installPlayerScreens();

}  // namespace velkaro
