#pragma once

#include "platform/ui/views/view.h"

namespace velkaro {

// A view whose touch area reaches 12 points beyond its drawn bounds on every side, for small
// controls of the call screens. Hidden, transparent or non-interactive, it answers no touch at all.
class ExtendedView : public ui::View {
public:
    static constexpr double touchMargin = 12;

    using ui::View::View;

    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;
};

}  // namespace velkaro
