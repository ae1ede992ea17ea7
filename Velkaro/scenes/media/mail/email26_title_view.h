#pragma once

#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The title view of the message's bar from os26: places its one label at its right end, as wide as
// the screen less 250 points, and centres it vertically once it shows at full strength.
class Email26TitleView : public ui::View {
public:
    static constexpr double sideRoom = 250;

    std::shared_ptr<ui::View> titleView;

    using ui::View::View;
    void layoutSubviews() override;
};

}  // namespace velkaro
