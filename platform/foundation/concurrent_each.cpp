#include "platform/foundation/concurrent_each.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace foundation {

namespace {

// On Linux the niceness of PRIO_PROCESS with a thread's id is that thread's alone.
std::optional<int> niceOfThisThread() {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (nice == -1 && errno != 0) return std::nullopt;
    return nice;
}

// One call's indices, handed out to whichever thread takes the next.
struct Job {
    const std::function<void(std::size_t)>& body;
    std::size_t count;
    std::optional<int> nice;  // the caller's, which the threads helping it take on as a thread it started would
    std::atomic<std::size_t> next{0};
    int helping = 0;  // under the pool's lock: threads of the pool that took the job and have not left it

    void drain() {
        for (std::size_t i = next++; i < count; i = next++) body(i);
    }
};

// Threads started once and kept for the program's life, one fewer than the cores: a call would otherwise
// start and join a thread a core each time, which costs a short call more than its work. Each call's
// thread works on its own indices too, so calls made from within a call, or while every thread of the
// pool is busy, still finish.
class Pool {
public:
    static Pool& shared() {
        // Never destroyed: a call made while the program exits still finds its threads, asleep or not.
        static Pool* const pool = new Pool(std::max(1u, std::thread::hardware_concurrency()) - 1);
        return *pool;
    }

    void run(Job& job) {
        const std::size_t helpers = std::min(job.count - 1, threads_);
        if (helpers == 0) return job.drain();
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(&job);
        }
        // However the caller's part ends, even by a throw, the job leaves the list before it goes.
        struct Leave {
            Pool& pool;
            Job& job;
            ~Leave() {
                // No thread takes the job once it is off the list; those that took it finish the indices they hold.
                std::unique_lock lock(pool.mutex_);
                std::erase(pool.jobs_, &job);
                pool.left_.wait(lock, [&] { return job.helping == 0; });
            }
        } leave{*this, job};
        for (std::size_t woken = 0; woken < helpers; ++woken) wake_.notify_one();
        job.drain();
    }

private:
    explicit Pool(std::size_t threads) {
        for (std::size_t started = 0; started < threads; ++started) {
            try {
                std::thread(&Pool::work, this).detach();
                ++threads_;
            } catch (const std::system_error&) {
                // A machine out of threads (or memory for them) gets the work done by the threads it did start.
                break;
            } catch (const std::bad_alloc&) {
                break;
            }
        }
    }

    void work() {
        std::optional<int> nice = niceOfThisThread();
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return !jobs_.empty(); });
            Job& job = *jobs_.front();
            ++job.helping;
            lock.unlock();
            if (job.nice && nice != job.nice && setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), *job.nice) == 0) nice = job.nice;
            job.drain();
            lock.lock();
            // Every index is taken: the next thread to wake goes to the job after it.
            std::erase(jobs_, &job);
            if (--job.helping == 0) left_.notify_all();
        }
    }

    std::size_t threads_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_, left_;
    std::vector<Job*> jobs_;  // calls with indices that may be left, oldest first
};

}  // namespace

void forEachConcurrently(std::size_t count, const std::function<void(std::size_t)>& body) {
    if (count == 0) return;
    Job job{body, count, niceOfThisThread()};
    Pool::shared().run(job);
}

}  // namespace foundation
