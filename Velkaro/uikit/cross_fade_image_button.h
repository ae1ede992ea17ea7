#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <optional>

namespace velkaro {

// A control drawn from two pictures: pressed, the highlighted picture fades in over the normal one
// and the button grows slightly; released, both ease back. A title sits centred on top. While the
// finger moves it stays pressed up to 20 points outside; only a lift inside the bounds sends
// touch-up-inside.
class CrossFadeImageButton : public ui::Control {
public:
    static constexpr double trackingOutset = 20;
    static constexpr double titleInset = 12;
    static constexpr double disabledAlpha = 0.45;

    CrossFadeImageButton(ui::Image normalImage, ui::Image highlightedImage, std::optional<QString> title = {});

    const std::shared_ptr<ui::ImageView>& normalImageView() const { return normalImageView_; }
    const std::shared_ptr<ui::ImageView>& highlightedImageView() const { return highlightedImageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    double highlightedScale = 1.035;
    std::optional<double> cornerRadius;
    double pressInDuration = 0.1;
    double pressOutDuration = 0.18;

    void setHighlighted(bool highlighted) override;
    void setEnabled(bool enabled) override;
    void layoutSubviews() override;

    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;
    void touchesCancelled(const ui::Touches& touches, const ui::Event& event) override;

protected:
    void setUp() override;

private:
    void applyState();
    const ui::TouchPtr* trackedTouch(const ui::Touches& touches) const;

    std::shared_ptr<ui::ImageView> normalImageView_;
    std::shared_ptr<ui::ImageView> highlightedImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    ui::Image normalImage_;
    ui::Image highlightedImage_;
    std::optional<QString> title_;
    ui::Font titleFont_ = ui::Font::systemFont(24, ui::FontWeight::Semibold);
    ui::Color titleColor_ = ui::Color::whiteColor();
    int trackedIdentifier_ = -1;
};

}  // namespace velkaro
