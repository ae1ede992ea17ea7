/*
 * Exercises photo and video media items through the views they hand out and through
 * isEqualToMedia. Views are compared by pointer, so the same pointer twice means the cached view
 * was kept and a different one means it was rebuilt. The tests change an item's side, bubble image
 * or readiness and then ask again, so the order of calls within each test matters.
 */
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"
#include "Velkaro/scenes/messages/kit/kvt_video_media_item.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/views/view.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A 30 by 20 picture at scale 1. Being non-empty is what lets a photo item build a view, as
// opposed to the empty ui::Image in the placeholder test.
ui::Image picture() {
    QImage pixels(30, 20, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::darkCyan);
    return ui::Image(pixels, 1);
}

TEST(KvtMediaItemTest, PlaceholderIsCachedMaskedAndSized) {
    KvtPhotoMediaItem item{ui::Image()};
    const auto placeholder = item.mediaPlaceholderView();
    EXPECT_EQ(placeholder, item.mediaPlaceholderView());
    EXPECT_EQ(placeholder->frame(), ui::Rect(0, 0, 210, 150));
    EXPECT_NE(placeholder->layer()->mask(), nullptr);
    EXPECT_EQ(item.mediaView(), nullptr) << "no picture, no view";
}

TEST(KvtMediaItemTest, CachedViewsGoOnMemoryWarningAndSideChange) {
    KvtPhotoMediaItem item{picture()};
    // Holding first and second keeps the old views alive, so a new view cannot reuse their address
    // and the pointer comparisons stay meaningful.
    const auto first = item.mediaView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(item.mediaView(), first);
    foundation::NotificationCenter::defaultCenter().post(KvtMessagesCollectionViewFlowLayout::memoryWarningNotification);
    const auto second = item.mediaView();
    EXPECT_NE(second, first);
    item.setAppliesMediaViewMaskAsOutgoing(false);
    EXPECT_NE(item.mediaView(), second);
    EXPECT_NE(item.mediaView2(), item.mediaView()) << "the tailless presentation is its own view";
}

TEST(KvtMediaItemTest, PhotoTakesTheShapeOfTheMessageBubble) {
    KvtPhotoMediaItem item{picture()};
    QImage bubble(60, 40, QImage::Format_ARGB32_Premultiplied);
    bubble.fill(Qt::black);
    // At scale 2 the 60 by 40 bitmap measures 30 by 20 points. The left inset of 12 points
    // therefore puts the start of the stretchable centre at 12 / 30 = 0.4 of the width.
    item.setBubbleImage(std::make_shared<KvtMessagesBubbleImage>(ui::Image(bubble, 2).resizable({10, 12, 10, 12}), ui::Image()));
    const auto mask = item.mediaView()->layer()->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->contentsScale(), 2);
    EXPECT_DOUBLE_EQ(mask->contentsCenter().x(), 12.0 / 30);
}

TEST(KvtMediaItemTest, EqualityFollowsKindAndSide) {
    KvtPhotoMediaItem outgoing{picture()}, alsoOutgoing{picture()}, incoming{picture()};
    incoming.setAppliesMediaViewMaskAsOutgoing(false);
    const KvtMediaItem plain;
    EXPECT_TRUE(outgoing.isEqualToMedia(alsoOutgoing));
    EXPECT_FALSE(outgoing.isEqualToMedia(incoming));
    EXPECT_FALSE(outgoing.isEqualToMedia(plain));
    // Two separate base items are equal, so this comparison goes by kind and side, not by identity
    // as in KvtMessageMediaData.
    EXPECT_TRUE(plain.isEqualToMedia(KvtMediaItem{}));
    const KvtVideoMediaItem video(QUrl(), true);
    EXPECT_FALSE(plain.isEqualToMedia(video)) << "a subclass is another kind";
    EXPECT_FALSE(video.isEqualToMedia(plain));
}

TEST(KvtMediaItemTest, VideoShowsOnceReadyAndComparesByFileAndReadiness) {
    KvtVideoMediaItem video(QUrl::fromLocalFile(QStringLiteral("/tmp/clip.mov")), false);
    EXPECT_EQ(video.mediaView(), nullptr);
    video.setIsReadyToPlay(true);
    const auto view = video.mediaView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->backgroundColor(), ui::Color::black());
    EXPECT_NE(view->layer()->mask(), nullptr);
    // Built ready, to match the state video has reached by now.
    KvtVideoMediaItem same(QUrl::fromLocalFile(QStringLiteral("/tmp/clip.mov")), true);
    KvtVideoMediaItem other(QUrl::fromLocalFile(QStringLiteral("/tmp/other.mov")), true);
    EXPECT_TRUE(video.isEqualToMedia(same));
    EXPECT_FALSE(video.isEqualToMedia(other));
    EXPECT_EQ(KvtVideoMediaItem(QUrl(), true).mediaView(), nullptr) << "no file, no view";
}

}  // namespace
}  // namespace velkaro
