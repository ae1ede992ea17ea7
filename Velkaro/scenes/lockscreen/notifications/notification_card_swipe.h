#pragma once

#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>

namespace velkaro {

class NotificationScreenSceneOS26Cell;

// The swipe and the button taps of every glass card in a list, through one pan and one tap recognizer on
// the list: a pan more horizontal than vertical moves the card it began on (a vertical one scrolls the
// list), and a tap on a revealed "Options" or "Clear" runs that card's action.
class NotificationCardSwipe : public ui::GestureRecognizerDelegate, public std::enable_shared_from_this<NotificationCardSwipe> {
public:
    static std::shared_ptr<NotificationCardSwipe> install(const std::shared_ptr<ui::TableView>& list);

    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

    const std::shared_ptr<ui::PanGestureRecognizer>& pan() const { return pan_; }

private:
    void didPan(ui::GestureRecognizer& sender);
    void didTap(ui::GestureRecognizer& sender);
    std::shared_ptr<NotificationScreenSceneOS26Cell> cardAt(const ui::GestureRecognizer& recognizer) const;

    std::weak_ptr<ui::TableView> list_;
    std::shared_ptr<ui::PanGestureRecognizer> pan_ = std::make_shared<ui::PanGestureRecognizer>();
    std::shared_ptr<ui::TapGestureRecognizer> tap_ = std::make_shared<ui::TapGestureRecognizer>();
    std::weak_ptr<NotificationScreenSceneOS26Cell> swiped_;
};

}  // namespace velkaro
