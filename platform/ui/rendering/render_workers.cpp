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

void RenderWorkers::drain(std::unique_lock<std::mutex>& lock) {
    while (body_ && next_ < count_) {
        int index = next_++;
        ++running_;
        const auto* body = body_;
        lock.unlock();
        (*body)(index);
        lock.lock();
        --running_;
    }
    if (next_ >= count_ && running_ == 0) done_.notify_all();
}

void RenderWorkers::work() {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = 0;
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || (job_ != seen && body_ && next_ < count_); });
        if (stopping_) return;
        seen = job_;
        if (startHook_) {
            lock.unlock();
            startHook_();
            lock.lock();
        }
        drain(lock);
    }
}

void RenderWorkers::run(int count, const std::function<void(int index)>& body) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) body(i);
        return;
    }
    std::unique_lock lock(mutex_);
    body_ = &body;
    next_ = 0;
    count_ = count;
    ++job_;
    // Only as many threads as there are indices beside the caller's: waking the others costs a
    // switch to find nothing left.
    for (int i = std::min(count - 1, threadCount()); i > 0; --i) wake_.notify_one();
    drain(lock);
    done_.wait(lock, [&] { return next_ >= count_ && running_ == 0; });
    body_ = nullptr;
}

}  // namespace ui
