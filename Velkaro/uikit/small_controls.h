#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"

namespace velkaro {

// A button that also takes touches up to 12 points outside its frame (small delete buttons).
class ExtendedButton : public ui::Button {
public:
    static constexpr double hitOutset = 12;
    using ui::Button::Button;
    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;
};

// A label with fully rounded ends: corner radius half its height, clipped.
class RoundLabel : public ui::Label {
public:
    using ui::Label::Label;
    void layoutSubviews() override;
};

}  // namespace velkaro
