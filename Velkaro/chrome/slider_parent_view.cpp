#include "Velkaro/chrome/slider_parent_view.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/foundation/lifetime.h"

#include <cmath>
#include <numbers>

namespace velkaro {

SliderParentView::SliderParentView(const ui::Rect& frame)
    : numberLabel(ui::make<ui::Label>()), slider(ui::make<ui::Slider>()), imageView(ui::make<ui::ImageView>()) {
    setFrame(frame);
}

void SliderParentView::setUp() {
    ui::View::setUp();
    // A quarter turn counter-clockwise: the minimum at the bottom.
    slider->setTransform(ui::AffineTransform::rotation(-std::numbers::pi / 2));
    slider->setContinuous(true);
    slider->setMinimumValue(0);
    slider->setMaximumValue(100);
    slider->setValue(100);
    addSubview(slider);
    std::weak_ptr<SliderParentView> weak = std::static_pointer_cast<SliderParentView>(shared_from_this());
    slider->addAction(foundation::guard(weak, [](SliderParentView& self, ui::Control&) { self.updateValue(); }),
                      ui::ControlEventValueChanged, QStringLiteral("valueChanged:"));
    addSubview(numberLabel);
    addSubview(imageView);
    imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{numberLabel, imageView}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    const auto own = ui::anchors(shared_from_this()), icon = ui::anchors(imageView);
    ui::LayoutConstraint::activate({
        ui::anchors(numberLabel).centerX.constraintEqualTo(own.centerX),
        icon.left.constraintEqualTo(own.left), icon.right.constraintEqualTo(own.right), icon.height.constraintEqualToConstant(12),
    });
    placeLabelAndIcon();
    updateValue();
}

void SliderParentView::placeLabelAndIcon() {
    const auto own = ui::anchors(shared_from_this());
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(shared_from_this()));
    ui::LayoutConstraint::activate({ui::anchors(numberLabel).top.constraintEqualTo(safe.top, 28),
                                    ui::anchors(imageView).top.constraintEqualTo(own.top, 12)});
}

void SliderParentView2::placeLabelAndIcon() {
    const auto own = ui::anchors(shared_from_this());
    ui::LayoutConstraint::activate({ui::anchors(numberLabel).bottom.constraintEqualTo(own.bottom, -bottomSpace),
                                    ui::anchors(imageView).bottom.constraintEqualTo(own.bottom, -(bottomSpace + 24))});
}

ui::Rect SliderParentView::sliderFrame() const {
    return {{0, 52}, {bounds().width(), bounds().height() - 52 - bottomSpace}};
}

ui::Rect SliderParentView2::sliderFrame() const {
    return {{0, 8}, {bounds().width(), bounds().height() - 48 - bottomSpace}};
}

void SliderParentView::layoutSubviews() {
    ui::View::layoutSubviews();
    // The slider lies turned: its own length runs along the column's height.
    const ui::Rect area = sliderFrame();
    slider->setBounds({{0, 0}, {std::max(0.0, area.height()), area.width()}});
    slider->setCenter({area.x() + area.width() / 2, area.y() + area.height() / 2});
}

void SliderParentView::updateValue() {
    numberLabel->setText(QString::number(static_cast<long long>(std::trunc(slider->value()))));
    if (callback) callback();
}

}  // namespace velkaro
