#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>

namespace velkaro {

// One round white key of the newer keypad: its picture, or its character over its letters when there is
// none, on a disc with a soft shadow. Sizes follow the screen's width through applyScale.
class DialerPadButton : public ui::Control {
public:
    static constexpr double referenceKeySize = 81.6666667;
    static constexpr double pressedScale = 1.15;

    DialerPadButton(QString character, QString letters, ui::Image image)
        : character_(std::move(character)), letters_(std::move(letters)), image_(std::move(image)) {}

    const QString& character() const { return character_; }
    const std::shared_ptr<ui::View>& circleView() const { return circleView_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& mainLabel() const { return mainLabel_; }
    const std::shared_ptr<ui::Label>& subLabel() const { return subLabel_; }
    const ui::LayoutConstraintPtr& widthConstraint() const { return widthConstraint_; }

    // The key's sizes for a screen `width` wide, drawn for `referenceWidth`.
    void applyScale(double width, double referenceWidth);
    // The disc grown, over 0.1 s from where it is.
    void showPressed();
    // The disc springing back to its size.
    void release();

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void setLetters(double kern);

    QString character_;
    QString letters_;
    ui::Image image_;
    std::shared_ptr<ui::View> circleView_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> mainLabel_;
    std::shared_ptr<ui::Label> subLabel_;
    ui::LayoutConstraintPtr mainTopConstraint_, subTopConstraint_, widthConstraint_;
};

}  // namespace velkaro
