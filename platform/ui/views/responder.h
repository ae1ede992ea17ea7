#pragma once

#include "platform/ui/views/event.h"

#include <memory>
#include <vector>

namespace ui {

class KeyCommand;
class View;

// Something that takes part in the responder chain: touches that no one handles travel from the
// touched view to its controller, its superview and so on; presses and key commands start at the
// first responder.
class Responder {
public:
    virtual ~Responder();

    // Views: their controller, else the superview's chain. Controllers: their view's superview chain.
    virtual std::shared_ptr<Responder> nextResponder() const = 0;

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const;
    static std::shared_ptr<Responder> firstResponder();

    // The defaults pass the call on to the next responder.
    virtual void touchesBegan(const Touches& touches, const Event& event);
    virtual void touchesMoved(const Touches& touches, const Event& event);
    virtual void touchesEnded(const Touches& touches, const Event& event);
    virtual void touchesCancelled(const Touches& touches, const Event& event);
    virtual void pressesBegan(const std::vector<Press>& presses, const Event& event);
    virtual void pressesEnded(const std::vector<Press>& presses, const Event& event);
    virtual void pressesCancelled(const std::vector<Press>& presses, const Event& event);

    // Read whenever a key arrives, so changes take effect at once.
    virtual std::vector<std::shared_ptr<KeyCommand>> keyCommands() const { return {}; }

protected:
    // This responder as a shared pointer, for the first-responder slot.
    virtual std::shared_ptr<Responder> sharedResponder() = 0;
};

// The first responder on view's chain: the view if it responds, else its controller, else upwards.
std::shared_ptr<Responder> responderForView(const std::shared_ptr<View>& view);
// What follows view itself on the chain (its controller, else the superview's chain).
std::shared_ptr<Responder> responderAfterView(const View& view);

// A controller marks the view it owns, so that the chain passes from the view to it.
void setOwningResponder(View& view, const std::shared_ptr<Responder>& owner);
std::shared_ptr<Responder> owningResponder(const View& view);

}  // namespace ui
