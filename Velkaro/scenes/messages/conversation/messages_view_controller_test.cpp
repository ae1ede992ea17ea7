#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using kvt_testing::me;
using kvt_testing::them;

std::shared_ptr<MessagesViewController> list() {
    auto made = ui::make<MessagesViewController>(Appearance::os18);
    made->localSenderId = me;
    made->view()->setFrame(ui::Rect(0, 0, 375, 667));
    made->collectionViewLayout()->setSenderId(me);
    made->view()->layoutIfNeeded();
    return made;
}

std::shared_ptr<KvtMessageBubbleImageDataSource> bubbleOf(MessagesViewController& made, int row) {
    return made.messageBubbleImageDataForItem(*made.collectionView(), {0, row});
}

// Rows 0 and 1 from them (0 tailless), 2 and 3 from me (2 tailless).
std::shared_ptr<MessagesViewController> fourRows() {
    auto made = list();
    for (const auto& [sender, body] : {std::pair{them, "a"}, {them, "b"}, {me, "c"}, {me, "d"}})
        made->appendMessage(kvt_testing::text(sender, QString::fromLatin1(body)), false);
    return made;
}

TEST(MessagesViewControllerTest, RowsOfOneSideAndTailShareTheirBubblePictureAndOthersGetTheirOwn) {
    const auto made = fourRows();
    std::vector<std::shared_ptr<KvtMessageBubbleImageDataSource>> bubbles;
    for (int row = 0; row < 4; ++row) bubbles.push_back(bubbleOf(*made, row));
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(bubbles[a], bubbles[b]) << a << " and " << b;
    // Asked again, the same pictures: the renderer sees a row shown again as unchanged.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(bubbleOf(*made, row), bubbles[row]) << row;
    made->appendMessage(kvt_testing::text(me, QStringLiteral("e")), false);
    EXPECT_EQ(bubbleOf(*made, 4), bubbles[3]) << "a new last row of mine";
    EXPECT_EQ(bubbleOf(*made, 3), bubbles[2]) << "the former last row of mine lost its tail";
}

TEST(MessagesViewControllerTest, ANewBubbleColourMakesNewPicturesInThatColour) {
    const auto made = fourRows();
    const auto before = bubbleOf(*made, 3);
    made->outgoingColor = ui::Color(1, 0, 0, 1);
    const auto red = bubbleOf(*made, 3);
    ASSERT_NE(red, before);
    const QImage picture = red->messageBubbleImage().pixels();
    ASSERT_FALSE(picture.isNull());
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
    EXPECT_EQ(bubbleOf(*made, 1), bubbleOf(*made, 1)) << "the other side keeps its picture";
}

}  // namespace
}  // namespace velkaro
