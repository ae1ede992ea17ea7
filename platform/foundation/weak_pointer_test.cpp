/*
 * Checks the weak pointer helpers on a living object, on one already released and on empty
 * pointers, using use counts to show that nothing stays locked afterwards.
 */
#include "platform/foundation/weak_pointer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace foundation;

namespace {

TEST(WeakPointer, IfLiveCallsWithTheObjectOnlyWhileItLives) {
    auto owner = std::make_shared<int>(1);
    const std::weak_ptr<int> weak = owner;
    ifLive(weak, [](int& value) { value += 1; });
    EXPECT_EQ(*owner, 2);
    // The strong reference taken for the call is released on return, leaving the owner's alone.
    EXPECT_EQ(owner.use_count(), 1);
    owner.reset();
    int calls = 0;
    ifLive(weak, [&](int&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(WeakPointer, LiveAndHoldsOnlyForALiveObjectThatPassesTheTest) {
    auto owner = std::make_shared<int>(5);
    const std::weak_ptr<int> weak = owner;
    EXPECT_TRUE(liveAnd(weak, [](const int& value) { return value == 5; }));
    EXPECT_FALSE(liveAnd(weak, [](const int& value) { return value == 6; }));
    owner.reset();
    // The test would accept anything, so false can only come from the object being gone.
    EXPECT_FALSE(liveAnd(weak, [](const int&) { return true; }));
}

TEST(WeakPointer, RefersToTellsTheObjectItWasTakenFromAndNoOther) {
    const auto kept = std::make_shared<int>(0);
    const std::weak_ptr<int> fromKept = kept;
    auto gone = std::make_shared<int>(0);
    const std::weak_ptr<int> fromGone = gone;
    gone.reset();
    EXPECT_TRUE(refersTo(fromKept, kept));
    EXPECT_FALSE(refersTo(fromKept, std::make_shared<int>(0)));
    EXPECT_FALSE(refersTo(fromKept, std::shared_ptr<int>()));
    // Gone: equal to no pointer and to no later object, though locking it would give null.
    EXPECT_FALSE(refersTo(fromGone, std::shared_ptr<int>()));
    // fromGone still holds its control block, so the new object cannot take over that identity.
    EXPECT_FALSE(refersTo(fromGone, std::make_shared<int>(0)));
    // Two empty pointers compare equal by owner; the null check makes this false.
    EXPECT_FALSE(refersTo(std::weak_ptr<int>(), std::shared_ptr<int>()));
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
