#include "platform/ui/rendering/render_workers.h"

#include "platform/foundation/painting_stays_on_this_thread.h"

#include <algorithm>
#include <chrono>

#include <pthread.h>
#include <sched.h>

namespace ui {

namespace {

// Jobs weighed before the number of workers woken changes; with none woken, windows before one is tried.
constexpr int jobsPerWindow = 16;
constexpr int quietWindowsBeforeATry = 8;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

RenderWorkers::RenderWorkers(int threads) : helpers_(threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

RenderWorkers::~RenderWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    threads_.clear();  // joins
}

int RenderWorkers::drain(std::uint32_t job) {
    int ran = 0;
    std::uint64_t taken = ticket_.load(std::memory_order_acquire);
    while (true) {
        const int next = int(taken & indexMask);
        const int count = int((taken >> indexBits) & indexMask);
        if ((taken >> (2 * indexBits)) != job || next >= count) return ran;
        if (!ticket_.compare_exchange_weak(taken, taken + 1, std::memory_order_acq_rel)) continue;
        // The index is ours and not done, so run() still waits and body_ is this job's.
        (*body_)(next);
        ++ran;
        if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard lock(mutex_);
            done_.notify_all();
        }
        taken = ticket_.load(std::memory_order_acquire);
    }
}

void RenderWorkers::work() {
    // A woken worker does not take the processor of the thread that woke it: the caller goes on
    // painting, and the worker runs on a free core or, where none is free, finds the job done.
    sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    const foundation::PaintingStaysOnThisThread ownPainting;
    std::uint32_t seen = 0;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
            if (stopping_) return;
            seen = job_;
        }
        if (startHook_) startHook_();
        drain(seen);
    }
}

void RenderWorkers::run(int count, const std::function<void(int index)>& body) {
    if (count <= 0) return;
    // More indices than a ticket holds are painted here alone, as no frame has them.
    if (threads_.empty() || count == 1 || std::uint64_t(count) > indexMask) {
        for (int i = 0; i < count; ++i) body(i);
        return;
    }
    const std::uint32_t job = ++jobs_ & jobMask;
    body_ = &body;
    left_.store(count, std::memory_order_relaxed);
    ticket_.store(ticket(job, count, 0), std::memory_order_release);
    {
        std::lock_guard lock(mutex_);
        job_ = job;
    }
    // Only as many threads as there are indices beside the caller's: waking the others costs a
    // switch to find nothing left.
    const auto start = std::chrono::steady_clock::now();
    for (int i = std::min(count - 1, helpers_); i > 0; --i) wake_.notify_one();
    const double waking = secondsSince(start);
    const auto painting = std::chrono::steady_clock::now();
    const int byCaller = drain(job);
    const double painted = secondsSince(painting);
    const auto waiting = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return left_.load(std::memory_order_acquire) == 0; });
    }
    weigh(count, byCaller, waking, painted, secondsSince(waiting));
}

void RenderWorkers::weigh(int count, int byCaller, double waking, double painting, double waiting) {
    // What the workers' indices would have cost the caller, at what its own cost it.
    if (byCaller > 0) balance_ += double(count - byCaller) * painting / byCaller - waking - waiting;
    if (++weighed_ < jobsPerWindow) return;
    if (helpers_ == 0) {
        if (++quietWindows_ >= quietWindowsBeforeATry) helpers_ = 1, quietWindows_ = 0;
    } else if (balance_ < 0) {
        --helpers_;
    } else if (helpers_ < threadCount()) {
        ++helpers_;
    }
    balance_ = 0;
    weighed_ = 0;
}

}  // namespace ui
