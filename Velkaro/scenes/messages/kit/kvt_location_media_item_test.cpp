/*
 * Drives the location item across its two queues: tiles are drawn on a pool thread and answered on
 * the main one, so the tests that set a place deliver the main thread's work themselves before
 * checking what was kept. The last test needs no queue, as it calls drawTile directly and compares
 * items without a place.
 */
#include "Velkaro/scenes/messages/kit/kvt_location_media_item.h"

#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/views/view.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(KvtLocationMediaItemTest, TileIsKeptOnTheMainThreadAndThenShown) {
    const auto item = std::make_shared<KvtLocationMediaItem>();
    bool completed = false;
    QThread* completedOn = nullptr;
    item->setLocation(KvtLocation{38.7223, -9.1393}, [&] {
        completed = true;
        completedOn = QThread::currentThread();
        EXPECT_FALSE(item->cachedMapSnapshotImage().isNull());
    });
    EXPECT_EQ(item->mediaView(), nullptr) << "nothing to show before the tile is kept";
    foundation::turnUntilQueuesIdle();
    ASSERT_TRUE(completed);
    EXPECT_EQ(completedOn, QCoreApplication::instance()->thread());
    const auto view = item->mediaView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frame(), ui::Rect(0, 0, 210, 150));
}

TEST(KvtLocationMediaItemTest, ATileForAnEarlierPlaceIsDropped) {
    const auto item = std::make_shared<KvtLocationMediaItem>();
    int completions = 0;
    item->setLocation(KvtLocation{1, 1}, [&] { ++completions; });
    // Adds 10 where the first adds 1, so the total tells which completions ran: 1, 10 or 11.
    item->setLocation(KvtLocation{2, 2}, [&] { completions += 10; });
    // Both tiles drawn, both answers wait on the main queue; delivered, only the newest place's counts.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(completions, 10) << "only the newest place's tile is kept";
    EXPECT_FALSE(item->cachedMapSnapshotImage().isNull());
    // Clearing takes effect at once, so no events need delivering before the check.
    item->setLocation(std::nullopt);
    EXPECT_EQ(item->mediaView(), nullptr);
}

TEST(KvtLocationMediaItemTest, TilesDifferByPlaceAndEqualityByLocation) {
    // The second place shifts the streets by about 30 and 10 points where the first shifts them by
    // 0, so the images differ.
    EXPECT_NE(KvtLocationMediaItem::drawTile({1, 1}, {210, 150}, 1), KvtLocationMediaItem::drawTile({1.001, 1.003}, {210, 150}, 1));
    KvtLocationMediaItem a, b;
    EXPECT_TRUE(a.isEqualToMedia(b));
}

}  // namespace
}  // namespace velkaro
