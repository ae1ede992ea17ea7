#pragma once

#include "platform/ui/controllers/view_controller.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
}

namespace velkaro {

// A sheet of colour swatches with the initial colour marked; reports a chosen colour or a cancel, and
// dismisses itself either way.
class ColorPickerViewController : public ui::ViewController {
public:
    static constexpr int columns = 6;
    static constexpr double swatchSize = 44;
    static constexpr double spacing = 12;

    explicit ColorPickerViewController(ui::Color initialColor) : initialColor_(initialColor) {}

    std::function<void(const ui::Color&)> didPick;
    std::function<void()> didCancel;

    const ui::Color& initialColor() const { return initialColor_; }
    // The colours offered, row by row.
    static const std::vector<ui::Color>& palette();
    const std::vector<std::shared_ptr<ui::Button>>& swatches() const { return swatches_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancel_; }

    void pick(const ui::Color& color);
    void cancel();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    ui::Color initialColor_;
    std::vector<std::shared_ptr<ui::Button>> swatches_;
    std::shared_ptr<ui::Button> cancel_;
};

}  // namespace velkaro
