/*
 * Checks the input toolbar from outside: when the send button is enabled, which side a press is
 * reported for, and what becomes of the content view's measurements once a button is taken away.
 * Presses are sent straight to the buttons as control events, and a recording delegate keeps the
 * order in which they arrive.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_input_toolbar.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class PressRecorder : public KvtMessagesInputToolbarDelegate {
public:
    void messagesInputToolbarDidPressLeftBarButton(KvtMessagesInputToolbar&, ui::Button&) override { presses.push_back("left"); }
    void messagesInputToolbarDidPressRightBarButton(KvtMessagesInputToolbar&, ui::Button&) override { presses.push_back("right"); }
    std::vector<std::string> presses;
};

TEST(KvtMessagesInputToolbarTest, SendIsEnabledOnlyForTextThatIsNotBlank) {
    auto toolbar = ui::make<KvtMessagesInputToolbar>(kvt_testing::kitPictures().accessory);
    const auto& send = toolbar->contentView()->rightBarButtonItem();
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->isEnabled());
    auto& composer = *toolbar->contentView()->textView;
    composer.setText(QStringLiteral("  \n"));
    toolbar->toggleSendButtonEnabled();
    EXPECT_FALSE(send->isEnabled());
    composer.setText(QStringLiteral("hi"));
    toolbar->toggleSendButtonEnabled();
    EXPECT_TRUE(send->isEnabled());
    // The text is still "hi", so with the side switched the toggle is expected to leave the left
    // button enabled.
    toolbar->sendButtonOnRight = false;
    toolbar->toggleSendButtonEnabled();
    EXPECT_TRUE(toolbar->contentView()->leftBarButtonItem()->isEnabled());
}

TEST(KvtMessagesInputToolbarTest, ButtonsReportTheirSideAndRemovingOneClosesIt) {
    auto toolbar = ui::make<KvtMessagesInputToolbar>(kvt_testing::kitPictures().accessory);
    // The toolbar holds its delegate weakly, so this local owner must live until both presses have
    // been sent.
    const auto recorder = std::make_shared<PressRecorder>();
    toolbar->delegate = recorder;
    toolbar->contentView()->leftBarButtonItem()->sendActions(ui::ControlEventTouchUpInside);
    toolbar->contentView()->rightBarButtonItem()->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_EQ(recorder->presses, (std::vector<std::string>{"left", "right"}));
    const auto& content = toolbar->contentView();
    EXPECT_EQ(content->leftContentPadding, 8);
    EXPECT_GT(content->rightBarButtonItemWidth, 20) << "the send title's own width";
    content->setLeftBarButtonItem(nullptr);
    EXPECT_EQ(content->leftContentPadding, 0);
    EXPECT_EQ(content->leftBarButtonItemWidth, 0);
    EXPECT_TRUE(content->leftBarButtonContainerView->isHidden());
    // The row needs a size before the layout pass is forced. The 8 checked below remains although
    // the left width and padding are both 0.
    toolbar->setFrame(ui::Rect(0, 0, 375, 44));
    toolbar->layoutIfNeeded();
    EXPECT_EQ(content->textView->frame().x(), 8) << "the composer takes the closed side's room";
}

}  // namespace
}  // namespace velkaro
