#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/view.h"

namespace velkaro {

enum class RoundedBy { Width, Height };

// A view that sets its corner radius to half its width or height on every layout pass, after the
// base layout; `clips` turns clipping on there as well.
template <class Base, RoundedBy by, bool clips>
class Rounded : public Base {
public:
    using Base::Base;
    void layoutSubviews() override {
        Base::layoutSubviews();
        const ui::Size size = this->frame().size;
        this->layer()->setCornerRadius((by == RoundedBy::Width ? size.width : size.height) / 2);
        if constexpr (clips) this->setClipsToBounds(true);
    }
};

class RoundImageView2 : public Rounded<ui::ImageView, RoundedBy::Width, false> {
public:
    using Rounded::Rounded;
};
class RoundButton : public Rounded<ui::Button, RoundedBy::Height, true> {
public:
    using Rounded::Rounded;
};
class RoundImageView : public Rounded<ui::ImageView, RoundedBy::Height, true> {
public:
    using Rounded::Rounded;
};
class RoundVisualEffectView : public Rounded<ui::VisualEffectView, RoundedBy::Height, true> {
public:
    using Rounded::Rounded;
};
class RoundView : public Rounded<ui::View, RoundedBy::Width, false> {
public:
    using Rounded::Rounded;
};

// The picture of the FaceTime, Signal and solid-colour screens' centre track; plain on purpose.
class TrackImageView : public ui::ImageView {
public:
    using ui::ImageView::ImageView;
};

// An image view masked by a second image view that always covers its bounds. After a resize the
// mask is taken off for one main-queue turn and put back, so it is never drawn at a stale size.
class MaskImageView : public ui::ImageView {
public:
    using ui::ImageView::ImageView;
    const std::shared_ptr<ui::ImageView>& maskImageView() const { return maskImageView_; }
    void setMaskImageView(std::shared_ptr<ui::ImageView> mask);
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ImageView> maskImageView_;
};

}  // namespace velkaro
