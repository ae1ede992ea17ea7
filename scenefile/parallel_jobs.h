#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace scenefile {

// Runs numbered jobs on a few worker threads while the caller consumes their outcomes in order.
// Jobs start in index order and at most `window` jobs ahead of the one the caller waits for; with a budget,
// also only while the costs of the jobs started and not yet consumed stay within it (a job always starts when
// nothing else is held). Both bound the memory the results hold. After a failed job no job with a higher index
// starts. With no worker threads the caller runs the jobs itself, in order, as it waits for them.
class ParallelJobs {
public:
    // work(index, worker) runs on a worker thread; worker < max(threadCount, 1) names the thread, for per-thread state.
    using Work = std::function<bool(std::size_t index, std::size_t worker)>;
    // What a job's result holds until it is consumed, in the budget's unit; called under a lock, so cheap.
    using Cost = std::function<std::int64_t(std::size_t index)>;
    // Runs on the job's thread once the job counts as finished: work that its result leads to but that the caller
    // waiting for the job need not wait for.
    using AfterJob = std::function<void(std::size_t index)>;

    ParallelJobs(std::size_t count, std::size_t threadCount, std::size_t window, Work work, Cost cost = {},
                 std::int64_t budget = 0, AfterJob afterJob = {});
    ~ParallelJobs();  // lets running jobs finish, starts no more
    ParallelJobs(const ParallelJobs&) = delete;
    ParallelJobs& operator=(const ParallelJobs&) = delete;

    // Blocks until job `index` has finished and says whether it succeeded; call with increasing indexes. The jobs
    // before `index` count as consumed from then on.
    bool waitFor(std::size_t index);

    // Worker threads worth starting for `count` jobs of `bytes` in all on this machine: none for a little work,
    // where starting threads costs more than they save.
    static std::size_t threadCountFor(std::size_t count, std::int64_t bytes);

private:
    enum class State { waiting, succeeded, failed };

    // On the heap, so that a new pool never reuses a finished pool's stack slot for its mutex.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<State> states;
        std::size_t nextJob = 0;
        std::size_t consumer = 0;
        std::size_t stopAt = 0;
        std::size_t released = 0;   // jobs below this no longer count against the budget
        std::int64_t heldCost = 0;  // of the jobs in [released, nextJob)
    };

    void runWorker(std::size_t worker);
    void runOnCaller(std::size_t upTo);
    bool mayStartNext(const Shared& shared) const;

    Work work_;
    Cost cost_;
    AfterJob afterJob_;
    std::int64_t budget_;
    std::size_t window_;
    std::unique_ptr<Shared> shared_;
    std::vector<std::jthread> threads_;
};

}  // namespace scenefile
