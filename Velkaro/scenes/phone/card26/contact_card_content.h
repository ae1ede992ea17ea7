#pragma once

#include "Velkaro/model/setting.h"
#include "platform/ui/controllers/view_controller.h"

#include <functional>
#include <memory>

namespace velkaro {

class Cue;

// A contact card the newer contact-card scene hosts without knowing its class.
class ContactCardContent : public ui::ViewController {
public:
    // Run when a live tap on the card ends the step; set by the host.
    std::function<void()> didEndAction;
    // Applies a cue's settings and reloads the card; may run before the card is shown.
    virtual void setupContent(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) = 0;

protected:
    void endStep() const {
        if (didEndAction) didEndAction();
    }
};

}  // namespace velkaro
