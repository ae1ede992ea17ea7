#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace scenefile {

// Runs numbered jobs on a few worker threads while the caller consumes their outcomes in order.
// Jobs start in index order and at most `window` jobs ahead of the one the caller waits for, which bounds the
// memory their results hold. After a failed job no job with a higher index starts.
class ParallelJobs {
public:
    // work(index, worker) runs on a worker thread; worker < threadCount names the thread, for per-thread state.
    using Work = std::function<bool(std::size_t index, std::size_t worker)>;

    ParallelJobs(std::size_t count, std::size_t threadCount, std::size_t window, Work work);
    ~ParallelJobs();  // lets running jobs finish, starts no more
    ParallelJobs(const ParallelJobs&) = delete;
    ParallelJobs& operator=(const ParallelJobs&) = delete;

    // Blocks until job `index` has finished and says whether it succeeded; call with increasing indexes.
    bool waitFor(std::size_t index);

    // Worker threads worth starting for `count` jobs on this machine.
    static std::size_t threadCountFor(std::size_t count);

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
    };

    void runWorker(std::size_t worker);

    Work work_;
    std::size_t window_;
    std::unique_ptr<Shared> shared_;
    std::vector<std::jthread> threads_;
};

}  // namespace scenefile
