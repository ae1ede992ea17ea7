#pragma once

#include "platform/ui/scrolling/scroll_view.h"

#include <memory>

namespace velkaro {

// Two fingers zoom the scroll view's zooming view between its scale limits, about the middle of the
// fingers; the scroll view's delegate hears each change.
void addPinchZoom(const std::shared_ptr<ui::ScrollView>& scrollView);

}  // namespace velkaro
