#include "platform/devices/screen_services.h"

#include "platform/devices/shared_service.h"

#include <algorithm>
#include <cmath>

namespace devices {

namespace {

double clampedBrightness(double brightness) { return std::isnan(brightness) ? 0 : std::clamp(brightness, 0.0, 1.0); }

}  // namespace

std::shared_ptr<IdleTimer> IdleTimer::shared() { return SharedService<IdleTimer, SystemIdleTimer>::get(); }

void IdleTimer::setShared(std::shared_ptr<IdleTimer> timer) { SharedService<IdleTimer, SystemIdleTimer>::set(std::move(timer)); }

std::shared_ptr<ScreenBrightness> ScreenBrightness::shared() {
    return SharedService<ScreenBrightness, SystemScreenBrightness>::get();
}

void ScreenBrightness::setShared(std::shared_ptr<ScreenBrightness> brightness) {
    SharedService<ScreenBrightness, SystemScreenBrightness>::set(std::move(brightness));
}

void SystemScreenBrightness::setBrightness(double brightness) { brightness_ = clampedBrightness(brightness); }

void FakeIdleTimer::setDisabled(bool disabled) {
    disabled_ = disabled;
    changes_.push_back(disabled);
}

void FakeScreenBrightness::setBrightness(double brightness) {
    brightness_ = clampedBrightness(brightness);
    changes_.push_back(brightness_);
}

ScopedScreenServices::ScopedScreenServices(std::shared_ptr<IdleTimer> timer, std::shared_ptr<ScreenBrightness> brightness)
    : previousTimer_(IdleTimer::shared()), previousBrightness_(ScreenBrightness::shared()) {
    IdleTimer::setShared(std::move(timer));
    ScreenBrightness::setShared(std::move(brightness));
}

ScopedScreenServices::~ScopedScreenServices() {
    IdleTimer::setShared(previousTimer_);
    ScreenBrightness::setShared(previousBrightness_);
}

}  // namespace devices
