#pragma once

#include "platform/foundation/lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace foundation {
class Timer;
}

namespace ui {

// Calls back once per frame on the shared clock. Once started it keeps itself alive until invalidated,
// so every link belongs to something that stops it: a link made for a target stops by itself when
// the target is gone, one made for a lifetime when the lifetime ends. The callback reaches its owner
// through a weak capture or foundation::guard, never a strong one.
class DisplayLink : public std::enable_shared_from_this<DisplayLink> {
public:
    using Callback = std::function<void(DisplayLink& link)>;
    static std::shared_ptr<DisplayLink> create(std::weak_ptr<void> target, Callback callback);
    static std::shared_ptr<DisplayLink> create(const foundation::LifetimeToken& lifetime, Callback callback);
    ~DisplayLink();

    // Frames per second; 0, negative or invalid values mean the default of 60; at most 120.
    int preferredFramesPerSecond() const { return framesPerSecond_; }
    void setPreferredFramesPerSecond(int framesPerSecond);
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    void start();
    void invalidate();
    bool isValid() const { return valid_; }
    // Frames delivered so far over all links: what moves frame by frame has moved when it changes.
    static std::uint64_t framesDelivered();

    // The clock time of the frame being delivered, the next one's, and the frame interval.
    double timestamp() const { return timestamp_; }
    double targetTimestamp() const { return timestamp_ + duration(); }
    double duration() const { return 1.0 / framesPerSecond_; }

private:
    explicit DisplayLink(Callback callback) : callback_(std::move(callback)) {}
    void schedule();
    void fire();

    Callback callback_;
    std::weak_ptr<void> target_;
    bool hasTarget_ = false;
    std::shared_ptr<foundation::Timer> timer_;
    foundation::LifetimeBinding binding_;
    int framesPerSecond_ = 60;
    bool paused_ = false;
    bool started_ = false;
    bool valid_ = true;
    double timestamp_ = 0;
};

}  // namespace ui
