#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "platform/ui/layers/layer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class MessagesListTest : public MessagesConversationTest {};

std::shared_ptr<KvtMessagesCollectionViewCell> cellAt(MessagesViewController& list, int row) {
    list.collectionView()->layoutIfNeeded();
    return std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, row}));
}

// The bubble's alpha at its middle: 0 where the row stands without a bubble.
int bubbleAlpha(const KvtMessagesCollectionViewCell& cell) {
    const QImage pixels = cell.messageBubbleImageView->image().pixels().convertToFormat(QImage::Format_ARGB32);
    return pixels.isNull() ? 0 : qAlpha(pixels.pixel(pixels.width() / 2, pixels.height() / 2));
}

TEST_F(MessagesListTest, OneToThreeEmojiStandWithoutABubbleInTheLargeFont) {
    struct Case {
        QString text;
        bool bare;
    };
    const Case cases[] = {
        {QStringLiteral("\U0001F600"), true},
        {QStringLiteral(" \U0001F600\U0001F44D\u2764\uFE0F "), true},
        {QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600"), false},
        {QStringLiteral("\U0001F600a"), false},
        {QStringLiteral("Hello"), false},
    };
    for (const Appearance look : {Appearance::os16, Appearance::os26}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(appearanceRawValue(look)));
            ScreenStage stage({messagesConversationCue(folder, "A", (QStringLiteral("Anna\t") + c.text + "\nMe\tOk\n").toUtf8(),
                                                       {setting("Starting Message", number(1))})},
                              look);
            stage.start();
            const auto screen = stage.shown<MessagesSceneViewController>();
            ASSERT_TRUE(screen);
            const auto cell = cellAt(*screen->messagesViewController, 0);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->textView->font().pointSize() == MessagesViewController::fewEmojiFontSize, c.bare);
            EXPECT_EQ(bubbleAlpha(*cell) == 0, c.bare);
        }
    }
}

TEST_F(MessagesListTest, FromOS18OnAFailedRowKeepsItsTailWhenTheSameSenderFollows) {
    for (const Appearance look : {Appearance::os17, Appearance::os18}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tLost\n<error>\t0\nMe\tFine\nAnna\tOk\n", {setting("Starting Message", number(2))})},
                          look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        ASSERT_EQ(list.rows().size(), 2u);
        ASSERT_TRUE(list.rows()[0].message->isFailed());
        const auto failed = cellAt(list, 0), fine = cellAt(list, 1);
        ASSERT_TRUE(failed && fine);
        // The last row has its tail: the failed one draws the same picture only where it keeps its tail too.
        const QImage tail = fine->messageBubbleImageView->image().pixels();
        EXPECT_EQ(failed->messageBubbleImageView->image().pixels() == tail, look >= Appearance::os18);
    }
}

TEST_F(MessagesListTest, AReplyPopsInWithTheSendAnimationAndFadesInSlowerWithout) {
    for (const bool sendAnimation : {true, false}) {
        SCOPED_TRACE(sendAnimation);
        ScreenStage stage({messagesConversationCue(folder, "A", "Anna\tHey\nAnna\tHello there\n", {setting("Starting Message", number(1))})});
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        list.enableSendAnimation = sendAnimation;
        for (int turn = 0; turn < 1000 && list.rows().size() < 2; ++turn) stage.pump(0.01);
        ASSERT_EQ(list.rows().size(), 2u);
        const auto cell = cellAt(list, 1);
        ASSERT_TRUE(cell);
        const auto shown = [&cell] {
            const auto presentation = cell->layer()->presentationLayer();
            return presentation ? presentation->opacity() : cell->layer()->opacity();
        };
        EXPECT_LT(shown(), 0.5);
        stage.pump(0.32);
        if (sendAnimation) {
            EXPECT_DOUBLE_EQ(shown(), 1);
        } else {
            EXPECT_LT(shown(), 1);
            stage.pump(0.1);
            EXPECT_DOUBLE_EQ(shown(), 1);
        }
    }
}

}  // namespace
}  // namespace velkaro
