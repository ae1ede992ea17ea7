#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The small grey icon-and-text line under the newest power-off sliders. It holds its two views and leaves
// their look and layout to the screen that places it.
class NoteLine : public ui::View {
public:
    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::Label> label;

protected:
    void setUp() override;
};

}  // namespace velkaro
