#pragma once

#include <QtGlobal>

namespace media::testing {

// Rounds of a stress test; VK_MEDIA_STRESS_ROUNDS raises it to hunt a rare hang by hand.
inline int stressRounds(int fallback) {
    const int asked = qEnvironmentVariableIntValue("VK_MEDIA_STRESS_ROUNDS");
    return asked > 0 ? asked : fallback;
}

}  // namespace media::testing
