#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <memory>
#include <vector>

namespace velkaro {

// The one appearance every popover reads at the moment it needs a value; callers change it in
// place before they present, and the change stays for later popovers.
class PopoverConfiguration {
public:
    enum class Animation { Scale = 0, Alpha = 1 };

    static const std::shared_ptr<PopoverConfiguration>& shared();

    ui::Size arrowSize{12, 7};  // base width by length from base to tip
    double cornerRadius = 4;
    double animationDuration = 0.25;   // in
    double animationDuration2 = 0.25;  // out
    ui::Color backgroundColor = ui::Color::whiteColor();
    ui::Color dimmingViewColor = ui::Color(0, 0, 0, 0.35);
    bool showDimmingView = true;
    std::vector<Animation> animation{Animation::Scale, Animation::Alpha};

    void restoreDefalut() { *this = PopoverConfiguration(); }
};

}  // namespace velkaro
