#pragma once

#include "platform/ui/views/responder.h"
#include "platform/ui/views/view.h"

namespace ui {

// A view that takes touches and presses itself; its chain goes on to its controller or superview.
class ResponderView : public View, public Responder {
public:
    using View::View;

    std::shared_ptr<Responder> nextResponder() const override { return responderAfterView(*this); }

protected:
    std::shared_ptr<Responder> sharedResponder() override {
        return std::dynamic_pointer_cast<Responder>(shared_from_this());
    }
};

}  // namespace ui
