#pragma once

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/phone/card/contact_card_look.h"
#include "Velkaro/scenes/phone/common/screen_look_source.h"
#include "platform/ui/controllers/view_controller.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// A contact card the newer contact-card scene hosts without knowing its class.
class ContactCardContent : public ui::ViewController {
public:
    // Run when a live tap on the card ends the step; set by the host.
    std::function<void()> didEndAction;
    // The look and device the card draws with: its screen hands them over before the card loads and
    // at every step.
    void useLook(const ScreenLookSource& looks, const ContactCardMetrics& metrics) {
        looks_ = &looks;
        metrics_ = metrics;
    }
    // Applies a cue's settings and reloads the card; may run before the card is shown.
    virtual void setupContent(const ContactCardStep& step) = 0;

protected:
    ScreenLook screenLook() const { return looks_->currentLook(); }
    const ContactCardMetrics& metrics() const { return metrics_; }
    const Language& language() const { return screenLook().language(); }
    ui::Color calibrated(const ui::Color& color) const { return screenLook().color(color); }
    // The picture through the look's calibration.
    ui::Image look(const ui::Image& image) const { return screenLook().picture(image); }
    ui::Image picture(const QString& name) const { return screenLook().picture(name); }

    void endStep() const {
        if (didEndAction) didEndAction();
    }

private:
    const ScreenLookSource* looks_ = nullptr;
    ContactCardMetrics metrics_;
};

}  // namespace velkaro
