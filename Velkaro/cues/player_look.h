#pragma once

#include <QString>

#include <optional>

namespace velkaro {

// The imitated system look. Comparisons use the order of declaration; the raw value is the
// look's system version (999 and 1000 for the two looks after the newest).
enum class Appearance { os9, os10, os11, os12, os13, os14, os15, os16, os17, os18, os26, os27, mouse, quillon1 };

int appearanceOrder(Appearance look);
int appearanceRawValue(Appearance look);
std::optional<Appearance> appearanceFromRawValue(int raw);

// The look tests: each compares the look's order with the named look.
struct LookTests {
    Appearance look;
    bool isOS11() const { return look == Appearance::os11; }
    bool isMouseOS() const { return look == Appearance::mouse; }
    bool os14AndLater() const { return appearanceOrder(look) > appearanceOrder(Appearance::os13); }
    bool os15AndLater() const { return appearanceOrder(look) > appearanceOrder(Appearance::os14); }
    bool os16AndLater() const { return appearanceOrder(look) > appearanceOrder(Appearance::os15); }
    bool os17AndLater() const { return appearanceOrder(look) > appearanceOrder(Appearance::os16); }
    bool os18AndLater() const { return appearanceOrder(look) > appearanceOrder(Appearance::os17); }
    bool os26AndLater() const { return appearanceOrder(look) > appearanceOrder(Appearance::os18); }
    bool os27AndLater() const { return appearanceOrder(look) > appearanceOrder(Appearance::os26); }
};

// The connection the status bar shows.
enum class Network { wifi, lte, mobile5g, mobile4g, off };

// The status bar's location arrow.
enum class LocationMode { none, geofence, normal };

}  // namespace velkaro
