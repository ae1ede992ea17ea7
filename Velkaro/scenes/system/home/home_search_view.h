#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/system/home/home_screen_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/page_control.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The blurred "Search" pill above the dock: a magnifier and the language's search text, kept a capsule.
// The scrolling home screen shows its page dots inside it while the pages move.
class HomeSearchView : public ui::View {
public:
    static constexpr double maximumWidth = 200;

    std::shared_ptr<ui::VisualEffectView> effectView;
    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::ImageView> imageView;

    // The magnifier, the text, its font and colour and the blur for the step's look.
    void applyStyle(const HomeScreenLook& look, const ScreenLook& screenLook);
    // The pill's size around its content, at most maximumWidth wide.
    ui::Size fittingSize() const;
    void layoutSubviews() override;
    // The magnifier's and the text's alpha at rest.
    double contentAlpha() const { return contentAlpha_; }

protected:
    void setUp() override;

private:
    ui::Size imageSize() const;

    double imageHeight_ = 0;
    double contentAlpha_ = 1;
};

}  // namespace velkaro
