/*
 * Checks that pictures handed to a message list reach the parts that draw with them: the toolbar's
 * accessory button, the bubble size calculator, the typing footer, the bubble factory, media masks
 * and audio controls. The proof is by size: handed() gives six pictures of six different sizes, so
 * a part that reads the wrong field, or looks up the kit's picture itself, reports another size.
 * One test goes the other way and checks that the kit's own pictures are found by name.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_pictures.h"

#include "Velkaro/scenes/messages/kit/kvt_audio_media_item.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_view_controller.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Scale 1 keeps points and pixels equal, so solid(27, 19) reports a size of 27 by 19 both as an
// image and as raw pixels.
ui::Image solid(int width, int height) {
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(QColor(200, 30, 30));
    return ui::Image(pixels, 1);
}

// Each picture of its own size, none of them the kit's, so a part that finds its own shows.
KvtMessagesPictures handed() {
    return {.bubbleCompact = solid(41, 35),
            .bubbleCompactTailless = solid(39, 33),
            .bubbleCompactTyping = solid(61, 41),
            .accessory = solid(27, 19),
            .play = solid(13, 15),
            .pause = solid(11, 17)};
}

TEST(KvtMessagesPicturesTest, TheKitsPicturesAreFoundByTheirNames) {
    const KvtMessagesPictures found = kvt_testing::kitPictures();
    for (const ui::Image* picture : {&found.bubbleCompact, &found.bubbleCompactTailless, &found.bubbleCompactTyping, &found.accessory,
                                     &found.play, &found.pause}) {
        EXPECT_FALSE(picture->isNull());
    }
    EXPECT_NE(found.bubbleCompact.size(), found.bubbleCompactTyping.size()) << "the typing bubble is a picture of its own";
}

TEST(KvtMessagesPicturesTest, TheListsPartsDrawThePicturesTheListIsHanded) {
    const KvtMessagesPictures pictures = handed();
    const auto list = ui::make<KvtMessagesViewController>(Appearance::os18, pictures);
    list->view()->setFrame(ui::Rect(0, 0, 375, 667));
    list->view()->layoutIfNeeded();

    const auto& accessory = list->inputToolbar()->contentView()->leftBarButtonItem();
    ASSERT_NE(accessory, nullptr);
    // The button takes its width from the picture: 27 wide for the 27 by 19 accessory.
    EXPECT_EQ(accessory->frame().width(), 27);
    EXPECT_EQ(accessory->image(ui::ControlStateNormal).size(), (ui::Size{27, 19}));
    const auto& sizes = dynamic_cast<const KvtMessagesBubblesSizeCalculator&>(list->collectionViewLayout()->bubbleSizeCalculator());
    // The compact bubble is 41 wide, and that width is the smallest a bubble may have.
    EXPECT_EQ(sizes.minimumBubbleWidth(), 41u);

    // The flags are not animated and shown on the left, so the footer takes the path that draws
    // dots into the bubble. The frames keep the template's size, which is why 61 by 41 comes out.
    auto footer = ui::make<KvtMessagesTypingIndicatorFooterView>();
    footer->configure(ui::Color(0.5, 0.5, 0.5, 1), ui::Color(0.9, 0.9, 0.9, 1), list->collectionView()->typingBubbleTemplate, false, true,
                      *list->view());
    EXPECT_EQ(footer->bubbleImageView->image().size(), (ui::Size{61, 41}));
}

TEST(KvtMessagesPicturesTest, BubblesMasksAndControlsComeFromThePicturesHanded) {
    const KvtMessagesPictures pictures = handed();
    const KvtMessagesBubbleImageFactory bubbles(pictures);
    const ui::Color red(1, 0, 0, 1);
    EXPECT_EQ(bubbles.incomingMessagesBubbleImageWithColor(red)->messageBubbleImage().size(), (ui::Size{41, 35}));
    // This second outgoing method draws from the tailless picture, hence 39 by 33 and not 41 by
    // 35.
    EXPECT_EQ(bubbles.outgoingMessagesBubbleImageWithColor2(red)->messageBubbleImage().size(), (ui::Size{39, 33}));

    KvtMediaItem item(false);
    item.setKitPictures(pictures);
    const auto mask = item.mediaPlaceholderView()->layer()->mask();
    ASSERT_NE(mask, nullptr);
    // A layer's contents are measured in pixels, so the comparison is with a QSize; at scale 1 the
    // numbers match the picture's points.
    EXPECT_EQ(mask->contents().size(), QSize(41, 35));
    // New pictures drop the placeholder cut from the old ones.
    item.setKitPictures(kvt_testing::kitPictures());
    // The kit's picture may have another scale, so its pixel size is compared and not its size in
    // points.
    EXPECT_EQ(item.mediaPlaceholderView()->layer()->mask()->contents().size(), kvt_testing::kitPictures().bubbleCompact.pixels().size());

    const auto controls = KvtAudioMediaViewAttributes::defaults(pictures);
    EXPECT_EQ(controls->playButtonImage.size(), (ui::Size{13, 15}));
    EXPECT_EQ(controls->pauseButtonImage.size(), (ui::Size{11, 17}));
}

}  // namespace
}  // namespace velkaro
