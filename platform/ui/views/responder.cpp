/*
 * Keeps track of the first responder and passes unhandled events along the responder chain. One
 * weak slot, shared by all responders, names the current first responder, and becoming or
 * resigning changes that slot. The default event methods hand the call to nextResponder and drop
 * it when there is none. For views, responderForView and responderAfterView call each other up the
 * superviews until they meet a view that responds, an owning responder or the top.
 */
#include "platform/ui/views/responder.h"

#include "platform/ui/views/view.h"

namespace ui {

namespace {

// Being weak, the slot reads as empty once its responder is destroyed, without a call to resign.
std::weak_ptr<Responder>& firstResponderSlot() {
    static std::weak_ptr<Responder> slot;
    return slot;
}

const QString owningResponderKey = QStringLiteral("ui.owningResponder");

// Held strongly by the view; the owner itself only weakly, so a view never keeps its controller alive.
struct OwnerLink {
    std::weak_ptr<Responder> owner;
};

}  // namespace

Responder::~Responder() = default;

bool Responder::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    auto current = firstResponder();
    if (current.get() == this) return true;
    // The current holder must give way first; if it refuses, the slot stays with it and this call
    // fails.
    if (current && !current->resignFirstResponder()) return false;
    firstResponderSlot() = sharedResponder();
    return true;
}

bool Responder::resignFirstResponder() {
    // Resigning without holding the slot succeeds and leaves another responder's hold untouched.
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    firstResponderSlot().reset();
    return true;
}

bool Responder::isFirstResponder() const { return firstResponderSlot().lock().get() == this; }

std::shared_ptr<Responder> Responder::firstResponder() { return firstResponderSlot().lock(); }

void Responder::touchesBegan(const Touches& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesBegan(touches, event);
}
void Responder::touchesMoved(const Touches& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesMoved(touches, event);
}
void Responder::touchesEnded(const Touches& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesEnded(touches, event);
}
void Responder::touchesCancelled(const Touches& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesCancelled(touches, event);
}
void Responder::pressesBegan(const std::vector<Press>& presses, const Event& event) {
    if (auto next = nextResponder()) next->pressesBegan(presses, event);
}
void Responder::pressesEnded(const std::vector<Press>& presses, const Event& event) {
    if (auto next = nextResponder()) next->pressesEnded(presses, event);
}
void Responder::pressesCancelled(const std::vector<Press>& presses, const Event& event) {
    if (auto next = nextResponder()) next->pressesCancelled(presses, event);
}

std::shared_ptr<Responder> responderForView(const std::shared_ptr<View>& view) {
    if (!view) return nullptr;
    if (auto responder = std::dynamic_pointer_cast<Responder>(view)) return responder;
    return responderAfterView(*view);
}

std::shared_ptr<Responder> responderAfterView(const View& view) {
    if (auto owner = owningResponder(view)) return owner;
    return responderForView(view.superview());
}

void setOwningResponder(View& view, const std::shared_ptr<Responder>& owner) {
    // A null owner replaces the link with null, so the chain then goes from the view straight to
    // its superview's chain.
    view.setAssociatedObject(owningResponderKey, owner ? std::make_shared<OwnerLink>(OwnerLink{owner}) : nullptr);
}

std::shared_ptr<Responder> owningResponder(const View& view) {
    // The static cast is unchecked and relies on this key holding an OwnerLink, as
    // setOwningResponder stores.
    auto link = std::static_pointer_cast<OwnerLink>(view.associatedObject(owningResponderKey));
    return link ? link->owner.lock() : nullptr;
}

}  // namespace ui
