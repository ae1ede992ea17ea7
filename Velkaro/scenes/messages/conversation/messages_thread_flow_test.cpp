/*
 * Tests how a message thread is stepped through, on a virtual clock so that delays of seconds pass
 * at once. The fixture's callbacks write a word into one shared list when a timer ends and count
 * the ends of the thread. A test sets the timing, loads a thread, moves the cursor and asks for
 * the turn, then moves the clock on and compares the list. The turn depends on the message under
 * the cursor and on the timing, so both are set first.
 */
#include "Velkaro/scenes/messages/conversation/messages_thread_flow.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkaro {
namespace {

// With the default sendDuration of 0 a sent message holds nothing back, and the turn after it is
// decided at once.
std::shared_ptr<MessageRecord> line(const QString& name, const QString& text, double sendDuration = 0, bool status = false) {
    auto message = std::make_shared<MessageRecord>();
    message->name = name;
    message->contents = text;
    message->sendDuration = sendDuration;
    message->isStatus = status;
    return message;
}

bool armed(const foundation::TimerPtr& timer) { return timer && timer->isValid(); }

// The flow on the virtual clock, with each timer's call written down.
class MessagesThreadFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.userName = QStringLiteral("Me");
        flow.sendDelayDidEnd = [this] { calls.push_back("send delay"); };
        flow.statusIsDue = [this] { calls.push_back("status"); };
        flow.replyIsDue = [this] { calls.push_back("reply"); };
        flow.typingDidEnd = [this] { calls.push_back("typing"); };
        flow.threadDidEnd = [this] { ++ends; };
    }

    // Declared before the flow, so the virtual clock is in place when the flow is built and is
    // still there when the flow is destroyed.
    foundation::ScopedVirtualClock clock;
    MessagesThreadFlow flow;
    std::vector<std::string> calls;
    int ends = 0;
};

TEST_F(MessagesThreadFlowTest, TheTurnAfterASendFollowsTheNextMessageAndArmsItsDelay) {
    using Turn = MessagesThreadFlow::Turn;
    struct Case {
        const char* kind;
        MessageList thread;
        int cursor;
        bool remote;
        Turn turn;
        double fires;  // when the reply timer fires; 0 for none armed
        const char* call;
    };
    const Case cases[] = {
        {"the other side answers", {line("Me", "Hi"), line("Anna", "Hey")}, 1, false, Turn::reply, 2, "reply"},
        {"the performer is next", {line("Anna", "Hey"), line("Me", "Hi")}, 1, false, Turn::performer, 0, ""},
        {"a status line", {line("Me", "Hi"), line("", "Read", 0, true)}, 1, false, Turn::status, 5, "status"},
        {"the remote answers", {line("Me", "Hi"), line("Anna", "Hey")}, 1, true, Turn::remote, 0, ""},
        {"the sent message still goes out", {line("Me", "Hi", 4), line("Anna", "Hey")}, 1, false, Turn::sendDelay, 4, "send delay"},
        {"the thread is over", {line("Me", "Hi")}, 1, false, Turn::performer, 0, ""},
    };
    // One flow serves all the cases, so the list is cleared and a thread loaded anew before the
    // turn is asked for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        calls.clear();
        flow.timing = {.replyDelay = 2, .statusDelay = 5, .enableRemoteTrigger = c.remote};
        flow.load(c.thread);
        // The sent message is the one before the cursor: at 1, message 0 has gone out and message
        // 1 decides the turn. In the last case the thread holds one message, so 1 is its end.
        flow.setIndex(c.cursor);
        EXPECT_EQ(flow.afterSend(false), c.turn);
        EXPECT_EQ(armed(flow.replyTimer()), c.fires > 0);
        if (c.fires > 0) {
            // The two steps bracket the moment: a reply due at 2 seconds must be silent at 1.99
            // and told once by 2.01.
            clock.advance(c.fires - 0.01);
            EXPECT_TRUE(calls.empty());
            clock.advance(0.02);
            EXPECT_EQ(calls, std::vector<std::string>{c.call});
        }
    }
}

