#include "Velkaro/engine/awaited_touch.h"

#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/view.h"
#include "platform/ui/views/window.h"

#include <utility>

namespace velkaro {

namespace {

ui::Point middleInWindow(const ui::View& view) {
    const ui::Rect bounds = view.bounds();
    return view.convertPoint({bounds.midX(), bounds.midY()}, nullptr);
}

}  // namespace

AwaitedTouch AwaitedTouch::tapOn(const ui::View& view) { return tapAt(middleInWindow(view)); }

std::optional<AwaitedTouch> AwaitedTouch::tapReaching(ui::View& where, const ui::View& receiver) {
    const auto window = where.window();
    if (!window) return std::nullopt;
    const ui::Rect bounds = where.bounds();
    // The middle first, then the quarters' middles, lower ones first (bars lie over a list's top).
    constexpr std::pair<double, double> shares[] = {{0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}, {0.25, 0.25}, {0.75, 0.25}};
    for (const auto& [across, down] : shares) {
        const ui::Point point = where.convertPoint({bounds.minX() + bounds.width() * across, bounds.minY() + bounds.height() * down}, nullptr);
        for (auto hit = window->hitTest(point); hit; hit = hit->superview())
            if (hit.get() == &receiver) return tapAt(point);
    }
    return std::nullopt;
}

AwaitedTouch AwaitedTouch::holdOn(const ui::View& view, double seconds) {
    return {.kind = Kind::hold, .location = middleInWindow(view), .holdDuration = seconds};
}

void AwaitedTouch::give(ui::TouchInjector& fingers) const {
    if (kind == Kind::hold) {
        fingers.hold({location}, holdDuration);
    } else {
        fingers.tap(location);
    }
}

}  // namespace velkaro
