#pragma once

#include <memory>
#include <mutex>

namespace devices {

// The process-wide instance of a device service: the system's (SystemService) until a test puts its own in
// place; putting none back restores a system one. Any thread.
template <class Service, class SystemService>
class SharedService {
public:
    static std::shared_ptr<Service> get() {
        std::lock_guard lock(mutex());
        return slot();
    }
    static void set(std::shared_ptr<Service> service) {
        std::lock_guard lock(mutex());
        slot() = service ? std::move(service) : std::make_shared<SystemService>();
    }

private:
    static std::mutex& mutex() {
        static std::mutex guard;
        return guard;
    }
    static std::shared_ptr<Service>& slot() {
        static std::shared_ptr<Service> service = std::make_shared<SystemService>();
        return service;
    }
};

}  // namespace devices
