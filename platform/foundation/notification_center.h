#pragma once

#include "platform/foundation/lifetime.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace foundation {

struct Notification {
    QString name;
    const void* object = nullptr;  // the sender, for identity only
    QVariantMap userInfo;
};

// Identifies one observer registration; 0 is no registration.
struct ObserverToken {
    quint64 id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ObserverToken, ObserverToken) = default;
};

// Delivers posted notifications synchronously, on the posting thread, to the observers of
// their name. Observers added or removed while a notification is being delivered are safe:
// one removed is not called again, one added is called from the next post on.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // With an object, only notifications posted with that sender reach the observer.
    ObserverToken addObserver(const QString& name, Callback callback, const void* object = nullptr);
    // The same, removed when lifetime ends.
    ObserverToken addObserver(const QString& name, const LifetimeToken& lifetime, Callback callback,
                              const void* object = nullptr);
    void removeObserver(ObserverToken token);
    void post(const QString& name, const void* object = nullptr, const QVariantMap& userInfo = {});

private:
    struct Observer {
        ObserverToken token;
        QString name;
        const void* object = nullptr;
        Callback callback;
        bool removed = false;
        LifetimeBinding binding;
    };
    std::mutex mutex_;
    quint64 lastId_ = 0;
    std::vector<std::shared_ptr<Observer>> observers_;
};

// Removes its observer when it goes away.
class ScopedObserver {
public:
    ScopedObserver() = default;
    ScopedObserver(NotificationCenter& center, ObserverToken token) : center_(&center), token_(token) {}
    ScopedObserver(ScopedObserver&& other) noexcept { *this = std::move(other); }
    ScopedObserver& operator=(ScopedObserver&& other) noexcept;
    ~ScopedObserver() { reset(); }
    void reset();

private:
    NotificationCenter* center_ = nullptr;  // not owned; centres outlive their observers
    ObserverToken token_;
};

}  // namespace foundation
