/*
 * Answers whether the app may use the camera, microphone and photo library, and lets tests replace
 * those answers. Callers go through DeviceServices::shared(); the system version derives its
 * answer from the devices present, while the fake keeps a status, an optional scripted answer and
 * a waiting list per permission. The fake guards its state with one mutex and runs callbacks only
 * after releasing it. ScopedDeviceServices swaps the shared instance and puts the old one back
 * when it ends.
 */
#include "platform/devices/device_services.h"

#include "platform/devices/shared_service.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QMediaDevices>

namespace devices {

QString permissionName(Permission permission) {
    switch (permission) {
    case Permission::Camera: return QStringLiteral("camera");
    case Permission::Microphone: return QStringLiteral("microphone");
    case Permission::PhotoLibrary: return QStringLiteral("photo library");
    }
    // Reached only by a value outside the enum, which gets a null string.
    return {};
}

std::shared_ptr<DeviceServices> DeviceServices::shared() { return SharedService<DeviceServices, SystemDeviceServices>::get(); }

void DeviceServices::setShared(std::shared_ptr<DeviceServices> services) {
    SharedService<DeviceServices, SystemDeviceServices>::set(std::move(services));
}

AuthorizationStatus SystemDeviceServices::authorizationStatus(Permission permission) const {
    switch (permission) {
    case Permission::Camera:
        return QMediaDevices::videoInputs().isEmpty() ? AuthorizationStatus::Restricted : AuthorizationStatus::Authorized;
    case Permission::Microphone:
        return QMediaDevices::audioInputs().isEmpty() ? AuthorizationStatus::Restricted : AuthorizationStatus::Authorized;
    case Permission::PhotoLibrary: return AuthorizationStatus::Authorized;
    }
    return AuthorizationStatus::Restricted;
}

void SystemDeviceServices::requestAccess(Permission permission, Answer answer) {
    // The answer arrives before this call returns, on the caller's thread, and no user is asked.
    // Restricted counts as a refusal.
    if (answer) answer(authorizationStatus(permission) == AuthorizationStatus::Authorized);
}

AuthorizationStatus FakeDeviceServices::authorizationStatus(Permission permission) const {
    std::lock_guard lock(mutex_);
    return entry(permission).status;
}

void FakeDeviceServices::requestAccess(Permission permission, Answer answer) {
    std::optional<bool> now;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(permission);
        auto& item = entry(permission);
        // A scripted refusal also lands here: the test is whether a script is set, not whether it
        // grants. Only an unscripted request is stored, leaving the status unchanged.
        if (item.scripted) {
            now = item.scripted;
            item.status = *now ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
        } else {
            item.waiting.push_back(std::move(answer));
        }
    }
    // Called outside the lock because the mutex is not recursive: a callback that used this object
    // again would deadlock.
    if (now && answer) answer(*now);
}

void FakeDeviceServices::setStatus(Permission permission, AuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    entry(permission).status = status;
}

void FakeDeviceServices::answerRequests(Permission permission, bool granted) {
    std::lock_guard lock(mutex_);
    entry(permission).scripted = granted;
}

bool FakeDeviceServices::answerPending(Permission permission, bool granted) {
    std::vector<Answer> waiting;
    {
        std::lock_guard lock(mutex_);
        auto& item = entry(permission);
        // The swap empties the stored list under the lock, so each request is answered once, and
        // one made from inside a callback waits for the next call.
        waiting.swap(item.waiting);
        if (!waiting.empty()) item.status = granted ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
    }
    for (const auto& answer : waiting) {
        if (answer) answer(granted);
    }
    return !waiting.empty();
}

std::vector<Permission> FakeDeviceServices::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

ScopedDeviceServices::ScopedDeviceServices(std::shared_ptr<DeviceServices> services) : previous_(DeviceServices::shared()) {
    DeviceServices::setShared(std::move(services));
}

ScopedDeviceServices::~ScopedDeviceServices() { DeviceServices::setShared(std::move(previous_)); }

}  // namespace devices
