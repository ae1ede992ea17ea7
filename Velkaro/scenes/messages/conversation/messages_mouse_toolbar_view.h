#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The mouse look's header: one picture across the band, the name in white bold a little below its
// middle and the thread's round icon at its right end.
class MessagesMouseToolbarView : public ui::View {
public:
    static inline const QString pictureName = QStringLiteral("mouse_bg_messages_toolbar_x");
    static constexpr double iconEdge = 48;
    static constexpr double titleDrop = 20;
    static constexpr double titleSideRoom = 32;
    static constexpr double iconInset = 8;

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& iconView() const { return iconView_; }

    // The catalogue's picture; until one is drawn for it, a grey-blue band of our own, light under the
    // status bar and dark enough below for the white name.
    static ui::Image picture(const ScreenLook& shown);

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> iconView_;
};

}  // namespace velkaro
