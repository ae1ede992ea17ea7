#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ui {

// A few threads that paint the bands of one frame. run() hands out the indices and takes part
// itself, so a pool of n threads keeps n + 1 cores busy; it returns when every index is done.
class RenderWorkers {
public:
    explicit RenderWorkers(int threads);
    ~RenderWorkers();
    RenderWorkers(const RenderWorkers&) = delete;
    RenderWorkers& operator=(const RenderWorkers&) = delete;

    int threadCount() const { return int(threads_.size()); }
    void run(int count, const std::function<void(int index)>& body);
    // Called on a worker as it wakes for a job, before it takes an index: tests hold a worker there to
    // show that a job never waits for one that has not started. Set before the first run.
    void setStartHook(std::function<void()> hook) { startHook_ = std::move(hook); }

private:
    void work();
    // Takes and runs indices of the current job until none are left; the lock is held on entry and exit.
    void drain(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* body_ = nullptr;
    int next_ = 0;
    int count_ = 0;
    int running_ = 0;
    std::uint64_t job_ = 0;
    bool stopping_ = false;
    std::function<void()> startHook_;
    std::vector<std::jthread> threads_;
};

}  // namespace ui
