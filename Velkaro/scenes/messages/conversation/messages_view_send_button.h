#pragma once

#include "platform/ui/controls/button.h"

#include <functional>

namespace velkaro {

// The input bar's send button: its touch area reaches 20 points beyond each edge; disabled, its
// picture may sit further right (the idle microphone) and it may still take touches for the
// recognisers laid on it.
class MessagesViewSendButton : public ui::Button {
public:
    static constexpr double touchOutset = 20;

    MessagesViewSendButton() : ui::Button(ui::ButtonType::Custom) {}

    std::function<void(bool enabled)> onEnabledChanged;
    double disabledImageOffsetX = 0;
    bool takesTouchesWhileDisabled = false;

    void setEnabled(bool enabled) override;
    ui::Rect imageRect(const ui::Rect& contentRect) const override;
    bool pointInside(ui::Point point, const ui::Event* event = nullptr) const override;
    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;
};

}  // namespace velkaro
