/*
 * Pads, fills, resizes, rotates and blurs pictures, mostly by drawing the source onto a new
 * canvas. The scale-down functions work out a target size and leave the drawing to the general
 * resize, whose guard returns the picture unchanged for an empty target. Padding, background fill
 * and blur put the asset name back on the new image. Sizes are in points, while the blur works on
 * stored pixels.
 */
#include "Velkaro/uikit/image_helpers.h"

#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/values/device.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace velkaro {

ColorComponents rgbaComponents(const ui::Color& color) {
    return {color.red(), color.green(), color.blue(), color.alpha()};
}

std::array<double, 4> componentArray(const ui::Color& color) {
    const ColorComponents c = rgbaComponents(color);
    return {c.red, c.green, c.blue, c.alpha};
}

ui::Image paddedWithInsets(const ui::Image& image, const ui::EdgeInsets& insets) {
    const ui::Size size = image.size();
    const ui::Size canvas{insets.left + size.width + insets.right, insets.top + size.height + insets.bottom};
    // Negative insets can shrink the canvas to nothing, so the canvas is tested and not just the
    // picture.
    if (image.isNull() || canvas.width <= 0 || canvas.height <= 0) return image;
    return ui::Image::drawn(canvas, image.scale(), false, [&](QPainter& painter) {
        image.draw(painter, {insets.left, insets.top, size.width, size.height});
    }).withAssetName(image.assetName());
}

ui::Image paddedToSquare(const ui::Image& image) {
    const ui::Size size = image.size();
    if (size.height < size.width) {
        // Insets go top, left, bottom, right: a 30 x 20 picture gets 5 above and 5 below.
        const double margin = (size.width - size.height) / 2;
        return paddedWithInsets(image, {margin, 0, margin, 0});
    }
    // An already square picture comes here with a margin of 0 and is redrawn at its own size.
    const double margin = (size.height - size.width) / 2;
    return paddedWithInsets(image, {0, margin, 0, margin});
}

ui::Image filledBackground(const ui::Image& image, const std::optional<ui::Color>& color) {
    const ui::Size size = image.size();
    if (!color || image.isNull() || size.width <= 0 || size.height <= 0) return image;
    return ui::Image::drawn(size, image.scale(), false, [&](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, size.width, size.height), color->toQt());
        image.draw(painter, {{0, 0}, size});
    }).withAssetName(image.assetName());
}

ui::Size aspectFitSize(const ui::Image& image, double width, double height, bool enlarge) {
    const ui::Size size = image.size();
    if (size.width <= 0 || size.height <= 0 || width <= 0 || height <= 0) return {};
    // The smaller ratio fits both sides: 200 x 100 into 50 x 50 gives min(0.25, 0.5) and so 50 x
    // 25.
    double factor = std::min(width / size.width, height / size.height);
    if (!enlarge) factor = std::min(factor, 1.0);
    return {size.width * factor, size.height * factor};
}

ui::Image resized(const ui::Image& image, bool opaque, bool fill, double width, double height, double scale) {
    // Frames come first, before the size checks, so an animation is rebuilt with its duration
    // instead of being flattened to one picture.
    if (!image.frames().empty()) {
        std::vector<ui::Image> frames;
        frames.reserve(image.frames().size());
        for (const auto& frame : image.frames()) frames.push_back(resized(frame, opaque, false, width, height, scale));
        return ui::Image::animated(frames, image.duration());
    }
    const ui::Size size = image.size();
    if (image.isNull() || width <= 0 || height <= 0 || scale <= 0) return image;
    ui::Rect target{0, 0, width, height};
    if (fill && size.width > 0 && size.height > 0) {
        // The larger ratio covers both sides: 200 x 100 into 100 x 100 has factor 1 and is drawn
        // at x -50, with 50 points cut off left and right.
        const double factor = std::max(width / size.width, height / size.height);
        const ui::Size drawn{size.width * factor, size.height * factor};
        target = {(width - drawn.width) / 2, (height - drawn.height) / 2, drawn.width, drawn.height};
    }
    return ui::Image::drawn({width, height}, scale, opaque, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        image.draw(painter, target);
    });
}

ui::Image resizedToScreenScale(const ui::Image& image, double width, double height) {
    return resized(image, false, false, width, height, ui::Device::current().scale());
}

ui::Image scaledDownToFit(const ui::Image& image, double width, double height) {
    // An empty fit gives (0, 0), which the resize answers with the picture as it was.
    const ui::Size fitted = aspectFitSize(image, width, height, false);
    return resizedToScreenScale(image, fitted.width, fitted.height);
}

ui::Image scaledDownToFill(const ui::Image& image, double width, double height) {
    const ui::Size size = image.size();
    // A picture or target without area has no aspect to keep.
    if (size.width <= 0 || size.height <= 0 || width <= 0 || height <= 0) return image;
    const double aspect = size.width / size.height;
    // A target wider in shape than the picture is governed by its width, otherwise by its height.
    // Nothing is cropped: 400 x 200 for 100 x 100 becomes 200 x 100. If the governing side is
    // already small enough the same image comes back.
    if (width / height > aspect) return size.width > width ? resizedToScreenScale(image, width, width / aspect) : image;
    return size.height > height ? resizedToScreenScale(image, height * aspect, height) : image;
}

ui::Image rotated(const ui::Image& image, double radians) {
    const ui::Size size = image.size();
    if (image.isNull() || size.width <= 0 || size.height <= 0) return {};
    // Only the size of the mapped rectangle matters; its position is dropped because the drawing
    // is centred again below.
    const QRectF bounds = QTransform().rotateRadians(radians).mapRect(QRectF(0, 0, size.width, size.height));
    // A hair of tolerance, so a rotation by 0 or a quarter turn keeps whole sizes whole.
    const ui::Size canvas{std::ceil(bounds.width() - 1e-9), std::ceil(bounds.height() - 1e-9)};
    return ui::Image::drawn(canvas, image.scale(), false, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The origin moves to the canvas centre before the turn, and the picture is drawn around
        // that origin, so it turns about its own centre.
        painter.translate(canvas.width / 2, canvas.height / 2);
        painter.rotate(radians * 180 / M_PI);
        image.draw(painter, {-size.width / 2, -size.height / 2, size.width, size.height});
    });
}

QImage gaussianBlurredPixels(const QImage& pixels, double sigma) {
    // A wide blur keeps no detail finer than a fraction of sigma: it is worked out on a reduced
    // copy at a small fraction of the cost and without a visible difference.
    return imaging::reducedBlur(pixels, sigma);
}

ui::Image gaussianBlurred(const ui::Image& image, double sigma) {
    if (image.isNull()) return image;
    // Sigma counts stored pixels, not points: at scale 2 a sigma of 4 spreads over 2 points.
    const QImage blurred = gaussianBlurredPixels(image.pixels(), sigma);
    if (blurred.isNull()) return image;
    return ui::Image(blurred, image.scale(), image.orientation()).withAssetName(image.assetName());
}

}  // namespace velkaro
