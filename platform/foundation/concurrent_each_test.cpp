#include "platform/foundation/concurrent_each.h"

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
}  // namespace foundation
