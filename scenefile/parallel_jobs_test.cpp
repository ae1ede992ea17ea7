#include "scenefile/parallel_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace scenefile {
namespace {

TEST(ParallelJobs, NoJobStartsMoreThanTheWindowAheadOfTheConsumer)
{
    constexpr std::size_t count = 64;
    constexpr std::size_t window = 3;
    std::vector<std::atomic<bool>> awaited(count);
    std::atomic<int> outOfWindow = 0;
    std::vector<std::atomic<bool>> ran(count);
    {
        ParallelJobs jobs(count, 4, window, [&](std::size_t index, std::size_t worker) {
            if (worker >= 4 || (index >= window && !awaited[index - window + 1]))
                ++outOfWindow;
            ran[index] = true;
            return true;
        });
        for (std::size_t index = 0; index < count; ++index) {
            awaited[index] = true;
            EXPECT_TRUE(jobs.waitFor(index));
            EXPECT_TRUE(ran[index]);
        }
    }
    EXPECT_EQ(outOfWindow, 0);
}

TEST(ParallelJobs, AFailedJobFailsItselfAndEveryLaterOne)
{
    std::vector<std::size_t> started;
    ParallelJobs jobs(10, 1, 10, [&](std::size_t index, std::size_t) {
        started.push_back(index);
        return index != 4;
    });
    for (std::size_t index = 0; index < 4; ++index)
        EXPECT_TRUE(jobs.waitFor(index));
    EXPECT_FALSE(jobs.waitFor(4));
    EXPECT_FALSE(jobs.waitFor(7));
    EXPECT_EQ(started, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(ParallelJobs, HeldCostsStayWithinTheBudgetAndAnExpensiveJobStillRuns)
{
    const std::vector<std::int64_t> costs = {5, 1, 1, 9, 2, 2, 2, 6, 1, 1, 3, 3, 3, 3, 12, 1, 1, 1, 1, 1};
    constexpr std::int64_t budget = 6;
    std::mutex mutex;
    std::size_t consumed = 0;
    std::vector<bool> started(costs.size());
    int overBudget = 0;
    ParallelJobs jobs(
        costs.size(), 4, costs.size(),
        [&](std::size_t index, std::size_t) {
            std::lock_guard lock(mutex);
            started[index] = true;
            std::int64_t held = 0;
            for (std::size_t job = consumed; job < costs.size(); ++job)
                held += started[job] ? costs[job] : 0;
            if (held > budget && held != costs[index])
                ++overBudget;
            return true;
        },
        [&](std::size_t index) { return costs[index]; }, budget);
    for (std::size_t index = 0; index < costs.size(); ++index) {
        {
            std::lock_guard lock(mutex);
            consumed = index;
        }
        ASSERT_TRUE(jobs.waitFor(index));
    }
    EXPECT_EQ(overBudget, 0);
}

TEST(ParallelJobs, ZeroJobsRunNothing)
{
    bool ran = false;
    { ParallelJobs jobs(0, 4, 2, [&](std::size_t, std::size_t) { return ran = true; }); }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace scenefile
