#include "platform/ui/views/event_dispatcher.h"

#include "platform/foundation/clock.h"
#include "platform/ui/views/gesture_recognizer.h"
#include "platform/ui/views/key_command.h"
#include "platform/ui/views/responder.h"
#include "platform/ui/views/view.h"

#include <algorithm>

namespace ui {

namespace {

// XKB keycodes are the Linux evdev codes offset by 8.
constexpr quint32 xkbKeycodeOffset = 8;

// HID usages of the keys of a full keyboard, by evdev code.
const QHash<quint32, int>& hidUsagesByEvdevCode() {
    static const QHash<quint32, int> usages = {
        {1, KeyboardHIDUsageEscape}, {2, KeyboardHIDUsage1}, {3, 31}, {4, 32}, {5, 33}, {6, 34}, {7, 35}, {8, 36}, {9, 37},
        {10, 38}, {11, KeyboardHIDUsage0}, {12, 45}, {13, 46}, {14, KeyboardHIDUsageDeleteOrBackspace},
        {15, KeyboardHIDUsageTab}, {16, 20}, {17, 26}, {18, 8}, {19, 21}, {20, 23}, {21, 28}, {22, 24}, {23, 12},
        {24, 18}, {25, 19}, {26, 47}, {27, 48}, {28, KeyboardHIDUsageReturn}, {29, KeyboardHIDUsageLeftControl},
        {30, KeyboardHIDUsageA}, {31, 22}, {32, 7}, {33, 9}, {34, 10}, {35, KeyboardHIDUsageH}, {36, 13}, {37, 14}, {38, 15}, {39, 51}, {40, 52},
        {41, 53}, {42, KeyboardHIDUsageLeftShift}, {43, 49}, {44, KeyboardHIDUsageZ}, {45, 27}, {46, KeyboardHIDUsageC}, {47, 25}, {48, 5},
        {49, 17}, {50, 16}, {51, 54}, {52, 55}, {53, 56}, {54, KeyboardHIDUsageRightShift}, {55, 85},
        {56, KeyboardHIDUsageLeftAlt}, {57, KeyboardHIDUsageSpacebar}, {58, 57},
        // F1 to F10, the lock keys and the keypad.
        {59, 58}, {60, 59}, {61, 60}, {62, 61}, {63, 62}, {64, 63}, {65, 64}, {66, 65}, {67, 66}, {68, 67},
        {69, 83}, {70, 71}, {71, 95}, {72, 96}, {73, 97}, {74, 86}, {75, 92}, {76, 93}, {77, 94}, {78, 87},
        {79, 89}, {80, 90}, {81, 91}, {82, 98}, {83, 99}, {86, 100}, {87, 68}, {88, 69}, {96, 88},
        {97, KeyboardHIDUsageRightControl}, {98, 84}, {99, 70}, {100, KeyboardHIDUsageRightAlt},
        // The navigation block.
        {102, 74}, {103, KeyboardHIDUsageUpArrow}, {104, 75}, {105, KeyboardHIDUsageLeftArrow},
        {106, KeyboardHIDUsageRightArrow}, {107, 77}, {108, KeyboardHIDUsageDownArrow}, {109, 78}, {110, 73},
        {111, 76}, {117, 103}, {119, 72}, {125, KeyboardHIDUsageLeftGUI}, {126, KeyboardHIDUsageRightGUI},
        {127, 101},
    };
    return usages;
}

}  // namespace

int hidUsageForKeyInput(const KeyInput& input) {
    if (input.nativeScanCode > xkbKeycodeOffset) {
        const auto found = hidUsagesByEvdevCode().constFind(input.nativeScanCode - xkbKeycodeOffset);
        if (found != hidUsagesByEvdevCode().constEnd()) return *found;
    }
    return hidUsageForQtKey(input.key);
}

std::shared_ptr<EventDispatcher> EventDispatcher::create(std::shared_ptr<View> root) {
    return std::shared_ptr<EventDispatcher>(new EventDispatcher(std::move(root)));
}

Touches EventDispatcher::activeTouches() const {
    Touches touches;
    for (int id : order_) touches.push_back(active_.value(id));
    return touches;
}

TouchPtr EventDispatcher::beginTouch(const TouchInput& input) {
    auto hit = root_ ? root_->hitTest(input.location) : nullptr;
    auto touch = std::make_shared<Touch>(input.identifier, root_, hit, input.location, input.timestamp, input.tapCount);
    for (auto view = hit; view; view = view == root_ ? nullptr : view->superview()) {
        for (const auto& recognizer : GestureRecognizer::recognizers(*view)) {
            if (!recognizer->acceptsNewTouch(*touch)) continue;
            touch->recognizers_.push_back(recognizer);
            recognizer->addTouch(touch);
        }
    }
    active_.insert(input.identifier, touch);
    order_.push_back(input.identifier);
    return touch;
}

void EventDispatcher::handleTouch(const TouchInput& input) {
    auto keepAlive = shared_from_this();
    TouchPtr touch;
    if (input.phase == TouchPhase::Began) {
        // A finger that went down twice without lifting: the first sequence is lost.
        if (active_.contains(input.identifier))
            handleTouch({input.identifier, TouchPhase::Cancelled, input.location, input.timestamp, input.tapCount});
        touch = beginTouch(input);
    } else {
        touch = active_.value(input.identifier);
        if (!touch) return;
        touch->update(input.phase, input.location, input.timestamp);
    }
    Event event(Event::Type::Touches, input.timestamp);
    event.setTouches(activeTouches());
    deliverToRecognizers(touch, event);
    deliverToView(touch, event);
    if (touch->hasEnded()) {
        active_.remove(input.identifier);
        std::erase(order_, input.identifier);
        for (const auto& recognizer : touch->gestureRecognizers()) recognizer->resetIfFinished();
    }
}

void EventDispatcher::deliverToRecognizers(const TouchPtr& touch, const Event& event) {
    Touches changed{touch};
    for (const auto& recognizer : touch->gestureRecognizers()) {
        auto state = recognizer->state();
        bool settled = state == GestureRecognizerState::Ended || state == GestureRecognizerState::Cancelled ||
                       state == GestureRecognizerState::Failed;
        if (settled || std::ranges::find(recognizer->touches(), touch) == recognizer->touches().end()) continue;
        switch (touch->phase()) {
        case TouchPhase::Began: recognizer->touchesBegan(changed, event); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: recognizer->touchesMoved(changed, event); break;
        case TouchPhase::Ended: recognizer->touchesEnded(changed, event); break;
        case TouchPhase::Cancelled: recognizer->touchesCancelled(changed, event); break;
        }
    }
}

void EventDispatcher::deliverToView(const TouchPtr& touch, const Event& event) {
    if (touch->cancelledForView_ || !touch->view()) return;
    Touches changed{touch};
    switch (touch->phase()) {
    case TouchPhase::Began:
        touch->viewSawBegin_ = true;
        sendTouchesToViews(TouchPhase::Began, changed, event);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: sendTouchesToViews(TouchPhase::Moved, changed, event); break;
    case TouchPhase::Ended: {
        bool held = std::ranges::any_of(touch->gestureRecognizers(), [](const auto& recognizer) {
            return recognizer->delaysTouchesEnded() && recognizer->isUndecided();
        });
        if (held) touch->endDelayed_ = true;
        else sendTouchesToViews(TouchPhase::Ended, changed, event);
        break;
    }
    case TouchPhase::Cancelled: sendTouchesToViews(TouchPhase::Cancelled, changed, event); break;
    }
}

void EventDispatcher::sendTouchesToViews(TouchPhase phase, const Touches& touches, const Event& event) {
    std::vector<std::pair<std::shared_ptr<Responder>, Touches>> groups;
    for (const auto& touch : touches) {
        auto responder = responderForView(touch->view());
        if (!responder) continue;
        auto group = std::ranges::find_if(groups, [&](const auto& entry) { return entry.first == responder; });
        if (group == groups.end()) groups.push_back({responder, {touch}});
        else group->second.push_back(touch);
    }
    for (const auto& [responder, group] : groups) {
        switch (phase) {
        case TouchPhase::Began: responder->touchesBegan(group, event); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: responder->touchesMoved(group, event); break;
        case TouchPhase::Ended: responder->touchesEnded(group, event); break;
        case TouchPhase::Cancelled: responder->touchesCancelled(group, event); break;
        }
    }
}

bool EventDispatcher::handleKey(const KeyInput& input) {
    auto keepAlive = shared_from_this();
    unsigned flags = modifierFlagsFromQt(input.modifiers);
    QString keyInput = keyInputForPress(input);
    Press press{input.pressed ? PressPhase::Began : PressPhase::Ended, foundation::Clock::shared().now(),
                Key{hidUsageForKeyInput(input), input.text, keyInput, flags}};
    Event event(Event::Type::Presses, foundation::Clock::shared().now());
    event.setPresses({press});
    auto start = Responder::firstResponder();
    if (!start) start = responderForView(root_);
    if (!start) return false;
    if (!input.pressed) {
        start->pressesEnded({press}, event);
        return false;
    }
    if (!input.autoRepeat) start->pressesBegan({press}, event);
    for (auto responder = start; responder; responder = responder->nextResponder()) {
        for (const auto& command : responder->keyCommands()) {
            if (command->matches(keyInput, flags) || (!input.text.isEmpty() && command->matches(input.text, flags))) {
                command->perform();
                return true;
            }
        }
    }
    return false;
}

void EventDispatcher::attachTo(InputSource& host) {
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    host.setTouchHandler([weak](const TouchInput& input) {
        if (auto self = weak.lock()) self->handleTouch(input);
    });
    host.setKeyHandler([weak](const KeyInput& input) {
        auto self = weak.lock();
        return self && self->handleKey(input);
    });
}

}  // namespace ui
