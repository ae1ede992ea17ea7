/*
 * Holds the arithmetic behind the viewer badge and the timers, free of any view; the one state it
 * changes is the caller's random generator.
 */
#include "Velkaro/scenes/social/live/live_viewer_count.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaro {

namespace {

// Keeps 2 × range within a 32-bit draw.
constexpr std::int64_t largestNoiseRange = std::numeric_limits<std::int32_t>::max();
// A faster timer would only flood the main queue.
constexpr double shortestInterval = 0.001;

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Two numbers of opposite sign can't overflow, so the sign of b alone tells which end was
    // passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

}  // namespace

QString liveViewerText(std::int64_t count) {
    if (count < 1000) return QString::number(count);
    // The padding keeps inner zeros: 1005 splits into 1 and 5 and reads "1.005".
    return QStringLiteral("%1.%2").arg(count / 1000).arg(count % 1000, 3, 10, QLatin1Char('0'));
}

std::int64_t advancedViewerCount(std::int64_t count, std::int64_t increment, std::int64_t noiseRange, std::mt19937& random) {
    count = saturatingAdd(count, increment);
    if (noiseRange <= 0) return count;
    const std::int64_t range = std::min(noiseRange, largestNoiseRange);
    // For a range of 3 this draws 0 to 5, which the subtraction below shifts to -3 to 2.
    std::uniform_int_distribution<std::int64_t> draw(0, 2 * range - 1);
    return saturatingAdd(count, draw(random) - range);
}

std::optional<double> liveTimerInterval(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    return std::max(seconds, shortestInterval);
}

}  // namespace velkaro
