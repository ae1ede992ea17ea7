#pragma once

#include "platform/foundation/lifetime.h"
#include "platform/ui/views/responder_view.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

// The platform's bit values, so raw numbers from settings mean the same.
enum ControlState : unsigned {
    ControlStateNormal = 0,
    ControlStateHighlighted = 1u << 0,
    ControlStateDisabled = 1u << 1,
    ControlStateSelected = 1u << 2,
    ControlStateFocused = 1u << 3,
};

enum ControlEvent : unsigned {
    ControlEventTouchDown = 1u << 0,
    ControlEventTouchDownRepeat = 1u << 1,
    ControlEventTouchDragInside = 1u << 2,
    ControlEventTouchDragOutside = 1u << 3,
    ControlEventTouchDragEnter = 1u << 4,
    ControlEventTouchDragExit = 1u << 5,
    ControlEventTouchUpInside = 1u << 6,
    ControlEventTouchUpOutside = 1u << 7,
    ControlEventTouchCancel = 1u << 8,
    ControlEventValueChanged = 1u << 12,
    ControlEventPrimaryActionTriggered = 1u << 13,
    ControlEventMenuActionTriggered = 1u << 14,
    ControlEventEditingDidBegin = 1u << 16,
    ControlEventEditingChanged = 1u << 17,
    ControlEventEditingDidEnd = 1u << 18,
    ControlEventEditingDidEndOnExit = 1u << 19,
    ControlEventAllTouchEvents = 0x00000FFFu,
    ControlEventAllEditingEvents = 0x000F0000u,
    ControlEventApplicationReserved = 0x0F000000u,
    ControlEventSystemReserved = 0xF0000000u,
    ControlEventAllEvents = 0xFFFFFFFFu,
};

// A view that tracks a finger and sends actions for control events: down, repeat, drags inside and
// outside, enter and exit, up inside and outside, cancel, value changed.
class Control : public ResponderView {
public:
    using Handler = std::function<void(Control& sender)>;

    // How far outside the bounds a dragging finger still counts as inside.
    static constexpr double dragMargin = 70;

    Control();
    explicit Control(const Rect& frame);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // The combination of highlighted, disabled and selected bits.
    unsigned state() const;
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }

    // Targets are held weakly; a target that is gone is skipped. `action` names the method for
    // listings. Returns an id for removeAction.
    int addTarget(const std::shared_ptr<void>& target, const QString& action, unsigned events, Handler handler);
    template <class T>
    int addTarget(const std::shared_ptr<T>& target, void (T::*method)(Control&), unsigned events, const QString& action = {}) {
        std::weak_ptr<T> weak = target;
        return addTarget(std::static_pointer_cast<void>(target), action, events, [weak, method](Control& sender) {
            if (auto strong = weak.lock()) ((*strong).*method)(sender);
        });
    }
    // An action without a target. It reaches its screen through a weak capture or foundation::guard;
    // one that captures its screen strongly lives until the screen's controller ends.
    int addAction(Handler handler, unsigned events, const QString& action = {});
    // An action removed when lifetime ends.
    int addAction(const foundation::LifetimeToken& lifetime, Handler handler, unsigned events, const QString& action = {});
    void removeAction(int id);
    // Drops the events from target's entries (null target: from every entry); entries left with
    // no events go.
    void removeTarget(const std::shared_ptr<void>& target, unsigned events);
    std::vector<std::shared_ptr<void>> allTargets() const;
    unsigned allControlEvents() const;
    // The action names target has for event, in the order added.
    QStringList actionsForTarget(const std::shared_ptr<void>& target, unsigned event) const;
    // Runs every action registered for any of these events, each once, in the order added.
    virtual void sendActions(unsigned events);

    // Tracking, for subclasses: returning false stops tracking.
    virtual bool beginTracking(const Touch& touch, const Event& event) { return true; }
    virtual bool continueTracking(const Touch& touch, const Event& event) { return true; }
    virtual void endTracking(const Touch* touch, const Event* event) {}
    virtual void cancelTracking(const Event* event) {}

    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void touchesCancelled(const Touches& touches, const Event& event) override;
    bool keepsSingleTaps() const override { return true; }

protected:
    // Runs after enabled, selected or highlighted changed: refresh the look.
    virtual void stateDidChange() {}
    // The screen ended: every action goes.
    void dropDeferredWork() override;

private:
    struct Entry {
        int id;
        bool hasTarget;
        std::weak_ptr<void> target;
        QString action;
        unsigned events;
        Handler handler;
        std::shared_ptr<foundation::LifetimeBinding> binding;
    };
    const TouchPtr* trackedTouch(const Touches& touches) const;
    bool isInsideTrackingArea(const Touch& touch) const;
    void finishTracking();

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
    int trackedIdentifier_ = -1;
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace ui
