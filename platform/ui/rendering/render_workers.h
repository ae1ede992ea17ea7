#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ui {

// A few threads that paint the bands of one frame. run() hands out the indices one at a time to
// whichever thread asks first, the caller's included, so a pool of n threads keeps n + 1 cores busy;
// it returns when every index is done. Indices are taken without a lock, and a worker that wakes
// after the caller has taken what was left finds nothing and goes back to sleep: a job waits only for
// indices already being painted, never for a thread that has not started.
//
// How many workers a job wakes follows what they were worth lately: on a machine with more runnable
// threads than cores a woken worker comes late and is taken off its index midway, and the caller's
// wait for it costs more than the indices it took; then fewer are woken, down to none, and a frame
// costs what the caller alone takes. Now and then one more is tried, so they come back once cores free up.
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
    // Takes and runs indices of job `job` until none are left or another job has begun; how many it ran.
    int drain(std::uint32_t job);
    // Weighs what the workers of the last job saved against the time the caller spent waking them
    // and waiting for them, and over a few jobs wakes one fewer or tries one more.
    void weigh(int count, int byCaller, double waking, double painting, double waiting);

    // One word says whose the indices are, how many there are and which is next, so that a taker
    // left over from an ended job can never take an index of the next one.
    static constexpr int indexBits = 20;
    static constexpr std::uint64_t indexMask = (std::uint64_t(1) << indexBits) - 1;
    static constexpr std::uint32_t jobMask = (std::uint32_t(1) << (64 - 2 * indexBits)) - 1;
    static std::uint64_t ticket(std::uint32_t job, int count, int next) {
        return std::uint64_t(job) << (2 * indexBits) | std::uint64_t(count) << indexBits | std::uint64_t(next);
    }
    std::atomic<std::uint64_t> ticket_ = 0;
    std::atomic<int> left_ = 0;  // indices not yet done
    const std::function<void(int)>* body_ = nullptr;
    std::uint32_t jobs_ = 0;  // jobs begun, counted on the caller's thread
    // On the caller's thread: workers a job wakes, and the seconds the workers saved less those they
    // cost over the jobs weighed since the last change.
    int helpers_ = 0;
    double balance_ = 0;
    int weighed_ = 0;
    int quietWindows_ = 0;  // windows weighed with no worker woken, since the last try of one

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::uint32_t job_ = 0;  // under mutex_: the job workers are woken for
    bool stopping_ = false;
    std::function<void()> startHook_;
    std::vector<std::jthread> threads_;
};

}  // namespace ui
