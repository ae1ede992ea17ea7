#pragma once

#include "platform/ui/controls/control.h"

#include <memory>

namespace ui {
class Button;
}

namespace velkaro {

// A minus and a plus button that step a whole value inside its range; each step sends value-changed.
class Stepper : public ui::Control {
public:
    static constexpr double width = 94;
    static constexpr double height = 32;

    double value() const { return value_; }
    // Clamped into the range.
    void setValue(double value);
    double minimumValue() const { return minimum_; }
    double maximumValue() const { return maximum_; }
    // A maximum below the minimum is raised to it.
    void setRange(double minimum, double maximum);
    double stepValue() const { return step_; }

    // As a tap on either half.
    void increment();
    void decrement();

    const std::shared_ptr<ui::Button>& minusButton() const { return minus_; }
    const std::shared_ptr<ui::Button>& plusButton() const { return plus_; }

    ui::Size intrinsicContentSize() const override { return {width, height}; }
    void layoutSubviews() override;
    void setEnabled(bool enabled) override;

protected:
    void setUp() override;

private:
    void step(double delta);
    void refreshButtons();

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 100;
    double step_ = 1;
    std::shared_ptr<ui::Button> minus_;
    std::shared_ptr<ui::Button> plus_;
};

}  // namespace velkaro
