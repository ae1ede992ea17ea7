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

// The part of the view's bounds that its window and the views around it that clip let show, in the
// window's space.
ui::Rect visiblePart(const ui::View& view, const ui::Window& window) {
    ui::Rect shown = view.convertRect(view.bounds(), nullptr).intersected(window.bounds());
    for (auto around = view.superview(); around && !shown.isEmpty(); around = around->superview())
        if (around->clipsToBounds()) shown = shown.intersected(around->convertRect(around->bounds(), nullptr));
    return shown;
}

}  // namespace

AwaitedTouch AwaitedTouch::tapOn(const ui::View& view) { return tapAt(middleInWindow(view)); }

std::optional<AwaitedTouch> AwaitedTouch::tapReaching(ui::View& where, const ui::View& receiver) {
    const auto window = where.window();
    if (!window) return std::nullopt;
    const auto reaches = [&](ui::Point point) {
        for (auto hit = window->hitTest(point); hit; hit = hit->superview())
            if (hit.get() == &receiver) return true;
        return false;
    };
    const ui::Rect bounds = where.bounds();
    // The middle first, then the quarters' middles, lower ones first (bars lie over a list's top).
    constexpr std::pair<double, double> shares[] = {{0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}, {0.25, 0.25}, {0.75, 0.25}};
    for (const auto& [across, down] : shares) {
        const ui::Point point = where.convertPoint({bounds.minX() + bounds.width() * across, bounds.minY() + bounds.height() * down}, nullptr);
        if (reaches(point)) return tapAt(point);
    }
    // A view mostly scrolled away or under a bar still takes a finger on the strip of it that shows: the
    // middles of a finer grid over what shows, lowest row first.
    const ui::Rect shown = visiblePart(where, *window);
    if (shown.isEmpty()) return std::nullopt;
    constexpr int cells = 4;
    for (int row = cells - 1; row >= 0; --row) {
        for (int column = 0; column < cells; ++column) {
            const ui::Point point{shown.minX() + shown.width() * (column + 0.5) / cells, shown.minY() + shown.height() * (row + 0.5) / cells};
            if (reaches(point)) return tapAt(point);
        }
    }
    return std::nullopt;
}

AwaitedTouch AwaitedTouch::holdOn(const ui::View& view, double seconds) {
    return {.kind = Kind::hold, .location = middleInWindow(view), .holdDuration = seconds};
}

void AwaitedTouch::give(ui::TouchInjector& fingers) const {
    switch (kind) {
    case Kind::hold: fingers.hold({location}, holdDuration); return;
    case Kind::swipe: fingers.pan(location, end, swipeDuration); return;
    case Kind::tap: fingers.tap(location); return;
    }
}

}  // namespace velkaro
