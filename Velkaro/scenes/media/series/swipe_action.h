#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <functional>

namespace velkaro {

enum class SwipeActionStyle { normal, destructive };

// One button a row shows when it is swiped to the left.
struct SwipeAction {
    using Completion = std::function<void(bool performed)>;

    SwipeActionStyle style = SwipeActionStyle::normal;
    QString title;
    ui::Color backgroundColor = ui::Color::black();
    ui::Image image{};
    // Runs on a tap; reporting the completion closes the swipe. A handler that never reports leaves it
    // open until the row goes.
    std::function<void(Completion)> handler;
};

}  // namespace velkaro
