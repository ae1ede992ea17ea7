/*
 * Mixes hashes of the shared clock's time and date, folding the upper half in before the cast cuts
 * it off.
 */
#include "platform/foundation/clock_seed.h"

#include "platform/foundation/clock.h"

#include <functional>

namespace foundation {

std::uint32_t clockSeed() {
    const Clock& clock = Clock::shared();
    const auto mixed = std::hash<double>{}(clock.now()) ^ std::hash<qint64>{}(clock.currentDateTime().toMSecsSinceEpoch());
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace foundation
