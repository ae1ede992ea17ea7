#pragma once

#include "Velkaro/cues/cue_settings.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace velkaro {

// The stopwatch's time, measured from the uptime so that it can start at a set value and be jumped by a
// set step without the audience noticing. The shown time is always worked out again from the uptime,
// never added up frame by frame, so dropped frames never make it drift.
class StopwatchClock {
public:
    struct Lap {
        QUuid id;
        // From 1.
        int index = 0;
        // The shown time when the lap was taken.
        double time = 0;
    };

    // Offset added to every shown time ("Start At").
    double startTime = 0;
    // The jump of one arrow key ("Skip ahead").
    double skipTime = 1;

    bool isRunning() const { return running_; }
    double accumulated() const { return accumulated_; }
    // Newest first.
    const std::vector<Lap>& laps() const { return laps_; }

    // The shown time at uptime now.
    double displayedTime(double now) const;
    // Runs from now on; the first start after a reset takes lap 1.
    void start(double now);
    // Banks the time shown now.
    void stop(double now);
    // Back to no time and no laps; the display shows startTime.
    void reset();
    // Jumps the time by steps of skipTime (negative: back), never below no time at all.
    void skip(int steps);
    // Whether Reset has something to clear: time banked and a lap taken.
    bool canReset() const;

    static constexpr double resettableTime = 0.0001;

private:
    bool running_ = false;
    double startUptime_ = 0;
    double accumulated_ = 0;
    std::vector<Lap> laps_;
};

// "05:07.42" below an hour, "1:00:00.00" from one hour on; negative times show as no time.
QString formatStopwatchTime(double seconds);

// A seconds setting as the designer wrote it. Fractional settings are kept as 32-bit floats, whose
// nearest double lies a little off the written value (60.07 as 60.0699996…); the float's shortest
// decimal form is the written value.
std::optional<double> writtenSeconds(const SettingRead& setting);

}  // namespace velkaro
