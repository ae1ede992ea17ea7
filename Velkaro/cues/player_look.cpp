/*
 * Converts looks to their order and raw value, and raw values back to looks.
 */
#include "Velkaro/cues/player_look.h"

#include <array>

namespace velkaro {

namespace {

// Follows the declaration order of Appearance, which indexes it: os26 is entry 10, holding 26. A
// new look needs its entry at the same position.
constexpr std::array rawValues{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 26, 27, 999, 1000};

}  // namespace

int appearanceOrder(Appearance look) { return static_cast<int>(look); }

int appearanceRawValue(Appearance look) { return rawValues[static_cast<std::size_t>(look)]; }

std::optional<Appearance> appearanceFromRawValue(int raw) {
    for (std::size_t order = 0; order < rawValues.size(); ++order) {
        if (rawValues[order] == raw) return static_cast<Appearance>(order);
    }
    return std::nullopt;
}

}  // namespace velkaro
