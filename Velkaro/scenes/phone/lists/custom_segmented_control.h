#pragma once

#include "platform/ui/controls/segmented_control.h"

namespace velkaro {

// A segmented control without its own track: clear behind the segments, the selection on the system
// fill, and the first image views, one per segment, hidden after each layout.
class CustomSegmentedControl : public ui::SegmentedControl {
public:
    using ui::SegmentedControl::SegmentedControl;
    static ui::Color systemFill();

    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
