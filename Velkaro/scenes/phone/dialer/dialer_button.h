#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"

#include <memory>

namespace velkaro {

// One round key of the classic keypad: its picture inside a thin white ring, a second picture while it
// is held and a fade back on release. The owning screen decides when a key shows pressed; the key's
// pictures are the images its interface gives for the normal and highlighted states.
class DialerButton : public ui::Button {
public:
    static constexpr double borderWidth = 1.5;
    static constexpr double releaseDuration = 0.2;

    DialerButton() : ui::Button(ui::ButtonType::Custom) {}

    // The view inside the key that hosts the three layers; the interface connects it.
    std::weak_ptr<ui::View> normalView;
    const std::shared_ptr<ui::View>& borderWhiteView() const { return borderWhiteView_; }
    const std::shared_ptr<ui::ImageView>& normalImageView() const { return normalImageView_; }
    const std::shared_ptr<ui::ImageView>& normalImageView2() const { return normalImageView2_; }

    // The interface has connected the key: the layered pictures take the key's two images once.
    void awakeFromInterface();
    // The pressed look at once: highlighted, the second picture over the first, no ring.
    void showPressed();
    // Back to the normal look over 0.2 s, the highlight cross-dissolving away.
    void animatePress();

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void layerOnto(ui::View& host);

    std::shared_ptr<ui::View> borderWhiteView_;
    std::shared_ptr<ui::ImageView> normalImageView_;
    std::shared_ptr<ui::ImageView> normalImageView2_;
};

}  // namespace velkaro
