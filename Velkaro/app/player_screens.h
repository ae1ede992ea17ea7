#pragma once

#include <QString>

namespace velkaro {

// Puts the player's own chrome and screens in place of the engine's placeholders. Every way of running
// the player (window, render, shots, inline child) calls it first, so a new screen is registered here once.
// The camera records into documents (the library's folder unless given).
void installPlayerScreens(const QString& documents = {});

}  // namespace velkaro
