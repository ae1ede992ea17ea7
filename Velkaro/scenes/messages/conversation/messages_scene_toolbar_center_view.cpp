/*
 * Stacks a picture above a centred label in a header, sized by whether the device is notched.
 * setUp adds both views; each layout pass then asks showsRoundPicture and sets content mode,
 * frames and corner radius together, so a changed picture keeps nothing of the former shape.
 */
#include "Velkaro/scenes/messages/conversation/messages_scene_toolbar_center_view.h"

namespace velkaro {

namespace {

constexpr double pictureWidth = 200;

}  // namespace

MessagesSceneToolbarCenterView::MessagesSceneToolbarCenterView(bool notched, const ui::Rect& frame)
    : HeaderCenterViewBase(frame), notched_(notched) {}

void MessagesSceneToolbarCenterView::setUp() {
    HeaderCenterViewBase::setUp();
    addSubview(imageView());
    addSubview(titleLabel());
    setFrame({0, 0, pictureWidth, notched_ ? 104.0 : 84.0});
    titleLabel()->setFont(ui::Font::systemFont(14));
    titleLabel()->setTextAlignment(ui::TextAlignment::Center);
    titleLabel()->setText(QStringLiteral("Text"));
    imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
}

// A missing picture is settled before its size is read. A 300 by 300 picture is round; a 300 by
// 200 one is wide unless cropRound is set.
bool MessagesSceneToolbarCenterView::showsRoundPicture() const {
    const ui::Image picture = imageView()->image();
    if (picture.isNull() || cropRound) return true;
    const ui::Size size = picture.size();
    return size.width == size.height;
}

void MessagesSceneToolbarCenterView::layoutSubviews() {
    HeaderCenterViewBase::layoutSubviews();
    const ui::Rect b = bounds();
    // topOffset moves the picture only on notched devices; elsewhere it starts at 20.
    const double top = notched_ ? topOffset + 44 : 20;
    const auto& picture = imageView();
    if (showsRoundPicture()) {
        picture->setContentMode(ui::ContentMode::ScaleAspectFill);
        picture->setFrame({(b.size.width - imageHeight) / 2, top, imageHeight, imageHeight});
        titleLabel()->setFrame({0, top + imageHeight + labelOffset, pictureWidth, b.size.height - top - imageHeight});
        picture->layer()->setCornerRadius(imageHeight / 2);
    } else {
        picture->setContentMode(ui::ContentMode::ScaleAspectFit);
        picture->setFrame({(b.size.width - pictureWidth) / 2, top, pictureWidth, imageHeight});
        titleLabel()->setFrame({0, top + imageHeight, b.size.width, b.size.height - top - imageHeight});
        picture->layer()->setCornerRadius(0);
    }
    picture->setClipsToBounds(true);
}

}  // namespace velkaro
