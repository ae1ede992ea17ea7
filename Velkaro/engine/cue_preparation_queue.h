#pragma once

#include "Velkaro/cues/preparation_cancellation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velkaro {

// A scene's cues prepared one at a time in cue order behind the screen on show: a cue's settings on a
// worker, then its screens on the main thread in a slice of their own, so frames go on in between. A
// cue whose preparation changes what the whole player shows waits until the scene reaches it. A step
// that reaches a cue not prepared yet has that cue prepared next and runs once it is. A worker holds the
// queue while it prepares: the queue never waits for one.
class CuePreparationQueue : public std::enable_shared_from_this<CuePreparationQueue> {
public:
    struct Work {
        // On a worker, one cue at a time.
        std::function<void(std::size_t)> prepareSettings;
        // On the main thread, after the cue's settings.
        std::function<void(std::size_t)> loadScreens;
        // On a worker: undoes the settings of a cue whose scene ended while they were prepared.
        std::function<void(std::size_t)> discard;
        // True for a cue prepared only when a step asks for it.
        std::function<bool(std::size_t)> waitsToBeReached;
        // Kept until the last cue is prepared or the queue is cancelled, on whichever thread drops the queue.
        std::shared_ptr<void> heldWhilePreparing;
    };

    // Cues below firstUnprepared are prepared already. Made on any thread; used on the main one.
    CuePreparationQueue(std::size_t count, std::size_t firstUnprepared, Work work);

    // Goes on with the cues not prepared yet.
    void start();
    bool isPrepared(std::size_t index) const { return index < prepared_.size() && prepared_[index]; }
    // Runs ready on the main thread once the cue is prepared (at once when it is); a later request takes
    // the place of an earlier one that still waits.
    void whenPrepared(std::size_t index, std::function<void()> ready);
    // Nothing more is prepared or run, and a preparation waiting for the main thread gives up. The cue
    // whose settings a worker prepares right now, if any: they are the worker's to undo, nobody else may
    // touch them.
    std::optional<std::size_t> cancel();

    // Held by every preparation of settings, of any scene, so two never run at once.
    static std::mutex& settingsMutex();

private:
    void scheduleNext();
    std::optional<std::size_t> nextToPrepare() const;
    void prepareOnWorker(std::size_t index);
    void finish(std::size_t index);
    bool allPrepared() const;

    Work work_;
    std::vector<bool> prepared_;
    std::optional<std::size_t> inFlight_;
    std::optional<std::size_t> requested_;
    std::function<void()> ready_;
    bool started_ = false;

    // Shared with the worker.
    std::mutex jobMutex_;
    bool cancelled_ = false;
    bool preparingSettings_ = false;
    // The current one of the worker's thread while it prepares settings.
    const std::shared_ptr<PreparationCancellation> cancellation_ = std::make_shared<PreparationCancellation>();
};

}  // namespace velkaro
