#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The row of message apps between the input bar and the keyboard, shown by the scene's "iOS App Bar".
// Off, it takes no room and the bar rests on the keyboard.
class MessagesAppStrip {
public:
    static constexpr double height = 44;
    static constexpr double pictureLeft = 8, pictureTop = 6;

    MessagesAppStrip();

    const std::shared_ptr<ui::View>& view() const { return view_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    bool isOn() const { return on_; }
    double currentHeight() const { return on_ ? height : 0; }

    void apply(bool on, const ui::Image& picture, const ui::Color& ground);
    void setPicture(const ui::Image& picture) { imageView_->setImage(picture); }
    // The picture along the strip's top, at most as tall as the strip leaves room for.
    void layOutPicture();

private:
    bool on_ = false;
    std::shared_ptr<ui::View> view_;
    std::shared_ptr<ui::ImageView> imageView_;
};

}  // namespace velkaro
