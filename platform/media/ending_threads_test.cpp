#include "platform/media/ending_threads.h"

#include "testsupport/main_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <vector>

namespace media {
namespace {

// A thread that runs until its latch lets it go, and tells when its object is destroyed.
class HeldThread : public QThread {
public:
    HeldThread(std::latch& release, std::atomic<int>& destroyed) : release_(release), destroyed_(destroyed) { start(); }
    ~HeldThread() override { ++destroyed_; }

protected:
    void run() override { release_.wait(); }

private:
    std::latch& release_;
    std::atomic<int>& destroyed_;
};

TEST(EndingThreadsTest, ThreadsAreTakenWhileStillRunningAndJoinedOnTheTurnAfterTheyEnd) {
    EndingThreads ending(4);
    std::latch release(1);
    std::atomic<int> destroyed = 0;
    ending.adopt(std::make_unique<HeldThread>(release, destroyed));
    ending.adopt(std::make_unique<HeldThread>(release, destroyed));
    // Both still run: taking them waited for neither.
    EXPECT_EQ(ending.count(), 2u);
    EXPECT_EQ(destroyed, 0);

    release.count_down();
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ending.count() == 0; }));
    EXPECT_EQ(destroyed, 2);
}

// At the bound the oldest is waited for; one that does not end in the patience is left behind, and goes
// once it ends.
TEST(EndingThreadsTest, AtTheBoundTheOldestIsJoinedOrLeftBehind) {
    EndingThreads ending(2, std::chrono::milliseconds(0));
    std::vector<std::unique_ptr<std::latch>> releases;
    std::atomic<int> destroyed = 0;
    for (int thread = 0; thread < 3; ++thread) {
        releases.push_back(std::make_unique<std::latch>(1));
        ending.adopt(std::make_unique<HeldThread>(*releases.back(), destroyed));
        EXPECT_LE(ending.count(), 2u) << thread;
    }
    EXPECT_EQ(destroyed, 0);

    releases[0]->count_down();
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return destroyed == 1; }));
    EXPECT_EQ(ending.count(), 2u);

    releases[1]->count_down();
    releases[2]->count_down();
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return destroyed == 3; }));
    EXPECT_EQ(ending.count(), 0u);
}

TEST(EndingThreadsTest, GoingJoinsWhatIsLeft) {
    std::latch release(1);
    std::atomic<int> destroyed = 0;
    {
        EndingThreads ending;
        ending.adopt(std::make_unique<HeldThread>(release, destroyed));
        release.count_down();
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace media
