/*
 * Holds the pool to its promises on order, window, failure, follow-up work, thread count and
 * budget. Jobs note what they see in variables that outlive the pool, and the test thread judges
 * them after its waitFor() calls or after the pool's destructor has joined the workers. Where no
 * worker threads are asked for, the jobs run on the test thread itself.
 */
#include "scenefile/parallel_jobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>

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
            // With a window of 3, job 5 may start only once job 3 is awaited, as 5 < 3 + 3; so the
            // flag to look at is index - window + 1.
            if (worker >= 4 || (index >= window && !awaited[index - window + 1]))
                ++outOfWindow;
            ran[index] = true;
            return true;
        });
        for (std::size_t index = 0; index < count; ++index) {
            // Set before waitFor(), which lets further jobs start at once; the other way round, a
            // job could look before its flag is up.
            awaited[index] = true;
            EXPECT_TRUE(jobs.waitFor(index));
            EXPECT_TRUE(ran[index]);
        }
    }
    EXPECT_EQ(outOfWindow, 0);
}

TEST(ParallelJobs, AFailedJobFailsItselfAndEveryLaterOne)
{
    // One worker thread, then none: the caller runs the jobs itself as it waits for them.
    for (const std::size_t threads : {std::size_t(1), std::size_t(0)}) {
        // Plain vectors are enough: one thread at a time runs the jobs, and they are read only
        // after job 4 has ended the run.
        std::vector<std::size_t> started;
        std::vector<std::thread::id> ranOn;
        ParallelJobs jobs(10, threads, 10, [&](std::size_t index, std::size_t) {
            started.push_back(index);
            ranOn.push_back(std::this_thread::get_id());
            return index != 4;
        });
        for (std::size_t index = 0; index < 4; ++index)
            EXPECT_TRUE(jobs.waitFor(index));
        EXPECT_FALSE(jobs.waitFor(4));
        // Job 7 does not start: job 4's failure puts stopAt at 5, so this returns instead of
        // blocking.
        EXPECT_FALSE(jobs.waitFor(7));
        EXPECT_EQ(started, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
        const bool onCaller = std::all_of(ranOn.begin(), ranOn.end(),
                                          [](std::thread::id id) { return id == std::this_thread::get_id(); });
        EXPECT_EQ(onCaller, threads == 0);
    }
}

// The caller takes a job's outcome while what follows the job still runs on its thread; with no worker
// threads the caller runs each job's follow-up right after the job.
TEST(ParallelJobs, WhatFollowsAJobRunsAfterTheJobCountsAsFinished)
{
    std::promise<void> taken;
    std::shared_future<void> takenSeen = taken.get_future().share();
    std::atomic<bool> followUpSawTheCallerTakeIt = false;
    {
        ParallelJobs jobs(
            1, 1, 1, [](std::size_t, std::size_t) { return true; }, {}, 0,
            [&](std::size_t) {
                // If waitFor() also waited for the follow-up, the promise would stay unset; the
                // time limit turns that deadlock into a failed check.
                followUpSawTheCallerTakeIt = takenSeen.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
            });
        EXPECT_TRUE(jobs.waitFor(0));
        taken.set_value();
    }
    EXPECT_TRUE(followUpSawTheCallerTakeIt);

    std::vector<std::string> order;
    ParallelJobs onCaller(
        3, 0, 3, [&](std::size_t index, std::size_t) { order.push_back("job " + std::to_string(index)); return index != 1; }, {}, 0,
        [&](std::size_t index) { order.push_back("after " + std::to_string(index)); });
    EXPECT_TRUE(onCaller.waitFor(0));
    // Runs job 1, which fails and still gets its follow-up; job 2 is not run.
    EXPECT_FALSE(onCaller.waitFor(2));
    EXPECT_EQ(order, (std::vector<std::string>{"job 0", "after 0", "job 1", "after 1"}));
}

TEST(ParallelJobs, LittleWorkStartsNoThreadAndMuchWorkAFewPerJob)
{
    EXPECT_EQ(ParallelJobs::threadCountFor(40, 8 * 1024), 0u);
    EXPECT_EQ(ParallelJobs::threadCountFor(0, 0), 0u);
    // 1 GiB is worth 4096 threads by size, so the hardware, the cap of 12 and the 40 jobs are what
    // limit it.
    const std::size_t many = ParallelJobs::threadCountFor(40, std::int64_t(1) << 30);
    EXPECT_GE(many, 1u);
    EXPECT_LE(many, 12u);
    EXPECT_EQ(ParallelJobs::threadCountFor(2, std::int64_t(1) << 30), std::min<std::size_t>(2, many));
}

TEST(ParallelJobs, HeldCostsStayWithinTheBudgetAndAnExpensiveJobStillRuns)
{
    // 9 and 12 are over the budget of 6 by themselves and must run with nothing else held; 6 just
    // fits. The window spans all the jobs, so only the budget holds them back.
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
            // Moved before waitFor() lets the pool release costs, so the sum a job takes is at
            // most what the pool holds and reports no false overrun.
            consumed = index;
        }
        ASSERT_TRUE(jobs.waitFor(index));
    }
    EXPECT_EQ(overBudget, 0);
}

TEST(ParallelJobs, ZeroJobsRunNothing)
{
    // Four threads are asked for, but the pool starts no more than it has jobs.
    bool ran = false;
    { ParallelJobs jobs(0, 4, 2, [&](std::size_t, std::size_t) { return ran = true; }); }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace scenefile
