#include "Velkaro/settingeditors/stepper.h"

#include "platform/ui/controls/button.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

void Stepper::setUp() {
    Control::setUp();
    setBackgroundColor(ui::Color::white(0.93));
    layer()->setCornerRadius(8);
    minus_ = ui::make<ui::Button>();
    plus_ = ui::make<ui::Button>();
    minus_->setTitle(QStringLiteral("\u2212"), ui::ControlStateNormal);
    plus_->setTitle(QStringLiteral("+"), ui::ControlStateNormal);
    for (const auto& button : {minus_, plus_}) {
        button->setTitleColor(ui::Color::black(), ui::ControlStateNormal);
        button->setTitleColor(ui::Color::white(0.75), ui::ControlStateDisabled);
        addSubview(button);
    }
    std::weak_ptr<Stepper> weak = std::static_pointer_cast<Stepper>(shared_from_this());
    minus_->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->decrement(); }, ui::ControlEventTouchUpInside);
    plus_->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->increment(); }, ui::ControlEventTouchUpInside);
    refreshButtons();
}

void Stepper::layoutSubviews() {
    Control::layoutSubviews();
    const auto size = bounds().size;
    minus_->setFrame({0, 0, size.width / 2, size.height});
    plus_->setFrame({size.width / 2, 0, size.width / 2, size.height});
}

void Stepper::setValue(double value) {
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    refreshButtons();
}

void Stepper::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Stepper::increment() { step(step_); }
void Stepper::decrement() { step(-step_); }

void Stepper::step(double delta) {
    if (!isEnabled()) return;
    const double next = std::clamp(value_ + delta, minimum_, maximum_);
    if (next == value_) return;
    value_ = next;
    refreshButtons();
    sendActions(ui::ControlEventValueChanged);
}

void Stepper::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    refreshButtons();
}

void Stepper::refreshButtons() {
    if (!minus_) return;
    minus_->setEnabled(isEnabled() && value_ > minimum_);
    plus_->setEnabled(isEnabled() && value_ < maximum_);
}

}  // namespace velkaro
