#pragma once

#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>
#include <memory>

namespace foundation {

// Where work runs: the main queue is the Qt event loop's thread, the global queue a
// thread pool, a serial queue runs its work one item at a time in submission order.
class DispatchQueue {
public:
    virtual ~DispatchQueue() = default;

    // Runs work later on this queue; never inline.
    virtual void async(std::function<void()> work) = 0;
    // Runs work on this queue and returns when it has run. Work for the queue the caller is
    // already on runs inline, so a queue never waits for itself.
    virtual void sync(std::function<void()> work) = 0;
    // Runs work on this queue after delay seconds of Clock::shared() time. Bound to a lifetime that
    // ends first, the work never runs and is dropped.
    void asyncAfter(double delay, std::function<void()> work, const LifetimeToken& lifetime = {});

    const QString& label() const { return label_; }

    static DispatchQueue& main();
    static DispatchQueue& global();
    static std::shared_ptr<DispatchQueue> makeSerial(const QString& label);

protected:
    explicit DispatchQueue(QString label) : label_(std::move(label)) {}
    // What keeps this queue alive while delayed work waits for it; none for queues that live as
    // long as the process.
    virtual std::shared_ptr<DispatchQueue> retainedForDelay() { return nullptr; }

private:
    QString label_;
};

}  // namespace foundation
