/*
 * Hands out job indexes from one counter, nextJob, under one mutex. A worker takes the next index
 * when mayStartNext() allows it, runs the job unlocked and records its state. waitFor() moves the
 * consumer on, which shifts the window and gives budget back, then waits for that state. A failed
 * job or the destructor lowers stopAt, and no index from there on starts. Workers and caller share
 * one condition variable for different conditions, hence notify_all().
 */
#include "scenefile/parallel_jobs.h"

#include <algorithm>

namespace scenefile {

namespace {
// Beyond this the writer and the disk, not the CPU, are the limit.
constexpr std::size_t maximumThreads = 12;
// Work worth one more thread: a thread's start and end cost about what inflating this much does.
constexpr std::int64_t bytesPerThread = 256 * 1024;
}  // namespace

// Without a cost function the budget is off, so an empty cost_ is not called. The threads start
// last, once the state they read is complete.
ParallelJobs::ParallelJobs(std::size_t count, std::size_t threadCount, std::size_t window, Work work, Cost cost,
                           std::int64_t budget, AfterJob afterJob)
    : work_(std::move(work)),
      cost_(std::move(cost)),
      afterJob_(std::move(afterJob)),
      budget_(cost_ ? budget : 0),
      window_(std::max<std::size_t>(window, 1)),
      shared_(std::make_unique<Shared>())
{
    shared_->states.assign(count, State::waiting);
    shared_->stopAt = count;
    threadCount = std::min(threadCount, count);
    threads_.reserve(threadCount);
    for (std::size_t worker = 0; worker < threadCount; ++worker)
        threads_.emplace_back([this, worker] { runWorker(worker); });
}

ParallelJobs::~ParallelJobs()
{
    Shared& shared = *shared_;
    {
        std::lock_guard lock(shared.mutex);
        shared.stopAt = std::min(shared.stopAt, shared.nextJob);
    }
    shared.changed.notify_all();
    threads_.clear();  // joins
}

std::size_t ParallelJobs::threadCountFor(std::size_t count, std::int64_t bytes)
{
    if (bytes < bytesPerThread)
        return 0;
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    // 1 MiB is worth 1024 / 256 = 4 threads; the other limits can only lower that.
    const auto worthwhile = std::size_t(std::min<std::int64_t>(bytes / bytesPerThread, std::int64_t(maximumThreads)));
    return std::min({hardware, maximumThreads, count, worthwhile});
}

bool ParallelJobs::waitFor(std::size_t index)
{
    Shared& shared = *shared_;
    if (threads_.empty()) {
        runOnCaller(index);
        return shared.states[index] == State::succeeded;
    }
    std::unique_lock lock(shared.mutex);
    shared.consumer = std::max(shared.consumer, index);
    // Stops at nextJob, because a job not started yet has not been charged to heldCost.
    for (; budget_ > 0 && shared.released < std::min(shared.consumer, shared.nextJob); ++shared.released)
        shared.heldCost -= cost_(shared.released);
    shared.changed.notify_all();
    // A job at or past stopAt stays waiting for good, so that ends the wait too and the result is
    // false.
    shared.changed.wait(lock, [&] { return shared.states[index] != State::waiting || index >= shared.stopAt; });
    return shared.states[index] == State::succeeded;
}

bool ParallelJobs::mayStartNext(const Shared& shared) const
{
    // With the consumer at 5 and a window of 3, jobs up to 7 may start.
    if (shared.nextJob >= shared.consumer + window_)
        return false;
    return budget_ <= 0 || shared.heldCost == 0 || shared.heldCost + cost_(shared.nextJob) <= budget_;
}

void ParallelJobs::runOnCaller(std::size_t upTo)
{
    Shared& shared = *shared_;
    for (; shared.nextJob <= upTo && shared.nextJob < shared.stopAt; ++shared.nextJob) {
        const bool succeeded = work_(shared.nextJob, 0);
        shared.states[shared.nextJob] = succeeded ? State::succeeded : State::failed;
        if (!succeeded)
            shared.stopAt = shared.nextJob + 1;
        if (afterJob_)
            afterJob_(shared.nextJob);
    }
}

void ParallelJobs::runWorker(std::size_t worker)
{
    Shared& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.changed.wait(lock, [&] { return shared.nextJob >= shared.stopAt || mayStartNext(shared); });
        if (shared.nextJob >= shared.stopAt)
            return;
        const std::size_t index = shared.nextJob++;
        if (budget_ > 0)
            shared.heldCost += cost_(index);
        lock.unlock();
        const bool succeeded = work_(index, worker);
        lock.lock();
        shared.states[index] = succeeded ? State::succeeded : State::failed;
        // Failures can come out of order: if job 5 fails before job 3, stopAt goes to 6 and then
        // to 4.
        if (!succeeded)
            shared.stopAt = std::min(shared.stopAt, index + 1);
        shared.changed.notify_all();
        if (afterJob_) {
            lock.unlock();
            afterJob_(index);
            lock.lock();
        }
    }
}

}  // namespace scenefile
