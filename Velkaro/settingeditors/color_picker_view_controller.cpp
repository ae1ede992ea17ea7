#include "Velkaro/settingeditors/color_picker_view_controller.h"

#include "platform/ui/controls/button.h"

namespace velkaro {

const std::vector<ui::Color>& ColorPickerViewController::palette() {
    static const std::vector<ui::Color> colors = [] {
        std::vector<ui::Color> list;
        for (int column = 0; column < columns; ++column) list.push_back(ui::Color::white(column / double(columns - 1)));
        for (double brightness : {1.0, 0.7}) {
            for (int hue = 0; hue < 2 * columns; ++hue) list.push_back(ui::Color::hsb(hue / double(2 * columns), 0.85, brightness));
        }
        return list;
    }();
    return colors;
}

void ColorPickerViewController::viewDidLoad() {
    view()->setBackgroundColor(ui::Color::white(0.12));
    std::weak_ptr<ColorPickerViewController> weak = std::static_pointer_cast<ColorPickerViewController>(shared_from_this());
    for (const auto& color : palette()) {
        auto swatch = ui::make<ui::Button>(ui::ButtonType::Custom);
        swatch->setBackgroundColor(color);
        swatch->layer()->setCornerRadius(swatchSize / 2);
        const bool initial = color.toQt() == initialColor_.toQt();
        swatch->layer()->setBorderWidth(initial ? 3 : 1);
        swatch->layer()->setBorderColor(initial ? ui::Color::systemBlue() : ui::Color::white(0.4));
        swatch->addAction(lifetime(), [weak, color](ui::Control&) { if (auto self = weak.lock()) self->pick(color); },
                          ui::ControlEventTouchUpInside);
        view()->addSubview(swatch);
        swatches_.push_back(swatch);
    }
    cancel_ = ui::make<ui::Button>();
    cancel_->setTitle(QStringLiteral("Cancel"), ui::ControlStateNormal);
    cancel_->addAction(lifetime(), [weak](ui::Control&) { if (auto self = weak.lock()) self->cancel(); }, ui::ControlEventTouchUpInside);
    view()->addSubview(cancel_);
}

void ColorPickerViewController::viewDidLayoutSubviews() {
    const auto b = view()->bounds();
    const double gridWidth = columns * swatchSize + (columns - 1) * spacing;
    const double left = (b.width() - gridWidth) / 2;
    const double top = view()->safeAreaInsets().top + 80;
    for (std::size_t index = 0; index < swatches_.size(); ++index) {
        const int row = int(index) / columns, column = int(index) % columns;
        swatches_[index]->setFrame({left + column * (swatchSize + spacing), top + row * (swatchSize + spacing), swatchSize, swatchSize});
    }
    const int rows = int((swatches_.size() + columns - 1) / columns);
    cancel_->setFrame({left, top + rows * (swatchSize + spacing) + 20, gridWidth, 44});
}

void ColorPickerViewController::pick(const ui::Color& color) {
    // The colour is the setting's before the sheet has finished closing.
    if (didPick) didPick(color);
    dismiss(true);
}

void ColorPickerViewController::cancel() {
    dismiss(true);
    if (didCancel) didCancel();
}

}  // namespace velkaro
