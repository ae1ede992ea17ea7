#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/geometry.h"

#include <optional>

namespace ui {
class View;
}

namespace velkaro {

// Pictures of a view for the send flight: its layer as drawn now, moved by an offset, on a clear
// canvas of its frame's size at the screen's scale. None without a drawable size.
std::optional<ui::Image> toImage(const ui::View& view, ui::Point offset);

// The view's tree once its pending layout has run; none for a frame without width or height.
std::optional<ui::Image> toImage2(ui::View& view);

}  // namespace velkaro
