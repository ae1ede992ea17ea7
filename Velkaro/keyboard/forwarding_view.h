#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/views/responder_view.h"

#include <memory>
#include <unordered_map>

namespace velkaro {

// Holds the key views and takes every touch on them: each touch goes to the visible key nearest to
// it (so a touch in a gap still presses a key), and the keys get the control events a real touch
// would have sent them. A key moves to the latest finger that slides onto it.
class ForwardingView : public ui::ResponderView {
public:
    ForwardingView() = default;
    explicit ForwardingView(const ui::Rect& frame);

    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;
    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;
    void touchesCancelled(const ui::Touches& touches, const ui::Event& event) override;

    // Cancels every tracked key and forgets the touches.
    void resetTrackedViews();
    std::shared_ptr<ui::View> nearestKeyView(ui::Point point) const;
    std::shared_ptr<ui::View> viewOwnedBy(int touchIdentifier) const;

protected:
    void setUp() override;

private:
    bool assignOwner(int touch, const std::shared_ptr<ui::View>& view);
    static void sendControlEvent(const std::shared_ptr<ui::View>& view, ui::ControlEvent event);

    std::unordered_map<int, std::weak_ptr<ui::View>> touchToView_;
};

}  // namespace velkaro
