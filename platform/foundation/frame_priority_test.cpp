#include "platform/foundation/frame_priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

namespace foundation {
namespace {

int niceOfThisThread() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }

// On threads of their own, so the test's own thread keeps its priority.
TEST(FramePriorityTest, AThreadGoesAheadOnceAndThreadsItStartsFollow) {
    const int before = niceOfThisThread();
    const int raised = std::max(-20, before - framePriorityLead);
    std::thread([&] {
        if (!raiseFramePriority()) {
            EXPECT_EQ(niceOfThisThread(), before) << "a refused raise leaves the thread as it was";
            GTEST_SKIP() << "this system does not let a thread raise its priority";
        }
        EXPECT_EQ(niceOfThisThread(), raised);
        int started = 0;
        std::thread([&started] { started = niceOfThisThread(); }).join();
        EXPECT_EQ(started, raised);
        // Asking again goes no further.
        ASSERT_TRUE(raiseFramePriority());
        EXPECT_EQ(niceOfThisThread(), raised);
    }).join();
    // Another thread, at the program's first priority, is put at the same place.
    std::thread([&] {
        if (!raiseFramePriority()) GTEST_SKIP() << "this system does not let a thread raise its priority";
        EXPECT_EQ(niceOfThisThread(), raised);
    }).join();
    EXPECT_EQ(niceOfThisThread(), before);
}

}  // namespace
}  // namespace foundation
