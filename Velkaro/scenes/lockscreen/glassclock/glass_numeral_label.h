#pragma once

#include "platform/ui/controls/label.h"

#include <memory>

namespace velkaro {

// The lock screen's time label, with a companion label that can mirror it in another view. The screens that
// restyle the clock keep the companion detached; it follows the label only while usesBackdropGain is on.
class GlassNumeralLabel : public ui::Label {
public:
    std::shared_ptr<ui::Label> backdropGainLabel = ui::make<ui::Label>();
    bool usesBackdropGain = false;
    // Where the companion goes (none: the label's own superview), and above which of the host's views.
    std::weak_ptr<ui::View> backdropGainHostView;
    std::weak_ptr<ui::View> backdropGainAboveView;

    // Puts the companion into its host and gives it the label's place, alpha and hidden state.
    void syncBackdropGainLabel();

    void layoutSubviews() override;
    void didMoveToSuperview() override;
    void setAlpha(double alpha) override;
};

}  // namespace velkaro
