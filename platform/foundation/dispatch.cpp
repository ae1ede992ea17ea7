#include "platform/foundation/dispatch.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch_queues_idle.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <mutex>

namespace foundation {

namespace {

// The serial queue whose work this thread is running, if any.
thread_local const DispatchQueue* currentSerialQueue = nullptr;

// Work given to the global queue and the serial queues and not yet finished, over all of them.
std::atomic<int> unfinishedWork = 0;

bool onMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

class MainQueue final : public DispatchQueue {
public:
    MainQueue() : DispatchQueue(QStringLiteral("main")) {}

    void async(std::function<void()> work) override {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    }

    void sync(std::function<void()> work) override {
        if (onMainThread()) {
            work();
            return;
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::BlockingQueuedConnection);
    }
};

class GlobalQueue final : public DispatchQueue {
public:
    GlobalQueue() : DispatchQueue(QStringLiteral("global")) {}

    void async(std::function<void()> work) override {
        ++unfinishedWork;
        QThreadPool::globalInstance()->start([work = std::move(work)] {
            work();
            --unfinishedWork;
        });
    }

    // Work of a concurrent queue may run on any of its threads, the caller's included.
    void sync(std::function<void()> work) override { work(); }
};

// Work items run one at a time on the global pool; a drain task runs while items are waiting.
class SerialQueue final : public DispatchQueue, public std::enable_shared_from_this<SerialQueue> {
public:
    explicit SerialQueue(QString label) : DispatchQueue(std::move(label)) {}

    void async(std::function<void()> work) override { enqueue(std::move(work), nullptr); }

    void sync(std::function<void()> work) override {
        if (currentSerialQueue == this) {
            work();
            return;
        }
        QSemaphore done;
        enqueue(std::move(work), &done);
        done.acquire();
    }

protected:
    std::shared_ptr<DispatchQueue> retainedForDelay() override { return shared_from_this(); }

private:
    // An item, and for a sync call the caller waiting on it: told only once the item no longer counts as
    // unfinished, so an idle check right after the call sees it done.
    struct Item {
        std::function<void()> work;
        QSemaphore* done = nullptr;
    };
    std::mutex mutex_;
    std::deque<Item> pending_;
    bool draining_ = false;

    void enqueue(std::function<void()> work, QSemaphore* done) {
        std::lock_guard lock(mutex_);
        ++unfinishedWork;
        pending_.push_back({std::move(work), done});
        if (draining_) return;
        draining_ = true;
        QThreadPool::globalInstance()->start([self = shared_from_this()] { self->drain(); });
    }

    void drain() {
        const DispatchQueue* outer = currentSerialQueue;
        currentSerialQueue = this;
        while (true) {
            Item item;
            {
                std::lock_guard lock(mutex_);
                if (pending_.empty()) {
                    draining_ = false;
                    break;
                }
                item = std::move(pending_.front());
                pending_.pop_front();
            }
            item.work();
            --unfinishedWork;
            if (item.done) item.done->release();
        }
        currentSerialQueue = outer;
    }
};

}  // namespace

void DispatchQueue::asyncAfter(double delay, std::function<void()> work, const LifetimeToken& lifetime) {
    if (this == &main()) {
        Clock::shared().schedule(delay, std::move(work), lifetime);
        return;
    }
    // Clock timers fire on the main thread; other queues get the work from there, and skip it if
    // the lifetime ended on the way.
    Clock::shared().schedule(
        delay,
        [queue = this, kept = retainedForDelay(), work = std::move(work), lifetime]() mutable {
            queue->async([work = std::move(work), lifetime] {
                if (!lifetime.hasEnded()) work();
            });
        },
        lifetime);
}

DispatchQueue& DispatchQueue::main() {
    static MainQueue queue;
    return queue;
}

DispatchQueue& DispatchQueue::global() {
    static GlobalQueue queue;
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeSerial(const QString& label) {
    return std::make_shared<SerialQueue>(label);
}

bool dispatchQueuesIdle() { return unfinishedWork == 0; }

UnfinishedWork::UnfinishedWork() { ++unfinishedWork; }

UnfinishedWork::~UnfinishedWork() { --unfinishedWork; }

}  // namespace foundation
