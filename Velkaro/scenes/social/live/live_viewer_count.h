#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <random>

namespace velkaro {

// The viewer badge's number: plain digits below 1000 (negative ones too), else thousands, a dot and
// three digits ("1.005", "1234.567").
QString liveViewerText(std::int64_t count);

// One viewer tick: the count moves by the increment and, when noiseRange is above 0, by a draw from
// -noiseRange to noiseRange - 1; it saturates at the ends of the 64-bit range instead of wrapping.
std::int64_t advancedViewerCount(std::int64_t count, std::int64_t increment, std::int64_t noiseRange, std::mt19937& random);

// Seconds between ticks of a rate per second, or between viewer updates; none for a value that starts
// no timer (zero, negative, not finite).
std::optional<double> liveTimerInterval(double seconds);

}  // namespace velkaro
