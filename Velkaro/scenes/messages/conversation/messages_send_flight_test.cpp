/*
 * Checks the send flight first as plain numbers, then on a running conversation screen. The plain
 * tests call the static path and emoji functions with fixed input. The road tests start a stage
 * from a scripted cue, press keys until the input field holds the whole message, send it with
 * Enter and then move time on with pump. What pump reaches decides what may be expected, so the
 * checks follow the flight in order: start, quarter, half, landed. The last test ends a flight
 * early through a reset.
 */
#include "Velkaro/scenes/messages/conversation/messages_send_flight.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_cell_text_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/layers/layer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The default tolerance suits frames worked out by plain arithmetic; frames read in mid-animation
// are compared with a wider one.
void expectNear(const ui::Rect& actual, const ui::Rect& expected, double tolerance = 0.01) {
    EXPECT_NEAR(actual.minX(), expected.minX(), tolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

// In the resting case the end starts at x 200 + (150 - 140) = 210. The half frame has the end's x
// and size, with y halfway from field to bubble: (700 + 500) / 2 = 600. The quarter lies midway
// between the field and the half: x (60 + 210) / 2 = 135, y (700 + 600) / 2 = 650, width (300 +
// 140) / 2 = 220. An overflow of 30 lifts the end to 470, hence the half to 585 and the quarter to
// 642.5.
TEST(MessagesSendFlightTest, ThePathRunsFromTheFieldThroughAQuarterAndAHalfToTheCroppedBubble) {
    struct Case {
        const char* name;
        double overflow;
        bool emoji;
        ui::Rect quarter, half, end;
    };
    // Field (60, 700, 300, 36); bubble (200, 500, 150, 40) whose picture is 150 wide, 140 of it drawn.
    const Case cases[] = {
        {"resting list", 0, false, {135, 650, 220, 38}, {210, 600, 140, 40}, {210, 500, 140, 40}},
        {"rows below the bottom", 30, false, {135, 642.5, 220, 38}, {210, 585, 140, 40}, {210, 470, 140, 40}},
        {"emoji", 0, true, {135, 660, 220, 38}, {210, 610, 140, 40}, {215, 539, 140, 40}},
    };
    // The emoji case keeps the quarter's and half's x and size but puts both 10 lower than the
    // resting case, and ends 5 further right and 39 lower. The start is the same for every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = MessagesSendFlight::path({60, 700, 300, 36}, {200, 500, 150, 40}, 150, 140, c.overflow, c.emoji);
        expectNear(path.start, {54, 698, 306, 38});
        expectNear(path.quarter, c.quarter);
        expectNear(path.half, c.half);
        expectNear(path.end, c.end);
        EXPECT_EQ(path.emoji, c.emoji);
    }
}

// Length is counted in UTF-16 units, not in glyphs, so two emoji beyond the basic plane already
// make 4 units and fail. Length alone is not enough: an emoji followed by a letter is 3 units and
// fails too, as does an empty text.
TEST(MessagesSendFlightTest, OnlyAFewEmojiFlyAsEmoji) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("\U0001F600"), true},                  // one emoji beyond the basic plane: 2 units
        {QStringLiteral("\u2764\u2764\u2764"), true},          // three in the basic plane
        {QStringLiteral("\U0001F600\U0001F600"), false},       // 4 units
        {QStringLiteral("\U0001F600a"), false},
        {QStringLiteral("ok"), false},
        {QString(), false},
    };
    for (const auto& [text, emoji] : cases) EXPECT_EQ(MessagesSendFlight::fliesAsEmoji(text), emoji) << text.toStdString();
}

class MessagesSendFlightRoadTest : public MessagesConversationTest {
protected:

    // While an animation runs, the view's own frame already holds the final value and the
    // presentation layer holds the one on screen. Without a presentation layer the two are taken
    // as equal.
    static ui::Rect shownFrame(const ui::View& view) {
        const auto presentation = view.layer()->presentationLayer();
        return presentation ? presentation->frame() : view.frame();
    }
};

