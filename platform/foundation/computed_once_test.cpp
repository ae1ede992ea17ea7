#include "platform/foundation/computed_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Threads asking together all get the one value, made by one of them.
TEST(ComputedOnceTest, ThreadsAskingTogetherShareOneMaking) {
    foundation::ComputedOnce<std::string> once;
    std::atomic<int> makings = 0;
    std::atomic<int> asking = 0;
    constexpr int threads = 8;
    std::vector<const std::string*> got(threads);
    std::vector<std::thread> askers;
    for (int i = 0; i < threads; ++i) {
        askers.emplace_back([&, i] {
            ++asking;
            got[i] = &once.get([&] {
                ++makings;
                // Hold the making until every thread has come to ask, so that the others find it under way.
                while (asking.load() < threads) std::this_thread::yield();
                return std::string("made");
            });
        });
    }
    for (auto& asker : askers) asker.join();
    EXPECT_EQ(makings.load(), 1);
    for (const std::string* value : got) {
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value, got.front());
        EXPECT_EQ(*value, "made");
    }
    EXPECT_EQ(&once.get([] { return std::string("again"); }), got.front());
}

// A making that throws leaves nothing made: the error reaches its asker, and whoever asks next, even one that
// was waiting for it, makes the value.
TEST(ComputedOnceTest, AMakingThatThrowsLeavesTheValueForTheNextToMake) {
    foundation::ComputedOnce<int> once;
    EXPECT_THROW(once.get([]() -> int { throw std::runtime_error("unreadable"); }), std::runtime_error);
    EXPECT_EQ(once.get([] { return 7; }), 7);
    EXPECT_EQ(once.get([] { return 8; }), 7);

    foundation::ComputedOnce<int> contested;
    std::promise<void> failNow;
    std::promise<void> making;
    std::thread failing([&] {
        EXPECT_THROW(contested.get([&]() -> int {
            making.set_value();
            failNow.get_future().wait();
            throw std::runtime_error("gone");
        }),
                     std::runtime_error);
    });
    making.get_future().wait();
    std::thread waiting([&] { EXPECT_EQ(contested.get([] { return 3; }), 3); });
    failNow.set_value();
    failing.join();
    waiting.join();
    EXPECT_EQ(contested.get([] { return 4; }), 3);
}

}  // namespace
