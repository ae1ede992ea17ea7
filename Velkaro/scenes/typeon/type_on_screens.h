#pragma once

namespace velkaro {

// Registers the type-on text's screen.
void registerTypeOnScreens();

}  // namespace velkaro
