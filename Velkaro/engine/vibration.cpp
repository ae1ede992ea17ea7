/*
 * Turns a pattern into pulses: start() sends the first one itself and leaves the rest to a
 * repeating timer on the shared clock, which stop() invalidates.
 */
#include "Velkaro/engine/vibration.h"

#include "Velkaro/engine/scene_player_view_controller.h"

namespace velkaro {

namespace {

constexpr double repeatInterval = 1.0;

}  // namespace

void Vibration::pulse() {
    if (const auto& vibrate = ScenePlayerViewController::vibrate()) vibrate();
}

void Vibration::start(std::optional<VibratePattern> pattern, const foundation::LifetimeToken& lifetime) {
    if (!pattern || lifetime.hasEnded()) return;
    pulse();
    // A pattern of one pulse returns here and leaves a repeat that is already running untouched.
    if (pattern != VibratePattern::continuous) return;
    // Without this the older timer would go on pulsing while stop() reached only the newer one.
    stop();
    repeat_ = foundation::Clock::shared().schedule(repeatInterval, &Vibration::pulse, lifetime, repeatInterval);
}

void Vibration::stop() {
    if (repeat_) repeat_->invalidate();
    repeat_.reset();
}

}  // namespace velkaro