TEST_F(MessagesSendFlightRoadTest, ASentTextFliesFromTheFieldIntoItsBubbleAndTheBubbleShowsWhenItLands) {
    // Both looks run the same script because they place the flight at different depths among the
    // screen's views.
    for (const Appearance look : {Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Anna\tHey\nMe\tHi there\nAnna\tHello!\n", {setting("Starting Message", number(1))})},
                          look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        while (screen->awaitedKey()) screen->handleDownKey();
        ASSERT_EQ(screen->inputView->text(), "Hi there");
        // Measured before Enter, while the field still holds the text, and in the screen's
        // coordinates, so it can be compared with the start of the path.
        const ui::Rect field = screen->inputView->fieldView()->convertRect(screen->inputView->fieldView()->bounds(), screen->view().get());

        screen->handleEnterKey();
        // Runs what is due without moving time on, so the flight exists but still stands at its
        // first frame.
        stage.pump(0);
        const MessagesSendFlight* flight = screen->sendFlight();
        ASSERT_TRUE(flight);
        // Held here: the flight lets go of its container when it lands.
        const auto flying = flight->container();
        const auto& container = *flying;
        // Taken as a copy, because it is still compared with the bubble after the screen has let
        // go of the flight.
        const auto path = flight->flightPath();
        EXPECT_FALSE(path.emoji);
        // The shown frame is at the start while the view's own frame is already the end, which
        // proves that an animation is under way and where it leads.
        expectNear(shownFrame(container), path.start);
        expectNear(container.frame(), path.end);
        expectNear(path.start, {field.minX() - 6, field.minY() - 2, field.width() + 6, field.height() + 2});
        // The newest looks fly under the input bar's glass, the older ones over everything.
        const auto& views = screen->view()->subviews();
        // Where a view stands among the screen's own, by the one that holds it.
        const auto at = [&views](const ui::View* view) {
            return std::ranges::find_if(views, [view](const auto& v) { return v.get() == view || view->isDescendant(*v); }) - views.begin();
        };
        // A higher index among the subviews is nearer the viewer. With the glass flight the
        // container has to stand between the list and the input bar; otherwise it stands in front
        // of the bar.
        if (MessagesConversationLook::forLook(look, {}).glassSendFlight) {
            EXPECT_LT(at(&container), at(screen->inputView.get()));
            EXPECT_GT(at(&container), at(screen->messagesViewController->view().get()));
        } else {
            EXPECT_GT(at(&container), at(screen->inputView.get()));
        }

        // The typed text over a picture of the new bubble, whose own cell hides its bubble meanwhile.
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(
            screen->messagesViewController->collectionView()->cellForItem({0, 1}));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->messageBubbleContainerView->isHidden());
        const auto texts = [&container] {
            QStringList found;
            for (const auto& view : container.subviews())
                if (const auto text = std::dynamic_pointer_cast<KvtMessagesCellTextView>(view)) found << text->attributedText().string();
            return found;
        };
        // The text is there twice, since the flight carries two text views with the same words
        // over the bubble's picture.
        EXPECT_EQ(texts(), (QStringList{"Hi there", "Hi there"}));

        // Each of these two steps is 0.1 s of the 0.4 s flight. The half point tolerance allows
        // for reading a moving frame.
        stage.pump(MessagesSendFlight::duration / 4);
        expectNear(shownFrame(container), path.quarter, 0.5);
        stage.pump(MessagesSendFlight::duration / 4);
        expectNear(shownFrame(container), path.half, 0.5);
        // The half-way picture of each look is written below the working directory for looking at;
        // no check reads it.
        const QString pictures = QDir::current().filePath(QStringLiteral("out/messages-roads"));
        QDir().mkpath(pictures);
        stage.render().save(QDir(pictures).filePath(QStringLiteral("send-flight-half-%1.png").arg(appearanceRawValue(look))));
        // Y grows downwards, so a larger value means the container is still below its landing
        // place.
        EXPECT_GT(shownFrame(container).minY(), path.end.minY());

        // Landed: the flight is gone and the real bubble stands where it came down.
        stage.pump(MessagesSendFlight::duration / 2 + 0.05);
        EXPECT_FALSE(screen->sendFlight());
        EXPECT_FALSE(container.superview());
        EXPECT_FALSE(cell->messageBubbleContainerView->isHidden());
        EXPECT_FALSE(cell->messageBubbleImageView->isHidden());
        EXPECT_DOUBLE_EQ(cell->alpha(), 1);
        // Gives the list time to come to rest before the bubble is measured against the frame the
        // flight aimed at.
        stage.pump(1);
        const ui::Rect bubble = cell->messageBubbleContainerView->convertRect(cell->messageBubbleContainerView->bounds(), screen->view().get());
        // The right and bottom edges must meet within a point. The left edge may lie further in
        // than the bubble's, because the clear left columns of its picture are cropped from the
        // flight.
        EXPECT_NEAR(path.end.maxX(), bubble.maxX(), 1);
        EXPECT_NEAR(path.end.maxY(), bubble.maxY(), 1);
        EXPECT_GT(path.end.minX(), bubble.minX() - 0.01);
    }
}

// The first message is the performer's own and is posted at set up, so a missing flight there
// shows that outgoing rows do not fly by themselves; the second one is sent with Enter and does.
TEST_F(MessagesSendFlightRoadTest, AResetLandsAFlightAtOnceAndRowsPostedAtSetUpNeverFly) {
    ScreenStage stage({messagesConversationCue(folder, "A", "Me\tFirst\nMe\tHi\nAnna\tOk\n", {setting("Starting Message", number(1))})},
                      Appearance::os26);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->sendFlight());
    while (screen->awaitedKey()) screen->handleDownKey();
    screen->handleEnterKey();
    stage.pump(0);
    ASSERT_TRUE(screen->sendFlight());
    // Keeps the container alive past the reset, so its removal from the screen can still be
    // checked.
    const auto container = screen->sendFlight()->container();
    // No pump follows before the checks, so the landing has to happen within the call itself.
    screen->resetAllMessages();
    EXPECT_FALSE(screen->sendFlight());
    EXPECT_FALSE(container->superview());
}

}  // namespace
}  // namespace velkaro
