/*
 * Checks who receives a post by name and sender, and what happens when callbacks change the list
 * of observers during delivery. Each test builds its own center, so nothing carries over between
 * them.
 */
#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

#include <vector>

using namespace foundation;

TEST(NotificationCenter, DeliversByNameAndSender) {
    NotificationCenter center;
    const int senderA = 0, senderB = 0;
    std::vector<QString> received;
    center.addObserver("DidChange", [&](const Notification& n) { received.push_back("any:" + n.userInfo.value("k").toString()); });
    center.addObserver("DidChange", [&](const Notification& n) {
        EXPECT_EQ(n.object, &senderA);
        received.push_back("a");
    }, &senderA);
    center.addObserver("Other", [&](const Notification&) { received.push_back("other"); });

    center.post("DidChange", &senderB, {{"k", "v"}});
    // No userInfo is passed here, so the first observer records "any:" with nothing after it,
    // ahead of "a".
    center.post("DidChange", &senderA);
    EXPECT_EQ(received, (std::vector<QString>{"any:v", "any:", "a"}));
}

TEST(NotificationCenter, RemovedObserversAreNotCalledEvenDuringAPost) {
    NotificationCenter center;
    int first = 0, second = 0, added = 0;
    ObserverToken secondToken;
    center.addObserver("N", [&](const Notification&) {
        ++first;
        // The second observer is already among this post's receivers, so its removed flag is what
        // keeps it from being called.
        center.removeObserver(secondToken);
        center.addObserver("N", [&](const Notification&) { ++added; });
    });
    secondToken = center.addObserver("N", [&](const Notification&) { ++second; });
    center.post("N");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);  // added during the post: from the next post on
    // This post also adds another observer, which has to wait for the next one, so added is 1 and
    // not 2.
    center.post("N");
    EXPECT_EQ(added, 1);
}

TEST(NotificationCenter, AnObserverMayRemoveItselfAndScopedObserversGoAway) {
    NotificationCenter center;
    int calls = 0;
    ObserverToken self;
    self = center.addObserver("N", [&](const Notification&) {
        ++calls;
        center.removeObserver(self);
    });
    {
        ScopedObserver scoped(center, center.addObserver("N", [&](const Notification&) { ++calls; }));
        // The move empties scoped, leaving moved to remove the observer when the block ends.
        ScopedObserver moved = std::move(scoped);
        center.post("N");
        EXPECT_EQ(calls, 2);
    }
    center.post("N");
    EXPECT_EQ(calls, 2);
}
