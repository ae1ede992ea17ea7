#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/layout/stack_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// Fills a live stream's bottom bar: the comment box first, then icons, each in a plain box of its own.
class LiveBarItems {
public:
    static constexpr double playIconWidth = 44;
    static constexpr double cameraIconWidth = 40;

    LiveBarItems(ui::StackView& bar, std::function<ui::Image(const QString&)> picture) : bar_(bar), picture_(std::move(picture)) {}

    // Every arranged item out of the bar and off the screen.
    void clear();
    std::shared_ptr<ui::View> addCommentBox(const QString& pictureName);
    std::shared_ptr<ui::View> addIcon(const QString& pictureName, double width);

private:
    ui::StackView& bar_;
    std::function<ui::Image(const QString&)> picture_;
};

}  // namespace velkaro
