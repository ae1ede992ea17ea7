#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace velkaro {

// What ends the waits of a cue's preparation on a worker for the main thread. A preparation made behind
// the scene on show is cancelled when the scene ends, also at quit, when the main thread turns no more:
// a wait that ignored it would hold its worker, and the exit waiting for the workers, for ever.
class PreparationCancellation : public std::enable_shared_from_this<PreparationCancellation> {
public:
    void cancel();
    bool isCancelled() const;

    // Runs work on the main thread (at once when called there) and waits until it has run. Cancelled
    // before the work began, it gives up and the work never runs: false.
    bool runOnMainThread(std::function<void()> work);
    // Makes a change that a wait reads, under the lock it reads it under, and wakes the waits.
    void tell(const std::function<void()>& change);
    // Until ready() holds (true) or the preparation is cancelled (false). A wait with a limit makes the
    // limit one of the changes it is told, on the clock the main thread runs.
    bool waitUntil(const std::function<bool()>& ready);

    // The cancellation of the preparation this thread runs; a fresh one, never cancelled, outside any.
    static std::shared_ptr<PreparationCancellation> current();

    // Makes a cancellation the current one of this thread while it lives.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<PreparationCancellation> cancellation);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<PreparationCancellation> previous_;
    };

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool cancelled_ = false;
};

}  // namespace velkaro
