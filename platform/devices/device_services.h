#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace devices {

// What the device lets the app use, and asks the user about on first use.
enum class Permission { Camera, Microphone, PhotoLibrary };
enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized, Limited };

QString permissionName(Permission permission);

// The device's permission answers. Requests answer once, on any thread.
class DeviceServices {
public:
    using Answer = std::function<void(bool granted)>;

    virtual ~DeviceServices() = default;
    virtual AuthorizationStatus authorizationStatus(Permission permission) const = 0;
    virtual void requestAccess(Permission permission, Answer answer) = 0;

    // The process's services: the system's unless a test put its own in place.
    static std::shared_ptr<DeviceServices> shared();
    static void setShared(std::shared_ptr<DeviceServices> services);
};

// This machine's answers: camera and microphone are granted when such a device exists, else restricted;
// the photo library is always granted.
class SystemDeviceServices : public DeviceServices {
public:
    AuthorizationStatus authorizationStatus(Permission permission) const override;
    void requestAccess(Permission permission, Answer answer) override;
};

// Scripted answers for tests: a status per permission, requests recorded, and each answered either at once
// (a scripted answer) or later by answerPending. An answer moves the status to authorised or denied.
class FakeDeviceServices : public DeviceServices {
public:
    AuthorizationStatus authorizationStatus(Permission permission) const override;
    void requestAccess(Permission permission, Answer answer) override;

    void setStatus(Permission permission, AuthorizationStatus status);
    // Requests from now on are answered at once with granted.
    void answerRequests(Permission permission, bool granted);
    // Answers the waiting requests of a permission; false when none waits.
    bool answerPending(Permission permission, bool granted);
    // Every permission asked for, in order.
    std::vector<Permission> requests() const;

private:
    struct Entry {
        AuthorizationStatus status = AuthorizationStatus::NotDetermined;
        std::optional<bool> scripted;
        std::vector<Answer> waiting;
    };
    Entry& entry(Permission permission) { return entries_[static_cast<int>(permission)]; }
    const Entry& entry(Permission permission) const { return entries_[static_cast<int>(permission)]; }

    mutable std::mutex mutex_;
    Entry entries_[3];
    std::vector<Permission> requests_;
};

// Puts services in place for a scope and restores the previous ones.
class ScopedDeviceServices {
public:
    explicit ScopedDeviceServices(std::shared_ptr<DeviceServices> services);
    ~ScopedDeviceServices();
    ScopedDeviceServices(const ScopedDeviceServices&) = delete;
    ScopedDeviceServices& operator=(const ScopedDeviceServices&) = delete;

private:
    std::shared_ptr<DeviceServices> previous_;
};

}  // namespace devices
