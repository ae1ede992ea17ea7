#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace velkaro {

// A messaging app's own header: the back arrow at the left, an optional round picture, the name over
// an optional second line, the app's buttons at the right and a hairline along the bottom.
class AppHeaderBar : public ui::View {
public:
    static constexpr double sideInset = 12;

    std::shared_ptr<ui::ImageView> backView, pictureView;
    std::shared_ptr<ui::Label> nameLabel, subtitleLabel;
    // The second line's own row of pictures after its text.
    std::vector<std::shared_ptr<ui::ImageView>> subtitlePictures;
    std::vector<std::shared_ptr<ui::ImageView>> rightViews;
    std::shared_ptr<ui::View> hairline;
    // The round picture's side, 0 for none, and the gaps around it.
    double pictureSide = 0;
    double backInset = sideInset, pictureGap = 16, rightSpacing = 16;
    double hairlineHeight = 0.5;

    void setBack(const ui::Image& picture);
    void setRightPictures(const std::vector<ui::Image>& pictures);
    void setSubtitlePictures(const std::vector<ui::Image>& pictures);
    void setHairline(const ui::Color& colour, double height);

    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
