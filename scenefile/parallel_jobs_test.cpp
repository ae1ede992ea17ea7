#include "scenefile/parallel_jobs.h"

#include <gtest/gtest.h>

#include <atomic>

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

TEST(ParallelJobs, ZeroJobsRunNothing)
{
    bool ran = false;
    { ParallelJobs jobs(0, 4, 2, [&](std::size_t, std::size_t) { return ran = true; }); }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace scenefile
