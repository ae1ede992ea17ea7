/*
 * Drives the queue with hand-picked clock times and checks which entries arrive, in what order and
 * with what new due times. Recorded wraps a queue whose closures note their number, and tick plays
 * the display link by running what takeDue returns.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_queue.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace velkaro {
namespace {

constexpr double frame = 1.0 / 60;

struct Recorded {
    NotificationArrivalQueue queue;
    std::vector<int> arrived;
    void add(double due, int name, std::int64_t generation = 1) {
        // The closure keeps a pointer to this Recorded, so the object must stay where it is once
        // an entry has been added.
        queue.add(due, generation, [this, name] { arrived.push_back(name); });
    }
    void tick(double now, std::int64_t generation = 1) {
        for (const auto& arrive : queue.takeDue(now, frame, generation)) arrive();
    }
};

TEST(NotificationArrivalQueueTest, OnTimeEveryDueEntryArrivesInOneFrameInOrder) {
    Recorded r;
    r.add(1.0, 1);
    r.add(1.0, 2);
    r.add(1.3, 3);
    r.tick(0.99);
    EXPECT_TRUE(r.arrived.empty());
    // This is 5 ms late, less than a frame of about 16.7 ms, so it counts as on time and both
    // entries arrive together.
    r.tick(1.005);
    EXPECT_EQ(r.arrived, (std::vector{1, 2}));
    r.tick(1.305);
    EXPECT_EQ(r.arrived, (std::vector{1, 2, 3}));
    EXPECT_TRUE(r.queue.empty());
}

TEST(NotificationArrivalQueueTest, AfterAStallTheRestKeepTheirSpacingFromThatMoment) {
    Recorded r;
    r.add(10.0, 1);
    r.add(10.3, 2);
    r.add(10.6, 3);
    r.tick(10.5);
    EXPECT_EQ(r.arrived, (std::vector{1}));
    ASSERT_EQ(r.queue.entries().size(), 2u);
    EXPECT_NEAR(r.queue.entries()[0].due, 10.8, 1e-9);
    EXPECT_NEAR(r.queue.entries()[1].due, 11.1, 1e-9);
}

TEST(NotificationArrivalQueueTest, EntriesOfAnEndedGenerationNeverArrive) {
    Recorded r;
    r.add(1.0, 1, 1);
    r.add(1.0, 2, 2);
    // Both entries are past due here, yet the first belongs to generation 1 and is dropped before
    // due times are looked at.
    r.tick(2.0, 2);
    EXPECT_EQ(r.arrived, (std::vector{2}));
    EXPECT_TRUE(r.queue.empty());
}

TEST(NotificationArrivalQueueTest, ADueTimeThatIsNoNumberArrivesAtOnce) {
    Recorded r;
    r.add(std::numeric_limits<double>::quiet_NaN(), 1);
    r.add(std::numeric_limits<double>::infinity(), 2);
    // Both times were stored as 0, so at clock time 0 they are due with no lateness and arrive in
    // the order added.
    r.tick(0.0);
    EXPECT_EQ(r.arrived, (std::vector{1, 2}));
}

}  // namespace
}  // namespace velkaro
