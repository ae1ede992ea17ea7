/*
 * Prepares cues in a loop between two threads: scheduleNext picks a cue on the main thread,
 * prepareOnWorker prepares its settings on a worker, and finish loads its screens on the main
 * thread and calls scheduleNext again. inFlight_ stays set from the pick to finish, which keeps
 * the loop to one cue at a time. The prepared flags and the waiting request stay on the main
 * thread and need no lock; jobMutex_ guards the flags the worker shares with cancel.
 */
#include "Velkaro/engine/cue_preparation_queue.h"

#include "platform/foundation/dispatch.h"

#include <algorithm>

namespace velkaro {

CuePreparationQueue::CuePreparationQueue(std::size_t count, std::size_t firstUnprepared, Work work)
    : work_(std::move(work)), prepared_(count, false) {
    for (std::size_t index = 0; index < firstUnprepared && index < count; ++index) prepared_[index] = true;
    // With a count of 0 this holds at once, and finish would never run to let the held object go.
    if (allPrepared()) work_.heldWhilePreparing.reset();
}

bool CuePreparationQueue::allPrepared() const {
    return std::all_of(prepared_.begin(), prepared_.end(), [](bool prepared) { return prepared; });
}

std::mutex& CuePreparationQueue::settingsMutex() {
    static std::mutex mutex;
    return mutex;
}

void CuePreparationQueue::start() {
    started_ = true;
    scheduleNext();
}

// An index past the end runs ready at once, as a prepared cue does. With another cue in flight
// scheduleNext does nothing here; finish calls it again and the request then goes first.
void CuePreparationQueue::whenPrepared(std::size_t index, std::function<void()> ready) {
    if (index >= prepared_.size() || isPrepared(index)) {
        if (ready) ready();
        return;
    }
    requested_ = index;
    ready_ = std::move(ready);
    scheduleNext();
}

std::optional<std::size_t> CuePreparationQueue::cancel() {
    requested_.reset();
    ready_ = nullptr;
    work_.heldWhilePreparing.reset();
    std::optional<std::size_t> preparing;
    {
        const std::lock_guard lock(jobMutex_);
        cancelled_ = true;
        if (preparingSettings_) preparing = inFlight_;
    }
    // After the flag, so a worker that gives up its wait finds its settings are its own to undo.
    cancellation_->cancel();
    return preparing;
}

std::optional<std::size_t> CuePreparationQueue::nextToPrepare() const {
    if (requested_ && !isPrepared(*requested_)) return requested_;
    if (!started_) return std::nullopt;
    for (std::size_t index = 0; index < prepared_.size(); ++index) {
        if (prepared_[index]) continue;
        // Ends the search and does not pass over the cue: with 0 to 2 prepared and 3 waiting, 4 is
        // not prepared ahead either.
        if (work_.waitsToBeReached && work_.waitsToBeReached(index)) return std::nullopt;
        return index;
    }
    return std::nullopt;
}

void CuePreparationQueue::scheduleNext() {
    if (inFlight_) return;
    {
        const std::lock_guard lock(jobMutex_);
        if (cancelled_) return;
    }
    const auto index = nextToPrepare();
    if (!index) return;
    inFlight_ = index;
    foundation::DispatchQueue::global().async([self = shared_from_this(), index = *index] { self->prepareOnWorker(index); });
}

void CuePreparationQueue::prepareOnWorker(std::size_t index) {
    {
        // Held until after discard, so no other settings are prepared between this cue's
        // preparation and its undoing.
        const std::lock_guard serial(settingsMutex());
        bool skip = false;
        {
            // One lock for both flags: cancel comes either before, and the cue is skipped, or
            // after, and it finds preparingSettings_ set and returns the cue.
            const std::lock_guard lock(jobMutex_);
            skip = cancelled_;
            preparingSettings_ = !skip;
        }
        if (!skip) {
            {
                const PreparationCancellation::Scope current(cancellation_);
                work_.prepareSettings(index);
            }
            bool undo = false;
            {
                const std::lock_guard lock(jobMutex_);
                preparingSettings_ = false;
                undo = cancelled_;
            }
            if (undo && work_.discard) work_.discard(index);
        }
    }
    foundation::DispatchQueue::main().async([self = shared_from_this(), index] { self->finish(index); });
}

void CuePreparationQueue::finish(std::size_t index) {
    inFlight_.reset();
    {
        const std::lock_guard lock(jobMutex_);
        if (cancelled_) return;
    }
    work_.loadScreens(index);
    prepared_[index] = true;
    if (allPrepared()) work_.heldWhilePreparing.reset();
    if (requested_ == index) {
        requested_.reset();
        // Emptied before the call, so a request that ready itself makes through whenPrepared is
        // not lost.
        if (const auto ready = std::exchange(ready_, nullptr)) ready();
    }
    scheduleNext();
}

}  // namespace velkaro
