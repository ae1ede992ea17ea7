#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace velkaro {

// What OnlyFans shows under its typing field: a row of icons (a picture, a tip, a GIF, the type size),
// a hairline and a light-blue strip along the bottom.
class OnlyFanInputFooter : public ui::View {
public:
    static constexpr double height = 60;
    static constexpr double stripHeight = 20;
    static constexpr double lineHeight = 0.5;
    static constexpr double iconSpacing = 16;
    static constexpr double iconLeft = 16;

    // The icons as the player shows them, in their order from the left.
    void setIcons(const std::vector<ui::Image>& icons);
    const std::vector<std::shared_ptr<ui::ImageView>>& iconViews() const { return icons_; }
    const std::shared_ptr<ui::View>& line() const { return line_; }
    const std::shared_ptr<ui::View>& strip() const { return strip_; }

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::vector<std::shared_ptr<ui::ImageView>> icons_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::View> strip_;
};

}  // namespace velkaro
