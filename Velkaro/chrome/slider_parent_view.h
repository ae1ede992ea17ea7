#pragma once

#include "platform/ui/views/view.h"

#include <functional>
#include <memory>

namespace ui {
class ImageView;
class Label;
class Slider;
}  // namespace ui

namespace velkaro {

// One vertical slider column of the chroma panel (0 at the bottom, 100 at the top), its value as a
// whole number above it and its icon above that.
class SliderParentView : public ui::View {
public:
    static constexpr double defaultBottomSpace = 30;

    explicit SliderParentView(const ui::Rect& frame = {{0, 0}, {100, 100}});
    void setUp() override;
    void layoutSubviews() override;

    // Shows the value and tells the callback.
    virtual void updateValue();

    const std::shared_ptr<ui::Label> numberLabel;
    const std::shared_ptr<ui::Slider> slider;
    const std::shared_ptr<ui::ImageView> imageView;
    std::function<void()> callback;
    double bottomSpace = defaultBottomSpace;

protected:
    virtual void placeLabelAndIcon();
    virtual ui::Rect sliderFrame() const;
};

// The same column with its value and icon below the slider.
class SliderParentView2 : public SliderParentView {
public:
    explicit SliderParentView2(const ui::Rect& frame = {{0, 8}, {100, 100}}) : SliderParentView(frame) {}

protected:
    void placeLabelAndIcon() override;
    ui::Rect sliderFrame() const override;
};

}  // namespace velkaro
