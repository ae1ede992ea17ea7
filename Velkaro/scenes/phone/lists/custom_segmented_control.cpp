/*
 * Strips the stock segmented control of its backgrounds by recolouring it at set-up and hiding
 * image views after each layout pass.
 */
#include "Velkaro/scenes/phone/lists/custom_segmented_control.h"

#include "platform/ui/controls/image_view.h"

#include <algorithm>

namespace velkaro {

ui::Color CustomSegmentedControl::systemFill() {
    return ui::Color::dynamic(ui::Color(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.2), ui::Color(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.36));
}

void CustomSegmentedControl::setUp() {
    ui::SegmentedControl::setUp();
    setBackgroundColor(ui::Color::clear());
    setSelectedSegmentTintColor(systemFill());
}

void CustomSegmentedControl::layoutSubviews() {
    ui::SegmentedControl::layoutSubviews();
    // One view is hidden per segment, counted in subview order: with three segments the first
    // three image views go and later ones stay visible.
    int toHide = numberOfSegments();
    for (const auto& view : subviews()) {
        if (toHide == 0) break;
        if (!std::dynamic_pointer_cast<ui::ImageView>(view)) continue;
        view->setHidden(true);
        --toHide;
    }
}

}  // namespace velkaro
