#pragma once

#include "platform/ui/views/view.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro::MessagesPhotoTaps {

// What a double tap on a photo does.
struct DoubleTap {
    // Asked with the tapped view as each run of taps begins: whether a second tap is waited for.
    std::function<bool(ui::View&)> isWanted;
    std::function<void()> action;
};

// A photo view's taps: a plain tap recogniser for the single tap, or with a double tap set, the view's
// tap event carrying both, so a view that wants no second tap gets its single tap without delay.
void wire(const std::shared_ptr<ui::View>& photo, std::function<void()> singleTap, const std::optional<DoubleTap>& doubleTap);

}  // namespace velkaro::MessagesPhotoTaps
