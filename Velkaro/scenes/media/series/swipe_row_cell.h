#pragma once

#include "Velkaro/scenes/media/series/swipe_action.h"
#include "Velkaro/scenes/media/series/swipe_actions_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// A table row that a swipe to the left slides aside to reveal the buttons of its actions at its trailing
// edge: let go past half of them, or flung, it stays open; a tap on a button runs its action, whose
// completion closes the row again. A row without actions does not move.
class SwipeRowCell : public ui::TableViewCell, public ui::GestureRecognizerDelegate {
public:
    static constexpr double animationDuration = 0.3;
    // A fling faster than this, in points a second, opens the row whatever its reach.
    static constexpr double openingVelocity = 300;

    using TableViewCell::TableViewCell;

    // Asked at the start of every swipe to fill in the row's actions.
    std::function<void(std::vector<SwipeAction>& actions)> swipeActionsProvider;

    bool isOpen() const { return open_; }
    // The buttons while the row is swiped open or opening; none while it is closed.
    const std::shared_ptr<SwipeActionsView>& actionsView() const { return actionsView_; }
    void close(bool animated);

    void prepareForReuse() override;
    void layoutSubviews() override;
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    void setUp() override;

private:
    void didPan(ui::GestureRecognizer& recognizer);
    bool beginSwipe();
    // How far the row is slid aside; the buttons fill the space it leaves.
    void setReveal(double reveal);
    void settle(double reveal, bool open);

    std::shared_ptr<ui::PanGestureRecognizer> pan_;
    std::shared_ptr<SwipeActionsView> actionsView_;
    double reveal_ = 0;
    double revealAtStart_ = 0;
    bool open_ = false;
};

}  // namespace velkaro
