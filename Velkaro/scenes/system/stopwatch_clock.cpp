/*
 * Keeps stopwatch time as a banked amount plus the uptime since the last start, and turns seconds
 * into the text on screen. start marks the uptime, stop moves the run into accumulated_, and
 * displayedTime adds startTime on top, so callers must pass the same uptime clock to all three.
 */
#include "Velkaro/scenes/system/stopwatch_clock.h"

#include "Velkaro/model/value_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velkaro {

double StopwatchClock::displayedTime(double now) const {
    const double base = accumulated_ + startTime;
    return running_ ? std::max(0.0, now - startUptime_) + base : base;
}

void StopwatchClock::start(double now) {
    if (running_) return;
    running_ = true;
    startUptime_ = now;
    if (laps_.empty()) {
        laps_.insert(laps_.begin(), Lap{.id = QUuid::createUuid(), .index = int(laps_.size()) + 1, .time = displayedTime(now)});
    }
}

void StopwatchClock::stop(double now) {
    // startTime comes off because displayedTime adds it again: from 60, a run from uptime 100 to
    // 105 shows 65 and banks 5. On a stopped clock the bank stays as it is.
    accumulated_ = displayedTime(now) - startTime;
    running_ = false;
}

void StopwatchClock::reset() {
    running_ = false;
    accumulated_ = 0;
    startUptime_ = 0;
    laps_.clear();
}

void StopwatchClock::skip(int steps) { accumulated_ = std::max(0.0, accumulated_ + steps * skipTime); }

bool StopwatchClock::canReset() const { return accumulated_ > resettableTime && !laps_.empty(); }

QString formatStopwatchTime(double seconds) {
    // A time written with hundredths keeps them although its double lies a hair below (0.29 × 100 gives
    // 28.999…); far less than a hundredth, so a running time still shows the hundredth it has reached.
    constexpr double hair = 1e-6;
    // Half the 64-bit range, so the cast to qint64 below cannot overflow.
    constexpr double largest = double(std::numeric_limits<qint64>::max() / 2);
    const double shown = std::isfinite(seconds) ? std::clamp(seconds * 100 + hair, 0.0, largest) : 0.0;
    const auto h = static_cast<qint64>(std::floor(shown));
    // 307.42 seconds is 30742 hundredths: 5 minutes, 7 seconds and 42, so 05:07.42.
    const qint64 minutes = h / 6000 % 60, wholeSeconds = h / 100 % 60, hundredths = h % 100;
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString belowHours = two(minutes) + QLatin1Char(':') + two(wholeSeconds) + QLatin1Char('.') + two(hundredths);
    if (h < 360000) return belowHours;
    return QString::number(h / 360000) + QLatin1Char(':') + belowHours;
}

std::optional<double> writtenSeconds(const SettingRead& setting) {
    if (!setting) return std::nullopt;
    const auto fraction = setting.as<FloatSetting>();
    if (!fraction) return setting.number();
    char digits[64];
    // Gives the shortest text that reads back as this float; parsing that text as a double then
    // gives the one nearest 60.07.
    const auto written = std::to_chars(digits, digits + sizeof digits, fraction->defaultValue);
    double value = 0;
    if (written.ec != std::errc() || std::from_chars(digits, written.ptr, value).ec != std::errc()) {
        return double(fraction->defaultValue);
    }
    return value;
}

}  // namespace velkaro
