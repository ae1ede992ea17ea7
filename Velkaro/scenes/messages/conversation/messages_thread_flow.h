#pragma once

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/message_thread_parser.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The scripted thread of one conversation step, without its views: the cursor over the run's own copy
// of the cue's messages, the reply and typing timers, and whose turn it is once a message went out.
// The screen shows what the flow decides and tells it what the performer did.
class MessagesThreadFlow {
public:
    // The cue's pacing, kept from run to run unless a setting overwrites it.
    struct Timing {
        double replyDelay = 1.0;
        double statusDelay = 3.0;
        double opponentTypingDelay = 1.0;
        bool useOpponentTyping = true;
        // The other side's messages wait for the remote instead of their delays.
        bool enableRemoteTrigger = false;
    };

    // What follows a sent (or skipped) message.
    enum class Turn {
        sendDelay,  // the message is still going out; the flow goes on when the reply timer fires
        performer,  // the performer's message is next, or the thread is over
        status,     // a status line shows after the status delay
        remote,     // the other side's message waits for the remote
        reply,      // the other side answers after the reply delay
    };

    // What the flow asks of its screen; each runs from a timer.
    std::function<void()> sendDelayDidEnd;
    std::function<void()> statusIsDue;
    std::function<void()> replyIsDue;
    std::function<void()> typingDidEnd;
    // The cursor reached the end: once per run.
    std::function<void()> threadDidEnd;

    MessagesThreadFlow() = default;
    MessagesThreadFlow(const MessagesThreadFlow&) = delete;
    MessagesThreadFlow& operator=(const MessagesThreadFlow&) = delete;
    ~MessagesThreadFlow() { stopTimers(); }

    Timing timing;
    // The performer's name: their messages are the outgoing ones.
    QString userName;

    // A new run on copies of the cue's thread (posting rewrites a message, the cue's stays as written);
    // a camera message's pictures come from the shot. The timers stop and the cursor goes to the start.
    void load(const MessageList& thread);
    // The same thread from its start again.
    void restart();
    // The step ends: the timers stop and the cursor goes back to the start, telling nothing.
    void end();
    // The step the timers bind to, asked as each is armed; none binds them to nothing.
    std::function<foundation::LifetimeToken()> stepLifetime;

    const MessageList& messages() const { return messages_; }
    MessageList& messages() { return messages_; }
    int index() const { return index_; }
    // Moves the cursor, never past the end; reaching the end tells threadDidEnd once per run.
    void setIndex(int index);
    void advance() { setIndex(index_ + 1); }
    bool isDone() const { return index_ >= int(messages_.size()); }
    std::shared_ptr<MessageRecord> current() const { return isDone() ? nullptr : messages_[index_]; }
    bool isOutgoing(const MessageRecord& message) const { return message.name == userName; }
    bool isCurrentOutgoing() const;
    bool isCurrentReactionOutgoing() const;
    bool hasNext() const { return index_ + 1 < int(messages_.size()); }
    // The first outgoing message at or after the cursor.
    std::optional<int> nextOutgoingIndex() const;

    // Decides the turn after a message went out and arms the reply timer for it. A message with a send
    // duration holds the flow for it first, unless skipSendDelay; the timer's end marks the delay done,
    // so the next call decides the turn itself.
    Turn afterSend(bool skipSendDelay);
    // The other side's typing bubble shows: it ends after the typing delay, unless the remote ends it.
    void startOpponentTyping();
    void stopReplyTimer() { stop(replyTimer_); }
    void stopTypingTimer() { stop(typingTimer_); }
    void stopTimers();

    // The pending timers (none when not armed).
    const foundation::TimerPtr& replyTimer() const { return replyTimer_; }
    const foundation::TimerPtr& typingTimer() const { return typingTimer_; }

private:
    static void stop(foundation::TimerPtr& timer);
    void arm(foundation::TimerPtr& slot, double delay, void (MessagesThreadFlow::*fired)());
    void sendDelayFired();
    void statusFired() { fire(statusIsDue); }
    void replyFired() { fire(replyIsDue); }
    void typingFired() { fire(typingDidEnd); }
    static void fire(const std::function<void()>& callback) {
        if (callback) callback();
    }

    MessageList messages_;
    int index_ = 0;
    bool endNotified_ = false;
    bool sendDelayDone_ = false;
    foundation::TimerPtr replyTimer_;
    foundation::TimerPtr typingTimer_;
};

}  // namespace velkaro
