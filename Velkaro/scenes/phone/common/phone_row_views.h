#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <memory>

namespace velkaro {

// The pieces the phone app's call and message rows share: the name, source and date labels, the
// direction or unread icon, the caller's photo and the info button, in their own fonts and greys. A
// row adds them to its content view in its own order.
struct PhoneRowViews {
    std::shared_ptr<ui::Label> nameLabel, subLabel, dateLabel;
    std::shared_ptr<ui::ImageView> iconView, userIconView;
    std::shared_ptr<ui::Button> infoButton;

    // The photo is hidden on a row without one.
    static PhoneRowViews make(bool withPhoto);
};

}  // namespace velkaro
