/*
 * Routes one pan and one tap recognizer on a list to the card under the finger. install wires the
 * recognizers to a new object, gestureRecognizerShouldBegin decides whether a touch concerns a
 * card, and didPan and didTap pass it on. A pan stays with the card it began on through the shared
 * swiped_ pointer, while a tap looks its card up each time.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_card_swipe.h"

#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os26_cell.h"
#include "platform/foundation/lifetime.h"

#include <cmath>

namespace velkaro {

std::shared_ptr<NotificationCardSwipe> NotificationCardSwipe::install(const std::shared_ptr<ui::TableView>& list) {
    auto swipe = std::make_shared<NotificationCardSwipe>();
    // Held weakly, so this object does not keep the list alive.
    swipe->list_ = list;
    for (const std::shared_ptr<ui::GestureRecognizer>& recognizer : {std::static_pointer_cast<ui::GestureRecognizer>(swipe->pan_),
                                                                    std::static_pointer_cast<ui::GestureRecognizer>(swipe->tap_)}) {
        recognizer->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(swipe));
        list->addGestureRecognizer(recognizer);
    }
    swipe->pan_->addTarget(swipe, &NotificationCardSwipe::didPan);
    swipe->tap_->addTarget(swipe, &NotificationCardSwipe::didTap);
    return swipe;
}

// The result is null when the list is gone, no row lies at the point or the row's cell is of
// another type, so callers must check it.
std::shared_ptr<NotificationScreenSceneOS26Cell> NotificationCardSwipe::cardAt(const ui::GestureRecognizer& recognizer) const {
    std::shared_ptr<NotificationScreenSceneOS26Cell> card;
    foundation::guard(list_, [&](ui::TableView& list) {
        if (const auto row = list.indexPathForRowAtPoint(recognizer.location(&list))) {
            card = std::dynamic_pointer_cast<NotificationScreenSceneOS26Cell>(list.cellForRow(*row));
        }
    })();
    return card;
}

bool NotificationCardSwipe::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    const auto card = cardAt(recognizer);
    if (!card) return false;
    // The tap is refused unless the card's tapAt returns true for this point; didTap later calls
    // it again without the extra argument.
    if (&recognizer == tap_.get()) return card->tapAt(recognizer.location(card.get()), true);
    const auto holder = card->superview();
    const ui::Point moved = pan_->translation(holder.get());
    // The comparison is strict: a move of (12, -5) begins a swipe, while (10, 10) or no movement
    // does not.
    return std::abs(moved.x) > std::abs(moved.y);
}

void NotificationCardSwipe::didPan(ui::GestureRecognizer& sender) {
    // The card is chosen once, so a finger that drifts over another row still moves the first one.
    if (sender.state() == ui::GestureRecognizerState::Began) swiped_ = cardAt(sender);
    foundation::guard(swiped_, [this, &sender](NotificationScreenSceneOS26Cell& card) {
        const double translation = pan_->translation(&card).x;
        switch (sender.state()) {
        case ui::GestureRecognizerState::Began: card.swipeBegan(); break;
        case ui::GestureRecognizerState::Changed: card.swipeChanged(translation); break;
        case ui::GestureRecognizerState::Ended:
        // A cancelled pan ends like a finished one, so the card hears the end of its swipe in both
        // cases.
        case ui::GestureRecognizerState::Cancelled: card.swipeEnded(translation, pan_->velocity(&card).x); break;
        default: break;
        }
    })();
}

void NotificationCardSwipe::didTap(ui::GestureRecognizer& sender) {
    if (const auto card = cardAt(sender)) card->tapAt(sender.location(card.get()));
}

}  // namespace velkaro
