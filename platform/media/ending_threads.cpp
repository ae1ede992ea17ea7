#include "platform/media/ending_threads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <utility>

namespace media {

namespace {

// A thread past its run only winds down, which takes no time worth a patience.
bool waitForEnd(QThread& thread, std::chrono::milliseconds patience) {
    return thread.isFinished() ? thread.wait() : thread.wait(QDeadlineTimer(patience));
}

bool& sharedJoinedAtExit() {
    static bool registered = false;
    return registered;
}

}  // namespace

EndingThreads::EndingThreads(std::size_t bound, std::chrono::milliseconds patience)
    : bound_(std::max<std::size_t>(bound, 1)), patience_(patience) {}

EndingThreads::~EndingThreads() { joinAll(); }

void EndingThreads::adopt(std::unique_ptr<QThread> thread) {
    if (!thread) return;
    joinFinished();
    const std::uint64_t number = ++adopted_;
    // Finished is told while the thread still winds down: the join waits out the rest.
    QObject::connect(thread.get(), &QThread::finished, &context_, [this, number] {
        const auto found = std::ranges::find(threads_, number, &Ending::number);
        if (found == threads_.end()) return;
        auto finished = std::move(found->thread);
        threads_.erase(found);
        join(std::move(finished));
    }, Qt::QueuedConnection);
    threads_.push_back({number, std::move(thread)});
    while (threads_.size() > bound_) {
        auto oldest = std::move(threads_.front().thread);
        threads_.pop_front();
        join(std::move(oldest));
    }
}

void EndingThreads::joinAll() {
    while (!threads_.empty()) {
        auto thread = std::move(threads_.front().thread);
        threads_.pop_front();
        join(std::move(thread));
    }
}

void EndingThreads::joinFinished() {
    std::erase_if(threads_, [](const Ending& ending) { return ending.thread->wait(QDeadlineTimer(0)); });
}

void EndingThreads::join(std::unique_ptr<QThread> thread) {
    if (waitForEnd(*thread, patience_)) return;
    leaveBehind(thread.release(), patience_);
}

void EndingThreads::leaveBehind(QThread* thread, std::chrono::milliseconds patience) {
    QObject::connect(thread, &QThread::finished, thread, [thread, patience] {
        if (waitForEnd(*thread, patience)) delete thread;
    }, Qt::QueuedConnection);
    if (waitForEnd(*thread, std::chrono::milliseconds(0))) delete thread;
}

EndingThreads& EndingThreads::shared() {
    // Never destroyed: its threads are joined while the application goes, not among the static objects.
    static auto* const threads = new EndingThreads;
    if (!std::exchange(sharedJoinedAtExit(), true)) {
        qAddPostRoutine([] {
            shared().joinAll();
            // Post routines run once: a later application registers again.
            sharedJoinedAtExit() = false;
        });
    }
    return *threads;
}

}  // namespace media
