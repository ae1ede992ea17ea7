#pragma once

#include <cstdint>

namespace foundation {

// A seed for what is drawn at random (hearts rising, a viewer count's noise), taken from the shared clock:
// on the virtual clock of a render it is the same in every run, on the real clock it differs each time.
std::uint32_t clockSeed();

}  // namespace foundation
