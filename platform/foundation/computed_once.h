#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace foundation {

// A value worked out once, by whichever thread asks first; a thread asking while that one works waits for its
// result instead of working it out again. A making that throws leaves the value unmade, so the next to ask
// makes it.
template <typename Value>
class ComputedOnce {
public:
    ComputedOnce() = default;
    ComputedOnce(const ComputedOnce&) = delete;
    ComputedOnce& operator=(const ComputedOnce&) = delete;

    // The value, made by make() unless it was made or is being made. The reference holds while this lives.
    template <typename Make>
    const Value& get(Make&& make) {
        std::unique_lock lock(mutex_);
        made_.wait(lock, [this] { return !making_; });
        if (value_) return *value_;
        making_ = true;
        lock.unlock();
        try {
            Value value = std::forward<Make>(make)();
            lock.lock();
            value_.emplace(std::move(value));
        } catch (...) {
            if (!lock.owns_lock()) lock.lock();
            making_ = false;
            made_.notify_all();
            throw;
        }
        making_ = false;
        made_.notify_all();
        return *value_;
    }

private:
    std::mutex mutex_;
    std::condition_variable made_;
    bool making_ = false;
    std::optional<Value> value_;
};

}  // namespace foundation
