#pragma once

#include "platform/ui/views/view.h"

#include <functional>

namespace velkaro {

// A container whose own area lets touches through while its subviews still take them.
class TapThroughView : public ui::View {
public:
    using ui::View::View;
    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;
};

// A full-screen gesture layer that takes a touch only where hitCallback claims it and turns taps and
// swipes (any direction) into callbacks.
class OverlayGestureView : public ui::View {
public:
    static std::shared_ptr<OverlayGestureView> create();

    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;

    std::function<bool(ui::Point)> hitCallback;
    std::function<void()> tapCallback;
    std::function<void()> swipeCallback;
};

}  // namespace velkaro