TEST_F(MessagesThreadFlowTest, ASendDelayIsSkippedOnRequestAndDecidedOnlyOnceWhenItEnds) {
    using Turn = MessagesThreadFlow::Turn;
    flow.timing.replyDelay = 1;
    flow.load({line("Me", "Hi", 3), line("Anna", "Hey")});
    flow.advance();
    // Passing true passes over the 3 second send time, so the reply is armed straight away.
    EXPECT_EQ(flow.afterSend(true), Turn::reply);

    flow.load({line("Me", "Hi", 3), line("Anna", "Hey")});
    flow.advance();
    ASSERT_EQ(flow.afterSend(false), Turn::sendDelay);
    clock.advance(3.01);
    ASSERT_EQ(calls, std::vector<std::string>{"send delay"});
    // The screen goes on from the delay's end: now the other side's turn, and the delay holds no more.
    EXPECT_EQ(flow.afterSend(false), Turn::reply);
    clock.advance(1.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"send delay", "reply"}));
    // The call after the delay's end used up the note that it was over, so the same message asks
    // for its delay again.
    EXPECT_EQ(flow.afterSend(false), Turn::sendDelay);
}

TEST_F(MessagesThreadFlowTest, TheCopiesAreTheRunsAndTheEndIsToldOncePerRun) {
    const MessageList thread{line("Anna", "Hey"), line("Me", "Hi")};
    // The camera flag and the image go on the caller's message, to show that the run's copy drops
    // its images while the caller keeps them.
    thread[1]->camera = true;
    thread[1]->images.resize(1);
    flow.load(thread);
    flow.messages()[0]->contents = QStringLiteral("rewritten");
    EXPECT_EQ(thread[0]->contents, "Hey");
    EXPECT_TRUE(flow.messages()[1]->images.empty());
    EXPECT_EQ(thread[1]->images.size(), 1u);
    EXPECT_EQ(flow.nextOutgoingIndex(), 1);
    EXPECT_TRUE(flow.isOutgoing(*flow.messages()[1]));

    // The cursor is held between 0 and the message count: 99 becomes 2, one past the last message,
    // and -4 further down becomes 0.
    flow.setIndex(99);
    EXPECT_EQ(flow.index(), 2);
    EXPECT_TRUE(flow.isDone());
    EXPECT_EQ(flow.current(), nullptr);
    // Advancing at the end must not tell the end again. After the restart, reaching the end counts
    // anew, which makes 2.
    flow.advance();
    EXPECT_EQ(ends, 1);
    flow.restart();
    EXPECT_EQ(flow.index(), 0);
    flow.setIndex(2);
    EXPECT_EQ(ends, 2);
    flow.setIndex(-4);
    EXPECT_EQ(flow.index(), 0);
}

TEST_F(MessagesThreadFlowTest, TheTypingBubbleEndsAfterItsDelayUnlessTheRemoteEndsItAndTimersDieWithTheStep) {
    flow.timing.opponentTypingDelay = 0.5;
    flow.load({line("Anna", "Hey")});
    flow.startOpponentTyping();
    clock.advance(0.51);
    EXPECT_EQ(calls, std::vector<std::string>{"typing"});

    // With the remote trigger on, no timer is armed, and the bubble waits for the remote to end
    // it.
    flow.timing.enableRemoteTrigger = true;
    flow.startOpponentTyping();
    EXPECT_FALSE(armed(flow.typingTimer()));

    calls.clear();
    flow.timing.enableRemoteTrigger = false;
    {
        // Timers armed under this token go when the block closes, so five seconds later neither
        // the bubble nor the reply has spoken.
        foundation::Lifetime step;
        flow.stepLifetime = [&step] { return step.token(); };
        flow.startOpponentTyping();
        ASSERT_EQ(flow.afterSend(true), MessagesThreadFlow::Turn::reply);
    }
    clock.advance(5);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace velkaro
