#include "platform/ui/rendering/render_workers.h"

#include <algorithm>

namespace ui {

RenderWorkers::RenderWorkers(int threads) {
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

void RenderWorkers::drain(std::uint32_t job) {
    std::uint64_t taken = ticket_.load(std::memory_order_acquire);
    while (true) {
        const int next = int(taken & indexMask);
        const int count = int((taken >> indexBits) & indexMask);
        if ((taken >> (2 * indexBits)) != job || next >= count) return;
        if (!ticket_.compare_exchange_weak(taken, taken + 1, std::memory_order_acq_rel)) continue;
        // The index is ours and not done, so run() still waits and body_ is this job's.
        (*body_)(next);
        if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard lock(mutex_);
            done_.notify_all();
        }
        taken = ticket_.load(std::memory_order_acquire);
    }
}

void RenderWorkers::work() {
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
    for (int i = std::min(count - 1, threadCount()); i > 0; --i) wake_.notify_one();
    drain(job);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return left_.load(std::memory_order_acquire) == 0; });
}

}  // namespace ui
