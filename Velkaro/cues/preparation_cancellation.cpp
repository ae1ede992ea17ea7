/*
 * Lets a worker hand work to the main thread and wait for it without being held once its
 * preparation is cancelled. Waiters sleep on one condition variable and read their state under one
 * mutex; tell() changes that state under the same mutex and then wakes them. A thread-local
 * pointer holds the cancellation that applies to the running thread, and nested scopes put the
 * earlier one back.
 */
#include "Velkaro/cues/preparation_cancellation.h"

#include "platform/foundation/dispatch.h"

#include <QCoreApplication>
#include <QThread>

namespace velkaro {

namespace {

thread_local std::shared_ptr<PreparationCancellation> currentCancellation;

// Without an application object any thread counts as the main one, so work runs in place instead
// of being queued.
bool onMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

}  // namespace

void PreparationCancellation::cancel() {
    tell([this] { cancelled_ = true; });
}

bool PreparationCancellation::isCancelled() const {
    const std::lock_guard lock(mutex_);
    return cancelled_;
}

bool PreparationCancellation::runOnMainThread(std::function<void()> work) {
    if (onMainThread()) {
        work();
        return true;
    }
    enum class Stage { Waiting, Running, Done, Abandoned };
    const auto stage = std::make_shared<Stage>(Stage::Waiting);
    // The main thread's part holds the cancellation, never the caller's frame: it may run after the caller gave up.
    foundation::DispatchQueue::main().async([self = shared_from_this(), stage, work = std::move(work)] {
        {
            // The check and the step to Running share the waiter's mutex, so either the caller
            // abandons the work or the work starts, never both.
            const std::lock_guard lock(self->mutex_);
            if (*stage == Stage::Abandoned) return;
            *stage = Stage::Running;
        }
        // Runs unlocked, so the work may itself call cancel() or tell().
        work();
        self->tell([&] { *stage = Stage::Done; });
    });
    std::unique_lock lock(mutex_);
    // Work that has begun is on the main thread, which finishes it: only a wait that nothing answers gives up.
    changed_.wait(lock, [&] { return *stage == Stage::Done || (cancelled_ && *stage == Stage::Waiting); });
    if (*stage == Stage::Done) return true;
    *stage = Stage::Abandoned;
    return false;
}

void PreparationCancellation::tell(const std::function<void()>& change) {
    {
        const std::lock_guard lock(mutex_);
        change();
    }
    changed_.notify_all();
}

bool PreparationCancellation::waitUntil(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex_);
    // ready() is called with mutex_ held, so it must not call isCancelled() or tell() on this
    // object.
    changed_.wait(lock, [&] { return cancelled_ || ready(); });
    // Asked again, so a condition that already holds wins over a cancellation.
    return ready();
}

std::shared_ptr<PreparationCancellation> PreparationCancellation::current() {
    return currentCancellation ? currentCancellation : std::make_shared<PreparationCancellation>();
}

PreparationCancellation::Scope::Scope(std::shared_ptr<PreparationCancellation> cancellation)
    : previous_(std::exchange(currentCancellation, std::move(cancellation))) {}

PreparationCancellation::Scope::~Scope() { currentCancellation = std::move(previous_); }

}  // namespace velkaro
