/*
 * Moves a cursor through copies of the scripted messages and decides who is next after each send.
 * The screen advances the cursor, calls afterSend and acts on the returned turn; when the armed
 * timer fires, a callback tells it to go on. Reply, status and send delay share one timer slot, so
 * arming one replaces another.
 */
#include "Velkaro/scenes/messages/conversation/messages_thread_flow.h"

#include <algorithm>

namespace velkaro {

void MessagesThreadFlow::load(const MessageList& thread) {
    stopTimers();
    messages_.clear();
    for (const auto& message : thread) {
        if (!message) continue;
        auto copy = std::make_shared<MessageRecord>(*message);
        if (copy->camera) copy->images.clear();
        messages_.push_back(std::move(copy));
    }
    // Set directly, not through setIndex, so loading an empty thread does not report its end;
    // restart does report it.
    index_ = 0;
    endNotified_ = false;
    sendDelayDone_ = false;
}

void MessagesThreadFlow::restart() {
    stopTimers();
    endNotified_ = false;
    sendDelayDone_ = false;
    setIndex(0);
}

void MessagesThreadFlow::end() {
    stopTimers();
    index_ = 0;
}

void MessagesThreadFlow::setIndex(int index) {
    // The size itself is a valid position and means done: with 3 messages, 5 becomes 3.
    index_ = std::clamp(index, 0, int(messages_.size()));
    if (!isDone() || endNotified_) return;
    // Set before the callback, which may move the cursor again without a second report.
    endNotified_ = true;
    fire(threadDidEnd);
}

bool MessagesThreadFlow::isCurrentOutgoing() const {
    const auto message = current();
    return message && isOutgoing(*message);
}

bool MessagesThreadFlow::isCurrentReactionOutgoing() const {
    const auto message = current();
    return message && isOutgoing(*message) && message->reactionImage;
}

std::optional<int> MessagesThreadFlow::nextOutgoingIndex() const {
    for (int index = index_; index < int(messages_.size()); ++index)
        if (isOutgoing(*messages_[index])) return index;
    return std::nullopt;
}

MessagesThreadFlow::Turn MessagesThreadFlow::afterSend(bool skipSendDelay) {
    if (!sendDelayDone_ && !skipSendDelay) {
        // The cursor has already moved on, so the message that went out is the one before it.
        const int just = index_ - 1;
        if (just >= 0 && just < int(messages_.size()) && messages_[just]->sendDuration > 0) {
            arm(replyTimer_, messages_[just]->sendDuration, &MessagesThreadFlow::sendDelayFired);
            return Turn::sendDelay;
        }
    }
    // The finished delay is used up here, so the next message's send duration holds the flow
    // again.
    sendDelayDone_ = false;
    const auto message = current();
    if (!message || isOutgoing(*message)) {
        stop(replyTimer_);
        return Turn::performer;
    }
    // Tested before the remote, so a status line keeps its delay even when the remote is on.
    if (message->isStatus) {
        arm(replyTimer_, timing.statusDelay, &MessagesThreadFlow::statusFired);
        return Turn::status;
    }
    if (timing.enableRemoteTrigger) {
        stop(replyTimer_);
        return Turn::remote;
    }
    arm(replyTimer_, timing.replyDelay, &MessagesThreadFlow::replyFired);
    return Turn::reply;
}

void MessagesThreadFlow::startOpponentTyping() {
    if (!timing.enableRemoteTrigger) arm(typingTimer_, timing.opponentTypingDelay, &MessagesThreadFlow::typingFired);
}

void MessagesThreadFlow::stopTimers() {
    stop(replyTimer_);
    stop(typingTimer_);
}

void MessagesThreadFlow::stop(foundation::TimerPtr& timer) {
    if (timer) timer->invalidate();
    timer.reset();
}

void MessagesThreadFlow::arm(foundation::TimerPtr& slot, double delay, void (MessagesThreadFlow::*fired)()) {
    stop(slot);
    // The flow stops its timers when it goes, so they may call it directly.
    slot = foundation::Clock::shared().schedule(delay, [this, fired] { (this->*fired)(); },
                                                stepLifetime ? stepLifetime() : foundation::LifetimeToken());
}

void MessagesThreadFlow::sendDelayFired() {
    // Marked first, so an afterSend made from the callback decides the turn and does not wait
    // again.
    sendDelayDone_ = true;
    fire(sendDelayDidEnd);
}

}  // namespace velkaro
