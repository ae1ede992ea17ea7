/*
 * Checks the bubble factory, the copies of its bubbles and the media view mask. A template that is
 * clear on one side shows whether a picture was mirrored, and unequal left and right insets show
 * whether those were mirrored too. The kit's own pictures come from the shared test fixture.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_media_view_bubble_image_masker.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A 30 x 40 point template at 3x: opaque except a clear column strip on its right third.
ui::Image lopsidedTemplate() {
    // At scale 3 these pixels make 30 x 40 points, and the clear strip from pixel 60 starts at
    // point 20.
    QImage pixels(90, 120, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::black);
    for (int y = 0; y < 120; ++y)
        for (int x = 60; x < 90; ++x) pixels.setPixelColor(x, y, Qt::transparent);
    return ui::Image(pixels, 3);
}

TEST(KvtMessagesBubbleImageFactoryTest, ZeroInsetsStretchAroundTheCentre) {
    const KvtMessagesBubbleImageFactory factory(lopsidedTemplate(), {}, kvt_testing::kitPictures());
    // Half the height of 40 and half the width of 30, in the order top, left, bottom, right.
    EXPECT_EQ(factory.capInsets(), (ui::EdgeInsets{20, 15, 20, 15}));
    const auto bubble = factory.outgoingMessagesBubbleImageWithColor(ui::Color(1, 0, 0, 1));
    EXPECT_EQ(bubble->messageBubbleImage().capInsets(), factory.capInsets());
    EXPECT_EQ(bubble->messageBubbleImage().resizingMode(), ui::ImageResizingMode::Tile);
}

TEST(KvtMessagesBubbleImageFactoryTest, TaillessBubblesComeFromTheCompactTaillessPicture) {
    const KvtMessagesBubbleImageFactory factory(lopsidedTemplate(), {4, 20, 4, 10}, kvt_testing::kitPictures());
    const ui::Image compactTailless = kvt_testing::kitPictures().bubbleCompactTailless;
    // Without this a missing picture could pass below, as two empty pictures have equal sizes.
    ASSERT_FALSE(compactTailless.isNull());
    for (const auto& bubble : {factory.outgoingMessagesBubbleImageWithColor2(ui::Color(0, 0, 1, 1)),
                               factory.incomingMessagesBubbleImageWithColor2(ui::Color(0, 0, 1, 1))}) {
        EXPECT_EQ(bubble->messageBubbleImage().size(), compactTailless.size());
        EXPECT_EQ(bubble->messageBubbleImage().capInsets(), (ui::EdgeInsets{4, 20, 4, 10}));
    }
}

TEST(KvtMessagesBubbleImageFactoryTest, ReceivedIsTheMirrorOfSentAndHighlightIsDarker) {
    const KvtMessagesBubbleImageFactory factory(lopsidedTemplate(), {4, 20, 4, 10}, kvt_testing::kitPictures());
    const ui::Color blue(0.2, 0.5, 1, 1);
    const auto sent = factory.outgoingMessagesBubbleImageWithColor(blue);
    const auto received = factory.incomingMessagesBubbleImageWithColor(blue);
    const QImage sentPixels = sent->messageBubbleImage().pixels();
    // Flipped left to right, so the clear strip must now be on the left.
    EXPECT_EQ(received->messageBubbleImage().pixels(), sentPixels.mirrored(true, false));
    EXPECT_EQ(received->messageBubbleImage().capInsets(), (ui::EdgeInsets{4, 20, 4, 10})) << "insets stay as given";
    // Pixel (0, 0) lies in the opaque part and (89, 0) in the clear strip, so together they show
    // that tinting sets the colour and keeps the alpha.
    EXPECT_NEAR(sentPixels.pixelColor(0, 0).greenF(), 0.5, 0.01);
    EXPECT_EQ(sentPixels.pixelColor(0, 0).alpha(), 255);
    EXPECT_EQ(sentPixels.pixelColor(89, 0).alpha(), 0);
    const QColor highlighted = sent->messageBubbleHighlightedImage().pixels().pixelColor(0, 0);
    // Darkening takes 0.12 from each channel: 0.2, 0.5 and 1 become 0.08, 0.38 and 0.88.
    EXPECT_NEAR(highlighted.redF(), 0.08, 0.01);
    EXPECT_NEAR(highlighted.greenF(), 0.38, 0.01);
    EXPECT_NEAR(highlighted.blueF(), 0.88, 0.01);
    EXPECT_EQ(sent->messageBubbleHighlightedImage().pixels().pixelColor(89, 0).alpha(), 0);
}

TEST(KvtMessagesBubbleImageFactoryTest, CopyDropsScaleAndInsets) {
    // The factory is a temporary that is gone after this statement; the bubble holds its own
    // pictures.
    const auto bubble = KvtMessagesBubbleImageFactory(lopsidedTemplate(), {}, kvt_testing::kitPictures()).outgoingMessagesBubbleImageWithColor(ui::Color(1, 0, 0, 1));
    const auto copy = bubble->copy();
    EXPECT_EQ(copy->messageBubbleImage().scale(), 1);
    EXPECT_EQ(copy->messageBubbleImage().capInsets(), ui::EdgeInsets{});
    EXPECT_EQ(copy->messageBubbleImage().pixels(), bubble->messageBubbleImage().pixels());
}

TEST(KvtMessagesMediaViewBubbleImageMaskerTest, MaskStretchesLikeTheBubble) {
    auto view = ui::make<ui::View>(ui::Rect(0, 0, 210, 150));
    const KvtMessagesMediaViewBubbleImageMasker masker(
        std::make_shared<KvtMessagesBubbleImageFactory>(lopsidedTemplate(), ui::EdgeInsets{4, 20, 4, 10}, kvt_testing::kitPictures()));
    masker.applyIncomingBubbleImageMaskToMediaView(*view);
    const auto mask = view->layer()->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->frame(), view->frame());
    EXPECT_EQ(mask->contentsScale(), 3);
    const ui::Rect centre = mask->contentsCenter();
    // The stretchable centre as fractions of the 30 x 40 template. The left and right insets add
    // up to its whole width of 30, so the centre has no width, while insets of 8 out of 40 leave a
    // height of 0.8.
    EXPECT_DOUBLE_EQ(centre.x(), 20.0 / 30);
    EXPECT_DOUBLE_EQ(centre.y(), 4.0 / 40);
    EXPECT_DOUBLE_EQ(centre.width(), 0);
    EXPECT_DOUBLE_EQ(centre.height(), 1 - 8.0 / 40);
}

}  // namespace
}  // namespace velkaro
