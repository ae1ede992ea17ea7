#pragma once

#include "platform/ui/views/view.h"

namespace velkaro {

// The whole screen's frame holding the input bar, the app strip and the keyboard, laid out by their
// constraints apart from the conversation's own frames; touches anywhere else go through to the list.
class MessagesKeyboardAreaView : public ui::View {
public:
    using ui::View::View;
    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;
};

}  // namespace velkaro
