#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

namespace velkaro {

// The imitated system look. Comparisons use the order of declaration; the raw value is the
// look's system version (999 and 1000 for the two looks after the newest).
enum class Appearance { os9, os10, os11, os12, os13, os14, os15, os16, os17, os18, os26, os27, mouse, quillon1 };

int appearanceOrder(Appearance look);
int appearanceRawValue(Appearance look);
std::optional<Appearance> appearanceFromRawValue(int raw);

// Whether the look is `from` or a later one.
inline bool lookAtLeast(Appearance look, Appearance from) { return appearanceOrder(look) >= appearanceOrder(from); }

// One step of a value that changes with the look: `value` holds from look `from` on.
template <class Value>
struct LookStep {
    Appearance from;
    Value value;
};

// The value of the newest step the look has reached, whatever order the steps are written in.
// Before the oldest step the value is the type's empty one, so a list that starts at a later look
// reads as "nothing before that look".
template <class Value>
Value byLook(Appearance look, std::initializer_list<LookStep<Value>> steps) {
    const LookStep<Value>* chosen = nullptr;
    for (const auto& step : steps) {
        if (lookAtLeast(look, step.from) && (!chosen || lookAtLeast(step.from, chosen->from))) chosen = &step;
    }
    return chosen ? chosen->value : Value{};
}

// The connection the status bar shows.
enum class Network { wifi, lte, mobile5g, mobile4g, off };

// The status bar's location arrow: none, the geofence outline or the filled arrow.
enum class LocationMode { none, geofence, normal };

// The status bar's privacy dot of a running camera or microphone.
enum class StatusBarDotMode { none, camera, microphone };

}  // namespace velkaro
