#pragma once

#include "platform/ui/views/event.h"

#include <QHash>

#include <memory>

namespace ui {

class View;
class InputSource;

// The HID usage of the physical key pressed: from the native scan code when the host gave one it
// knows, else from the Qt key (which stands for the left key of a left/right pair).
int hidUsageForKeyInput(const KeyInput& input);

// Turns a host's raw fingers and keys into touches, events and presses for one root view: hit tests
// through View::hitTest, hands touches to the recognizers of the touched view and its ancestors first,
// then to the view's responder chain; keys go to the first responder's chain and its key commands.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    static std::shared_ptr<EventDispatcher> create(std::shared_ptr<View> root);

    const std::shared_ptr<View>& root() const { return root_; }
    void handleTouch(const TouchInput& input);
    // True when a key command took the press.
    bool handleKey(const KeyInput& input);
    // Routes the host's input here for as long as this dispatcher lives.
    void attachTo(InputSource& host);
    Touches activeTouches() const;

    // Hands touches to the responder chains of their views, one call per responder.
    static void sendTouchesToViews(TouchPhase phase, const Touches& touches, const Event& event);

private:
    explicit EventDispatcher(std::shared_ptr<View> root) : root_(std::move(root)) {}
    TouchPtr beginTouch(const TouchInput& input);
    void deliverToRecognizers(const TouchPtr& touch, const Event& event);
    void deliverToView(const TouchPtr& touch, const Event& event);

    std::shared_ptr<View> root_;
    QHash<int, TouchPtr> active_;
    std::vector<int> order_;  // identifiers in touch-down order
};

}  // namespace ui
