/*
 * Drives the main, serial and global queues from the main thread and checks order, blocking,
 * idleness and delays. Work sent to the main queue runs only when that thread turns its event
 * loop, so the tests wait by polling a flag through processEventsUntil. The lambdas capture locals
 * by reference, so work that will run has to finish before its test returns. Flags set on other
 * threads are atomic, while those touched just by the main thread are plain. The delay tests swap
 * in a virtual clock and move it by hand, so they need no real seconds to pass.
 */
#include "platform/foundation/dispatch.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch_queues_idle.h"
#include "testsupport/main_loop.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace foundation;

namespace {

bool isMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Runs the main event loop until done() or a generous limit, so a broken queue fails instead of hanging.
void processEventsUntil(const std::function<bool()>& done) { testsupport::runMainLoopUntil(done, 10000); }

}  // namespace

TEST(DispatchQueue, MainAsyncRunsLaterOnTheMainThreadInOrder) {
    std::vector<int> order;
    DispatchQueue::main().async([&] { order.push_back(1); });
    DispatchQueue::main().async([&] { order.push_back(2); });
    // Still empty because async defers even when called from the main thread itself.
    EXPECT_TRUE(order.empty());
    processEventsUntil([&] { return order.size() == 2; });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(DispatchQueue, SyncToMainFromABackgroundThreadBlocksUntilDone) {
    std::atomic<bool> ranOnMain = false;
    std::atomic<bool> returned = false;
    bool inlineOnMain = false;
    // The caller is on the main queue already, so this has to run inline; waiting for the event
    // loop here would block the thread that turns it.
    DispatchQueue::main().sync([&] { inlineOnMain = isMainThread(); });
    EXPECT_TRUE(inlineOnMain);

    std::thread background([&] {
        int value = 0;
        DispatchQueue::main().sync([&] {
            value = 42;
            ranOnMain = isMainThread();
        });
        // value is a plain int written on the main thread. It reads 42 here only if sync waited
        // for the work; an early return would leave returned false.
        returned = value == 42;
    });
    // The main thread has to turn its loop before join, or the background thread's sync would wait
    // for work that cannot start.
    processEventsUntil([&] { return returned.load(); });
    background.join();
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(returned);
}

TEST(DispatchQueue, SerialQueueKeepsSubmissionOrderAndSyncWaits) {
    const auto queue = DispatchQueue::makeSerial("test.serial");
    EXPECT_EQ(queue->label(), "test.serial");
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    for (int i = 0; i < 200; ++i) {
        queue->async([&, i] {
            // A count other than 0 before the add means another item is still between its add and
            // its subtract. Once set, the flag stays set.
            overlapped = overlapped || running.fetch_add(1) != 0;
            std::lock_guard lock(mutex);
            order.push_back(i);
            running.fetch_sub(1);
        });
    }
    bool nestedRanInline = false;
    // Submitted after the 200 items, so on a serial queue its return also means they have all run.
    queue->sync([&] {
        queue->sync([&] { nestedRanInline = true; });  // its own queue: inline, no deadlock
    });
    EXPECT_TRUE(nestedRanInline);
    std::lock_guard lock(mutex);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_FALSE(overlapped);
}

// A sync call returns once its item has finished in the queue's count too: a headless run that waits for idle
// queues right after one never sees the item as still running.
TEST(DispatchQueue, ASyncCallReturnsWithItsItemCountedAsFinished) {
    const auto queue = DispatchQueue::makeSerial("test.sync");
    int stillCounted = 0;
    // Repeated many times because a count lowered just after sync returns would show only now and
    // then.
    for (int i = 0; i < 2000; ++i) {
        queue->sync([] {});
        stillCounted += int(!dispatchQueuesIdle());
    }
    EXPECT_EQ(stillCounted, 0);
}

// Held work keeps the queues busy, on the global queue as on a serial one, until it has run.
TEST(DispatchQueue, QueuesAreIdleOnlyOnceEveryItemHasRun) {
    const auto free = DispatchQueue::makeSerial("test.free");
    const std::function<void(std::function<void()>)> holders[] = {
        [held = DispatchQueue::makeSerial("test.held")](std::function<void()> work) { held->async(std::move(work)); },
        [](std::function<void()> work) { DispatchQueue::global().async(std::move(work)); },
    };
    for (const auto& hold : holders) {
        // Each round must start idle, or work left from the round before could make the busy check
        // below pass by itself.
        ASSERT_TRUE(dispatchQueuesIdle());
        QSemaphore release;
        std::atomic<bool> freeRan = false;
        hold([&] { release.acquire(); });
        // Work on another queue gets through while the held item blocks, which shows that idleness
        // covers all queues and not just the last one used.
        free->async([&] { freeRan = true; });
        processEventsUntil([&] { return freeRan.load(); });
        EXPECT_FALSE(dispatchQueuesIdle()) << "the held item has not run";
        release.release();
        // Also keeps release alive until the held item, which refers to it, is done.
        processEventsUntil([] { return dispatchQueuesIdle(); });
        EXPECT_TRUE(dispatchQueuesIdle());
    }
}

TEST(DispatchQueue, GlobalAsyncRunsInTheBackground) {
    std::atomic<bool> done = false;
    std::atomic<bool> offMain = false;
    DispatchQueue::global().async([&] {
        // Written before done, since the main thread reads offMain as soon as it sees done.
        offMain = !isMainThread();
        done = true;
    });
    processEventsUntil([&] { return done.load(); });
    EXPECT_TRUE(offMain);
}

TEST(DispatchQueue, DelayedWorkBoundToALifetimeThatEndsFirstNeverRuns) {
    ScopedVirtualClock clock;
    auto lifetime = std::make_unique<Lifetime>();
    std::atomic<bool> serialRan = false;
    std::atomic<bool> laterRan = false;
    auto serial = DispatchQueue::makeSerial("test.bound");
    // Due at 1.0. The lifetime ends at 0.5, and the unbound work below is due at 0.5 + 1.0 = 1.5,
    // so the second advance passes both due times.
    serial->asyncAfter(1.0, [&] { serialRan = true; }, lifetime->token());
    clock.advance(0.5);
    lifetime.reset();
    serial->asyncAfter(1.0, [&] { laterRan = true; });
    clock.advance(1.0);
    // The clock only releases the work to the serial queue; it runs on another thread, so the test
    // still has to wait for it.
    processEventsUntil([&] { return laterRan.load(); });
    EXPECT_TRUE(laterRan);  // runs after the bound work would have: that one had its chance
    EXPECT_FALSE(serialRan);
}

TEST(DispatchQueue, AsyncAfterWaitsForTheSharedClock) {
    ScopedVirtualClock clock;
    bool mainRan = false;
    std::atomic<bool> serialRan = false;
    DispatchQueue::main().asyncAfter(1.0, [&] { mainRan = true; });
    DispatchQueue::makeSerial("test.after")->asyncAfter(2.0, [&] { serialRan = true; });  // kept alive by the timer
    clock.advance(0.9);
    EXPECT_FALSE(mainRan);
    clock.advance(0.1);
    // Checked with no event loop turn in between: advance itself has to have run the main queue's
    // due work at 0.9 + 0.1 = 1.0.
    EXPECT_TRUE(mainRan);
    EXPECT_FALSE(serialRan);
    clock.advance(1.0);
    processEventsUntil([&] { return serialRan.load(); });
    EXPECT_TRUE(serialRan);
}
