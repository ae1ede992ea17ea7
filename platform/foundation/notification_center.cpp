/*
 * Keeps observers in registration order behind one mutex and calls them with that mutex released,
 * so a callback may add, remove or post. post() copies the matching observers first and looks at
 * each one's removed flag just before calling it. An observer tied to a lifetime also stores the
 * binding that removes it when the lifetime ends.
 */
#include "platform/foundation/notification_center.h"

#include <algorithm>
#include <utility>

namespace foundation {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

ObserverToken NotificationCenter::addObserver(const QString& name, Callback callback, const void* object) {
    std::lock_guard lock(mutex_);
    // The id is raised before use, so the first is 1 and 0 stays free for no registration.
    auto observer = std::make_shared<Observer>(Observer{ObserverToken{++lastId_}, name, object, std::move(callback), false, {}});
    observers_.push_back(observer);
    return observer->token;
}

ObserverToken NotificationCenter::addObserver(const QString& name, const LifetimeToken& lifetime, Callback callback,
                                              const void* object) {
    const ObserverToken token = addObserver(name, std::move(callback), object);
    // Bound without holding mutex_: on an ended lifetime the cancellation runs inline, and
    // removeObserver() locks that mutex itself.
    LifetimeBinding binding = lifetime.bind([this, token] { removeObserver(token); });
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(observers_.begin(), observers_.end(),
                                    [token](const auto& observer) { return observer->token == token; });
    // Not found when the lifetime had already ended and the observer was removed during bind();
    // the binding is then simply dropped.
    if (found != observers_.end()) (*found)->binding = std::move(binding);
    return token;
}

void NotificationCenter::removeObserver(ObserverToken token) {
    std::shared_ptr<Observer> removed;  // destroyed after the lock: its callback's captures may remove others
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(observers_.begin(), observers_.end(),
                                    [token](const auto& observer) { return observer->token == token; });
    if (found == observers_.end()) return;
    (*found)->removed = true;
    removed = std::move(*found);
    observers_.erase(found);
}

void NotificationCenter::post(const QString& name, const void* object, const QVariantMap& userInfo) {
    // Shared pointers keep a receiver and its callback alive through the loop even if it is
    // removed meanwhile. Observers added during delivery are not in this copy.
    std::vector<std::shared_ptr<Observer>> receivers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& observer : observers_) {
            if (observer->name == name && (!observer->object || observer->object == object)) receivers.push_back(observer);
        }
    }
    const Notification notification{name, object, userInfo};
    for (const auto& observer : receivers) {
        bool removed = false;
        {
            std::lock_guard lock(mutex_);
            removed = observer->removed;
        }
        if (!removed) observer->callback(notification);
    }
}

ScopedObserver& ScopedObserver::operator=(ScopedObserver&& other) noexcept {
    if (this == &other) return *this;
    reset();
    center_ = std::exchange(other.center_, nullptr);
    token_ = std::exchange(other.token_, ObserverToken{});
    return *this;
}

void ScopedObserver::reset() {
    // An empty or moved-from observer has no center, so resetting it again does nothing.
    if (center_ && token_) center_->removeObserver(token_);
    center_ = nullptr;
    token_ = ObserverToken{};
}

}  // namespace foundation
