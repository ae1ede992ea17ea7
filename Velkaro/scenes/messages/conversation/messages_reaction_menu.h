#pragma once

#include "Velkaro/cues/message_record.h"
#include "Velkaro/engine/awaited_touch.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_look.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_view.h"

#include <memory>

namespace velkaro {

class MessagesSceneViewController;

// The conversation's tapback menu in two performer taps: the first opens it over the row the
// reaction under the cursor goes on, the second plays the reaction, closes the menu and posts it.
class MessagesReactionMenu {
public:
    explicit MessagesReactionMenu(MessagesSceneViewController& screen);

    // A fresh menu for the step's look and mode, hidden; messagesApp: the step is the Messages app's own.
    void reset(const ScreenLook& look, bool messagesApp);
    const std::shared_ptr<ReactionPopupView>& popup() const { return popup_; }
    bool isVisible() const { return popup_ && !popup_->isHidden(); }
    bool isBusy() const { return popup_ && popup_->isBusy(); }
    // The list row the reaction under the cursor goes on; none when no reaction is under it.
    std::optional<int> reactionRow() const;
    // Whether the reaction under the cursor waits for the performer's taps on this menu (from os17).
    bool takesReaction() const;
    // The performer's taps while it does: the reacted bubble opens the menu, the reaction bar plays it.
    std::optional<AwaitedTouch> awaitedTouch() const;
    // A screen tap: true when the menu took it (opened, or played and closed).
    bool handleTap();
    // At the step's end: gone at once, the status bar back.
    void dismissNow();

private:
    void setStatusBarVisible(bool visible);
    void open();
    void finish();

    MessagesSceneViewController& screen_;
    std::shared_ptr<ReactionPopupView> popup_;
    ReactionPopupLook look_;
    // The message the menu opened for; the close posts it only while it is still under the cursor.
    std::shared_ptr<MessageRecord> reacting_;
};

}  // namespace velkaro
