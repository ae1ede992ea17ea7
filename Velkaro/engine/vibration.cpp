#include "Velkaro/engine/vibration.h"

#include "Velkaro/engine/scene_player_view_controller.h"

namespace velkaro {

namespace {

constexpr double repeatInterval = 1.0;

}  // namespace

Vibration::Pattern Vibration::patternFor(const QString& choice) {
    if (choice == QLatin1String("Once")) return Pattern::once;
    if (choice == QLatin1String("Continuous") || choice == QLatin1String("Continuously")) return Pattern::continuous;
    return Pattern::none;
}

void Vibration::pulse() {
    if (const auto& vibrate = ScenePlayerViewController::vibrate()) vibrate();
}

void Vibration::start(const QString& choice, const foundation::LifetimeToken& lifetime) {
    const Pattern pattern = patternFor(choice);
    if (pattern == Pattern::none || lifetime.hasEnded()) return;
    pulse();
    if (pattern != Pattern::continuous) return;
    stop();
    repeat_ = foundation::Clock::shared().schedule(repeatInterval, &Vibration::pulse, lifetime, repeatInterval);
}

void Vibration::stop() {
    if (repeat_) repeat_->invalidate();
    repeat_.reset();
}

}  // namespace velkaro
