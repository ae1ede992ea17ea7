/*
 * Builds the view of one photo row: it works out a display size from the picture as first given,
 * scales the shown copy down, picks a cropped or plain view, wires the tap, and on framed looks
 * wraps the view with the export icon or the count band. The same size methods steer the scaling
 * and the framing, so a change to the band or the os27 extra height has to be made in both. Set
 * the public fields before asking for a size or a view, as the os27 body size is kept from the
 * first call.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"

#include "Velkaro/uikit/image_helpers.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/symbol.h"

#include <cmath>

namespace velkaro {

namespace {

bool isAnimated(const ui::Image& image) { return !image.frames().empty(); }

// A tap on the photo view reports it; the recogniser outlives neither the item's callback nor the view.
void addTapReport(const std::shared_ptr<ui::View>& photo, const std::weak_ptr<MessagesPhotoMediaItem::TapCallback>& callback,
                  const std::optional<MessagesPhotoTaps::DoubleTap>& doubleTap) {
    const std::weak_ptr<ui::View> weakPhoto = photo;
    MessagesPhotoTaps::wire(
        photo,
        foundation::guard(weakPhoto, [callback](ui::View& view) {
            // The function object exists from the start but stays empty until a callback is set,
            // hence the second check. A callback set after the view was made still arrives, as the
            // setter writes into this same object.
            foundation::guard(callback, [&view](MessagesPhotoMediaItem::TapCallback& report) {
                if (report) report(view.shared_from_this());
            })();
        }),
        doubleTap);
}

}  // namespace

// The negated comparisons also turn away NaN, which a plain "<= 0" would let through. A 1000 by
// 500 picture at width 210 gives 210 by 105.
ui::Size proportionalSize(ui::Size picture, double width) {
    if (!(picture.width > 0) || !(picture.height > 0) || !std::isfinite(picture.width) || !std::isfinite(picture.height) ||
        !(width > 0))
        return {0, 0};
    return {width, picture.height / picture.width * width};
}

MessagesPhotoMediaItem::MessagesPhotoMediaItem(ui::Image image) : KvtPhotoMediaItem(image), sentImageSize_(image.size()) {}

QString MessagesPhotoMediaItem::exportIconName(Appearance look, bool dark) { return MessagesPhotoLook::forLook(look).exportIconName(dark); }

// Sizing, scaling and framing all ask this, so the band's height is added and taken off under one
// condition.
bool MessagesPhotoMediaItem::showsPhotoCount() const { return look.fansGroups && isMine && imageCount >= 2; }

// Rounds down to whole pixels and keeps the first answer, so later changes of scale have no
// effect. At 2 pixels a point, 1000 by 500 is held to 270.67 wide, cut to 270.5, and its height of
// 135.25 is cut to 135.
ui::Size MessagesPhotoMediaItem::os27BodySize() const {
    if (!os27BodySize_) {
        const double s = screenScale;
        const double width = std::floor(std::min(sentImageSize_.width, os27MaximumWidth) * sizeScale * s) / s;
        const ui::Size fitted = proportionalSize(sentImageSize_, width);
        os27BodySize_ = ui::Size{fitted.width, std::floor(fitted.height * s) / s};
    }
    return *os27BodySize_;
}

ui::Size MessagesPhotoMediaItem::mediaViewDisplaySize() const {
    if (usesOS27Layout && imageCount <= 1) {
        const ui::Size body = os27BodySize();
        // An empty body stays empty instead of gaining the crop's extra height.
        if (body.width <= 0) return body;
        return {body.width, body.height + (useCrop && !useCrop2 ? os27CropExtra : 0)};
    }
    const double width = std::min(sentImageSize_.width, KvtMediaItem::defaultDisplaySize.width) * sizeScale;
    ui::Size size = proportionalSize(sentImageSize_, width);
    if (showsPhotoCount() && size.width > 0) size.height += photoCountBandHeight;
    return size;
}

// Replaces the shown picture only; the size calculations go on using the sent size, so repeated
// calls do not shrink the photo step by step.
void MessagesPhotoMediaItem::fitImage(ui::Size size) {
    const ui::Image& shown = image();
    if (shown.isNull() || isAnimated(shown) || size.width <= 0 || size.height <= 0) return;
    // Less than one pixel of difference in width is not worth another scaling.
    if (std::abs(shown.size().width - size.width) < 1 / screenScale) return;
    const ui::Image scaled = scaledDownToFill(shown, size.width, size.height);
    if (!(scaled == shown)) setImage(scaled);
}

// Returns null when there is no picture or no area to draw. Scaling comes first, because the views
// below are made from the current picture.
std::shared_ptr<ui::View> MessagesPhotoMediaItem::mediaView() {
    if (image().isNull() || mediaViewDisplaySize().width <= 0) return nullptr;
    if (usesOS27Layout && imageCount <= 1) {
        const ui::Size body = os27BodySize();
        // The picture is fitted to the height with the crop's extra, whether or not the crop is
        // on.
        fitImage({body.width, body.height + os27CropExtra});
    } else {
        ui::Size photo = mediaViewDisplaySize();
        if (showsPhotoCount()) photo.height -= photoCountBandHeight;
        fitImage(photo);
    }
    std::shared_ptr<ui::View> photo;
    // The order matters: useCrop is on by default, so useCrop2 has to be asked first to win.
    if (useCrop2) {
        photo = mediaView2();
    } else if (useCrop) {
        photo = KvtPhotoMediaItem::mediaView();
    } else {
        auto plain = ui::make<ui::ImageView>(image());
        ui::Size size = mediaViewDisplaySize();
        if (showsPhotoCount()) size.height -= photoCountBandHeight;
        plain->setFrame({{0, 0}, size});
        plain->setClipsToBounds(true);
        photo = plain;
    }
    if (!photo) return nullptr;
    photo->setUserInteractionEnabled(true);
    if (const auto imageView = std::dynamic_pointer_cast<ui::ImageView>(photo)) imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    addTapReport(photo, tap_, doubleTap);
    if (!look.framed) return photo;
    // The form stays while it holds the photo view the kit keeps.
    if (!form_ || photo->superview() != form_) form_ = showsPhotoCount() ? photoCountForm(photo) : exportIconForm(photo);
    return form_;
}

// Takes over the photo's frame and moves the photo to the container's origin. A link preview or a
// missing icon still gets the container.
std::shared_ptr<ui::View> MessagesPhotoMediaItem::exportIconForm(const std::shared_ptr<ui::View>& photo) const {
    const ui::Rect frame = photo->frame();
    auto container = ui::make<ui::View>(frame);
    photo->removeFromSuperview();
    photo->setFrame({{0, 0}, frame.size});
    container->addSubview(photo);
    if (isLinkPreview || exportIcon.isNull()) return container;
    auto icon = ui::make<ui::ImageView>(exportIcon);
    icon->setContentMode(ui::ContentMode::ScaleAspectFit);
    icon->setBackgroundColor(ui::Color::clear());
    const double w = frame.size.width;
    const double h = frame.size.height;
    if (!usesOS27Layout || imageCount > 1) {
        // The icon lies outside the container's bounds, so the container must not clip. Beside a
        // 210 by 105 photo it starts at x 222, y 32.5, centred on the height.
        icon->setFrame({w + 12, h / 2 - 20, 40, 40});
    } else {
        // The crop's extra height is left out, so the icon is centred on the body: for a body 135
        // high it starts at y 50.
        const double extra = useCrop && !useCrop2 ? os27CropExtra : 0;
        icon->setFrame({photo->frame().maxX() + 14, photo->frame().origin.y + (h - extra) / 2 - 17.5, 35, 35});
    }
    container->addSubview(icon);
    return container;
}

// For a 1000 by 500 picture at full scale the container is 210 by 133, with the photo 210 by 105
// starting at y 28.
std::shared_ptr<ui::View> MessagesPhotoMediaItem::photoCountForm(const std::shared_ptr<ui::View>& photo) const {
    // The band is part of the display size; the photo fills the rest below it.
    const ui::Size display = mediaViewDisplaySize();
    const ui::Rect frame{photo->frame().origin, {display.width, display.height - photoCountBandHeight}};
    auto container = ui::make<ui::View>(ui::Rect(frame.origin, display));
    photo->removeFromSuperview();
    photo->setFrame({{0, photoCountBandHeight}, frame.size});
    container->addSubview(photo);
    ui::SymbolConfiguration grid;
    grid.pointSize = 14;
    grid.weight = ui::FontWeight::Semibold;
    auto symbol = ui::make<ui::ImageView>(ui::Symbol::image(QStringLiteral("square.grid.2x2.fill"), grid));
    symbol->setTintColor(ui::Color::systemBlue());
    auto label = ui::make<ui::Label>();
    label->setText(QString::number(imageCount) + QStringLiteral(" Photos"));
    label->setTextColor(ui::Color::systemBlue());
    label->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
    const ui::Size text = label->sizeThatFits({frame.size.width, photoCountBandHeight});
    const ui::Size glyph = symbol->image().size();
    constexpr double spacing = 4;
    const double stackWidth = glyph.width + spacing + text.width;
    const double stackHeight = std::max(glyph.height, text.height);
    // The symbol and text end 8 points before the right edge, centred in the band. With a
    // 210-point photo and a stack 82 wide, it starts at x 120.
    auto stack = ui::make<ui::View>(ui::Rect(frame.size.width - stackWidth - 8, (photoCountBandHeight - stackHeight) / 2, stackWidth, stackHeight));
    symbol->setFrame({0, (stackHeight - glyph.height) / 2, glyph.width, glyph.height});
    label->setFrame({glyph.width + spacing, (stackHeight - text.height) / 2, text.width, text.height});
    stack->addSubview(symbol);
    stack->addSubview(label);
    container->addSubview(stack);
    return container;
}

}  // namespace velkaro
