#include "platform/foundation/concurrent_each.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace foundation {
namespace {

// Every index runs once, and all have run when the call returns, whatever the count.
TEST(ForEachConcurrently, RunsEveryIndexOnceBeforeReturning) {
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(500)}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(count);
        forEachConcurrently(count, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
    }
}

// Calls from several threads at once, each of whose indices calls again, all finish with every index run
// once: a call never waits for a thread that is busy with another.
TEST(ForEachConcurrently, CallsAtOnceAndWithinCallsAllFinish) {
    constexpr std::size_t callers = 6, outer = 8, inner = 40;
    std::vector<std::atomic<int>> runs(callers * outer * inner);
    std::vector<std::jthread> threads;
    for (std::size_t caller = 0; caller < callers; ++caller) {
        threads.emplace_back([&, caller] {
            forEachConcurrently(outer, [&](std::size_t o) {
                forEachConcurrently(inner, [&](std::size_t i) { ++runs[(caller * outer + o) * inner + i]; });
            });
        });
    }
    threads.clear();
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << i;
}

// The threads that help a call run at the caller's priority, as threads it started would: a caller that
// lowered its own runs none of its work ahead of it.
TEST(ForEachConcurrently, HelpersRunAtTheCallersPriority) {
    std::jthread([] {
        const id_t self = static_cast<id_t>(gettid());
        const int lowered = getpriority(PRIO_PROCESS, self) + 1;
        ASSERT_EQ(setpriority(PRIO_PROCESS, self, lowered), 0);
        std::mutex mutex;
        std::set<int> seen;
        std::set<std::thread::id> threads;
        forEachConcurrently(400, [&](std::size_t) {
            const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            std::lock_guard lock(mutex);
            seen.insert(nice);
            threads.insert(std::this_thread::get_id());
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        });
        EXPECT_EQ(seen, std::set<int>{lowered});
        if (std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(threads.size(), 1u) << "helpers took part";
        }
    });
}

}  // namespace
}  // namespace foundation
