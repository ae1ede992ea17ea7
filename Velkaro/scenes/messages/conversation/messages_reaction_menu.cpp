/*
 * Runs the tapback menu as a small state machine on top of a popup view. handleTap is the entry:
 * with the popup hidden it opens the menu, with the popup visible it chains playReaction, close
 * and finish, and finish asks the screen to post. The popup's visibility is the state, and
 * reacting_ remembers which message the menu was opened for. reset must run before the menu can
 * take a tap, since it builds the popup and reads the look's rules.
 */
#include "Velkaro/scenes/messages/conversation/messages_reaction_menu.h"

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_os27_view.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_style.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "platform/ui/effects/blur_effect.h"

#include <algorithm>
#include <utility>

namespace velkaro {

namespace {
constexpr double lightBlurRadius = 10;
}

MessagesReactionMenu::MessagesReactionMenu(MessagesSceneViewController& screen) : screen_(screen) {}

// Replaces the popup instead of adapting it, because its type depends on the look. An earlier
// popup is taken off the screen first, so two never lie over each other.
void MessagesReactionMenu::reset(const ScreenLook& look, bool messagesApp) {
    if (popup_) {
        popup_->hideNow();
        popup_->removeFromSuperview();
    }
    look_ = ReactionPopupLook::forLook(look.look());
    popup_ = makeReactionPopup(look.look(), messagesApp);
    if (const auto glass = std::dynamic_pointer_cast<ReactionPopupOS27View>(popup_)) glass->setStepLifetime(screen_.stepLifetime());
    const auto& root = screen_.view();
    root->addSubview(popup_);
    popup_->setFrame(root->bounds());
    popup_->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    popup_->setBackgroundColor(ui::Color::clear());
    popup_->setupViews(look);
    popup_->setHidden(true);
    if (look.isDark()) {
        popup_->backgroundBlurView->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    } else {
        popup_->backgroundBlurView->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
        popup_->backgroundBlurView->setIntensity(lightBlurRadius);
    }
    // The popup fills the screen and covers the rows, so it needs its own recogniser to pass taps
    // on to the screen.
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addTarget(screen_.self<MessagesSceneViewController>(), &MessagesSceneViewController::didTap);
    ui::GestureRecognizer::add(popup_, tap);
}

std::optional<int> MessagesReactionMenu::reactionRow() const {
    const auto message = screen_.currentMessage();
    if (!message || !message->reactionImage) return std::nullopt;
    // Moves the index from the script to the list: with reactionIndex 7 and 5 messages skipped the
    // row is 2.
    return message->reactionIndex - screen_.skipMessageCount();
}

bool MessagesReactionMenu::takesReaction() const { return popup_ && look_.opens && screen_.isCurrentReactionOutgoing() && reactionRow(); }

std::optional<AwaitedTouch> MessagesReactionMenu::awaitedTouch() const {
    if (!takesReaction()) return std::nullopt;
    // While the menu moves a tap does nothing; the performer's finger waits on the bar.
    if (isVisible()) return AwaitedTouch::tapOn(popup_->reactionBar());
    const auto& list = screen_.messagesViewController;
    const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list->collectionView()->cellForItem({0, *reactionRow()}));
    // The menu's opening is its result; the row out of sight, a tap anywhere on the rows opens it.
    const double opening = std::max(popup_->openingDuration(), AwaitedTouch::defaultResultTime);
    if (cell && cell->messageBubbleContainerView)
        if (const auto touch = AwaitedTouch::tapReaching(*cell->messageBubbleContainerView, *list->view())) return touch->resultingAfter(opening);
    return AwaitedTouch::tapOn(*list->view()).resultingAfter(opening);
}

// A visible menu takes every tap, even one that changes nothing, so none reaches the screen's
// other tap handling. False leaves the tap to the caller.
bool MessagesReactionMenu::handleTap() {
    if (!popup_) return false;
    if (isVisible()) {
        // The screen owns this menu: while it lives, so does the menu.
        const auto weak = screen_.weakSelf<MessagesSceneViewController>();
        popup_->playReaction(screen_.currentMessage(), foundation::guard(weak, [this, weak](MessagesSceneViewController&) {
                                 popup_->close(foundation::guard(weak, [this](MessagesSceneViewController&) { finish(); }));
                             }));
        return true;
    }
    if (!reactionRow() || !look_.opens) return false;
    open();
    return true;
}

void MessagesReactionMenu::open() {
    ui::View::performWithoutAnimation([&] {
        setStatusBarVisible(look_.keepsStatusBar);
        popup_->setHidden(false);
    });
    screen_.view()->bringSubviewToFront(popup_);
    // Remembered before the popup shows, for finish to compare when the menu has closed.
    reacting_ = screen_.currentMessage();
    const auto& list = screen_.messagesViewController;
    const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list->collectionView()->cellForItem({0, *reactionRow()}));
    if (popup_->show(cell)) return;
    // Nothing to show the menu over: the reaction goes on at once, as without a menu.
    popup_->hideNow();
    // Undoes the steps above in full, so the posted reaction finds no menu and no remembered
    // message.
    setStatusBarVisible(true);
    reacting_.reset();
    screen_.typingIsDone(true, false);
}

void MessagesReactionMenu::finish() {
    setStatusBarVisible(true);
    popup_->setHidden(true);
    // A key may have posted it while the menu played; the next message keeps its own timing then.
    if (std::exchange(reacting_, nullptr) == screen_.currentMessage()) screen_.typingIsDone(true, false);
}

void MessagesReactionMenu::dismissNow() {
    // Forgotten even when the menu is hidden, so no message is carried over into the next step.
    reacting_.reset();
    if (!isVisible()) return;
    popup_->hideNow();
    setStatusBarVisible(true);
}

void MessagesReactionMenu::setStatusBarVisible(bool visible) { screen_.setStatusBarHiddenForStep(!visible); }

}  // namespace velkaro
