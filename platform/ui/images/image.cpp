#include "platform/ui/images/image.h"

#include "platform/imaging/image_ops.h"

#include <QBrush>
#include <QColorSpace>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

bool swapsAxes(ImageOrientation orientation) {
    switch (orientation) {
    case ImageOrientation::Left:
    case ImageOrientation::Right:
    case ImageOrientation::LeftMirrored:
    case ImageOrientation::RightMirrored: return true;
    default: return false;
    }
}

// The pixels turned upright: the orientation says how the stored pixels must be turned for display.
QImage applyOrientation(const QImage& pixels, ImageOrientation orientation) {
    QTransform turn;
    bool mirror = false;
    switch (orientation) {
    case ImageOrientation::Up: break;
    case ImageOrientation::Down: turn.rotate(180); break;
    case ImageOrientation::Left: turn.rotate(-90); break;
    case ImageOrientation::Right: turn.rotate(90); break;
    case ImageOrientation::UpMirrored: mirror = true; break;
    case ImageOrientation::DownMirrored: turn.rotate(180), mirror = true; break;
    case ImageOrientation::LeftMirrored: turn.rotate(-90), mirror = true; break;
    case ImageOrientation::RightMirrored: turn.rotate(90), mirror = true; break;
    }
    QImage result = mirror ? pixels.mirrored(true, false) : pixels;
    return turn.isIdentity() ? result : result.transformed(turn);
}

struct Span {
    double sourceStart, sourceLength;  // pixels
    double targetStart, targetLength;  // points
};

// Splits one axis into the leading cap, the middle and the trailing cap. Caps shrink together when
// the target is shorter than both.
std::array<Span, 3> axisSpans(double sourcePixels, double scale, double leadingCap, double trailingCap,
                              double targetStart, double targetLength) {
    const double sourcePoints = sourcePixels / scale;
    leadingCap = std::clamp(leadingCap, 0.0, sourcePoints);
    trailingCap = std::clamp(trailingCap, 0.0, sourcePoints - leadingCap);
    const double capsFactor = leadingCap + trailingCap > targetLength && leadingCap + trailingCap > 0
                                  ? targetLength / (leadingCap + trailingCap)
                                  : 1.0;
    const double lead = leadingCap * capsFactor, trail = trailingCap * capsFactor;
    double middleStart = leadingCap * scale, middleLength = sourcePixels - (leadingCap + trailingCap) * scale;
    // Caps that meet leave no middle: the pixel where they meet stretches, as the phone does.
    if (middleLength <= 0 && sourcePixels >= 1) {
        middleStart = std::clamp(middleStart - 0.5, 0.0, sourcePixels - 1);
        middleLength = 1;
    }
    return {{{0, leadingCap * scale, targetStart, lead},
             {middleStart, middleLength, targetStart + lead, targetLength - lead - trail},
             {sourcePixels - trailingCap * scale, trailingCap * scale, targetStart + targetLength - trail, trail}}};
}

// Whether every column (or every row) of the tile holds the same pixels.
bool columnsAlike(const QImage& tile) {
    for (int y = 0; y < tile.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        if (!std::all_of(line + 1, line + tile.width(), [first = line[0]](QRgb pixel) { return pixel == first; })) return false;
    }
    return true;
}

bool rowsAlike(const QImage& tile) {
    const auto bytes = std::size_t(tile.width()) * sizeof(QRgb);
    for (int y = 1; y < tile.height(); ++y)
        if (std::memcmp(tile.constScanLine(y), tile.constScanLine(0), bytes) != 0) return false;
    return true;
}

// The device pixels an unsmoothed fill of the rectangle covers: its corners rounded, as the raster engine does.
QRect filledPixels(const QRectF& device) {
    const int left = qRound(device.left()), right = qRound(device.right());
    const int top = qRound(device.top()), bottom = qRound(device.bottom());
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

// After how many device pixels along an axis the filtered fill of a tile repeats: one where the tile's lines across
// it are alike, the tile's own length where its pixels land one for one along it, none otherwise.
int repeatAfter(const QImage& tile, const QTransform& toDevice, bool alongX) {
    if (alongX ? columnsAlike(tile) : rowsAlike(tile)) return 1;
    return (alongX ? toDevice.m11() : toDevice.m22()) == 1 ? (alongX ? tile.width() : tile.height()) : 0;
}

// A tile whose filtered fill repeats along one axis (the pixels where caps meet, repeated) under a fractional
// placement: along the other axis its pixels vary with the device row (or column) only, never with where a pixel
// lies along the repeating one. So a strip of one period or a few is filtered where it lies along the varying axis,
// moved along the repeating one only, and copied plainly over the cell: the same pixels for a fraction of the filtering.
bool fillRepeatingAlongOneAxis(QPainter& painter, const QRectF& to, const QBrush& texture) {
    const QTransform& world = painter.worldTransform();
    const QTransform toDevice = texture.transform() * world;
    const QImage tile = texture.textureImage();
    // Filtered in eight bits a channel, as the raster engine filters for these pictures only.
    const auto* target = dynamic_cast<const QImage*>(painter.device());
    if (!target || (target->format() != QImage::Format_ARGB32_Premultiplied && target->format() != QImage::Format_RGB32) ||
        target->devicePixelRatio() != 1 || tile.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (world.type() > QTransform::TxScale || toDevice.type() > QTransform::TxScale || painter.testRenderHint(QPainter::Antialiasing)) return false;
    // Pixels beyond the picture are never filled, and a pixel's value does not depend on them.
    const QRect cell = filledPixels(world.mapRect(to)) & target->rect();
    if (cell.isEmpty()) return true;
    // Enough periods that the copy runs in long spans; the axis that filters fewer pixels.
    constexpr int fewestLines = 32;
    const auto stripLength = [&](int period, int length) { return std::min(length, period * ((fewestLines + period - 1) / period)); };
    const int periodX = repeatAfter(tile, toDevice, true), periodY = repeatAfter(tile, toDevice, false);
    const qint64 costX = periodX ? qint64(stripLength(periodX, cell.width())) * cell.height() : -1;
    const qint64 costY = periodY ? qint64(stripLength(periodY, cell.height())) * cell.width() : -1;
    if (costX < 0 && costY < 0) return false;
    const bool alongX = costX >= 0 && (costY < 0 || costX <= costY);
    // The period must divide the strip for the copy to repeat it; a strip as long as the cell needs no repeat.
    const QSize stripSize = alongX ? QSize(stripLength(periodX, cell.width()), cell.bottom() + 2)
                                   : QSize(cell.right() + 2, stripLength(periodY, cell.height()));
    // Only the lines the fill below writes are ever read: the strip needs no clearing.
    QImage strip(stripSize, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter filter(&strip);
        filter.setRenderHint(QPainter::SmoothPixmapTransform, painter.testRenderHint(QPainter::SmoothPixmapTransform));
        filter.setCompositionMode(QPainter::CompositionMode_Source);
        const QPoint moved = alongX ? QPoint(-cell.x(), 0) : QPoint(0, -cell.y());
        filter.setTransform(world * QTransform::fromTranslate(moved.x(), moved.y()));
        // A pixel past every edge, so the strip's lines are filtered whole whatever the rounding.
        const QRectF pixel = world.inverted().mapRect(QRectF(0, 0, 1, 1));
        filter.fillRect(to.adjusted(-pixel.width(), -pixel.height(), pixel.width(), pixel.height()), texture);
    }
    const QPoint origin = alongX ? QPoint(cell.x(), 0) : QPoint(0, cell.y());
    QBrush lines(strip);
    lines.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    painter.save();
    painter.resetTransform();
    painter.fillRect(cell, lines);
    painter.restore();
    return true;
}

void drawCell(QPainter& painter, const QImage& source, const Span& h, const Span& v, double scale, bool tile) {
    if (h.sourceLength <= 0 || v.sourceLength <= 0 || h.targetLength <= 0 || v.targetLength <= 0) return;
    const QRectF from(h.sourceStart, v.sourceStart, h.sourceLength, v.sourceLength);
    const QRectF to(h.targetStart, v.targetStart, h.targetLength, v.targetLength);
    if (!tile) {
        painter.drawImage(to, source, from);
        return;
    }
    // One textured fill: a narrow middle repeated tile by tile costs a draw call per tile.
    QBrush texture(source.copy(from.toAlignedRect()));
    texture.setTransform(QTransform::fromTranslate(to.left(), to.top()).scale(1 / scale, 1 / scale));
    // At the picture's own scale the tiles land pixel for pixel, but the brush's 1/scale times the painter's
    // scale misses 1 by a rounding error, which sends every pixel through the transformed fetch. Filled
    // in device pixels under the plain offset, they take the tiled copy instead.
    const QTransform& world = painter.worldTransform();
    const QTransform toDevice = texture.transform() * world;
    const auto whole = [](double value) { return std::abs(value - std::round(value)) <= 1e-6; };
    if (world.type() <= QTransform::TxScale && std::abs(toDevice.m11() - 1) <= 1e-9 && std::abs(toDevice.m22() - 1) <= 1e-9 &&
        whole(toDevice.dx()) && whole(toDevice.dy())) {
        const QRectF device = world.mapRect(to);
        texture.setTransform(QTransform::fromTranslate(std::round(toDevice.dx()), std::round(toDevice.dy())));
        painter.save();
        painter.resetTransform();
        painter.fillRect(device, texture);
        painter.restore();
        return;
    }
    if (fillRepeatingAlongOneAxis(painter, to, texture)) return;
    painter.fillRect(to, texture);
}

// A read-only view of the same pixels, holding them, under a cache key of its own: writing to it
// copies them, as writing to any shared image does.
QImage viewOf(const QImage& pixels, double ratio) {
    auto* holder = new QImage(pixels);
    QImage view(
        holder->constBits(), holder->width(), holder->height(), holder->bytesPerLine(), holder->format(),
        [](void* held) { delete static_cast<QImage*>(held); }, holder);
    if (!holder->colorTable().isEmpty()) view.setColorTable(holder->colorTable());
    view.setColorSpace(holder->colorSpace());
    view.setDotsPerMeterX(holder->dotsPerMeterX());
    view.setDotsPerMeterY(holder->dotsPerMeterY());
    view.setDevicePixelRatio(ratio);
    return view;
}

// The pixels with `ratio` as their device pixel ratio. Setting the ratio on pixels someone else holds
// (the caller, a cache) copies them, so a decoded picture would be held twice: a view takes the ratio instead.
QImage withPixelRatio(const QImage& pixels, double ratio) {
    return pixels.devicePixelRatio() == ratio ? pixels : viewOf(pixels, ratio);
}

}  // namespace

Image::Image(const QImage& pixels, double scale, ImageOrientation orientation) {
    if (pixels.isNull()) return;
    auto data = std::make_shared<Data>();
    data->scale = scale > 0 ? scale : 1;
    data->pixels = withPixelRatio(pixels, data->scale);
    data->orientation = orientation;
    data_ = std::move(data);
}

Image Image::fromData(const QByteArray& bytes, double scale) { return Image(QImage::fromData(bytes), scale); }

Image Image::fromFile(const QString& path, double scale) { return Image(QImage(path), scale); }

Image Image::animated(const std::vector<Image>& frames, double duration) {
    if (frames.empty() || frames.front().isNull()) return {};
    return frames.front().changed([&](Data& data) {
        data.frames = frames;
        data.duration = std::max(0.0, duration);
    });
}

Image Image::drawn(Size size, double scale, bool opaque, const std::function<void(QPainter&)>& draw) {
    if (!(scale > 0)) scale = 1;
    const QSize pixelSize(static_cast<int>(std::ceil(size.width * scale)), static_cast<int>(std::ceil(size.height * scale)));
    if (pixelSize.isEmpty()) return {};
    QImage pixels(pixelSize, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    pixels.fill(opaque ? Qt::black : Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        draw(painter);
    }
    // Noted while the pixels have one holder, so the image below shares them instead of copying them.
    pixels.setDevicePixelRatio(scale);
    return Image(pixels, scale);
}

Size Image::size() const {
    if (isNull()) return {};
    const Size stored{data_->pixels.width() / data_->scale, data_->pixels.height() / data_->scale};
    return swapsAxes(data_->orientation) ? Size{stored.height, stored.width} : stored;
}

QImage Image::uprightPixels() const {
    if (isNull()) return {};
    QImage upright = applyOrientation(data_->pixels, data_->orientation);
    upright.setDevicePixelRatio(data_->scale);
    return upright;
}

template <typename Change>
Image Image::changed(Change change) const {
    if (isNull()) return {};
    auto data = std::make_shared<Data>(*data_);
    change(*data);
    Image result;
    result.data_ = std::move(data);
    return result;
}

Image Image::resizable(const EdgeInsets& capInsets, ImageResizingMode mode) const {
    return changed([&](Data& data) {
        data.capInsets = capInsets;
        data.resizingMode = mode;
        data.resizable = true;
    });
}

Image Image::withAlignmentRectInsets(const EdgeInsets& insets) const {
    return changed([&](Data& data) { data.alignmentInsets = insets; });
}

Image Image::withRenderingMode(ImageRenderingMode mode) const {
    return changed([&](Data& data) { data.renderingMode = mode; });
}

bool Image::isTemplate() const {
    if (isNull()) return false;
    return data_->renderingMode == ImageRenderingMode::AlwaysTemplate ||
           (data_->renderingMode == ImageRenderingMode::Automatic && data_->symbol);
}

Image Image::markedAsSymbol() const {
    return changed([](Data& data) { data.symbol = true; });
}

Image Image::withTintColor(const Color& color) const {
    return changed([&](Data& data) {
        data.pixels = imaging::tinted(data.pixels, color.toQt());
        data.renderingMode = ImageRenderingMode::AlwaysOriginal;
    });
}

const std::vector<Image>& Image::frames() const {
    static const std::vector<Image> none;
    return data_ ? data_->frames : none;
}

Image Image::withAssetName(const QString& name) const {
    return changed([&](Data& data) { data.assetName = name; });
}

Image Image::withOrientation(ImageOrientation orientation) const {
    return changed([&](Data& data) { data.orientation = orientation; });
}

Image Image::asNewPicture() const {
    return changed([](Data& data) { data.pixels = viewOf(data.pixels, data.pixels.devicePixelRatio()); });
}

Image Image::withScale(double scale) const {
    return changed([&](Data& data) {
        data.scale = scale > 0 ? scale : 1;
        data.pixels = withPixelRatio(data.pixels, data.scale);
    });
}

void Image::draw(QPainter& painter, const Rect& rect, const std::optional<Color>& tint) const {
    if (isNull() || rect.isEmpty()) return;
    QImage picture = uprightPixels();
    if (isTemplate()) picture = imaging::tinted(picture, tint.value_or(Color::black()).toQt());
    // The cells below are addressed in pixels: a view of the same bytes at ratio 1, so that drawing never
    // copies the pixels just to forget their scale.
    QImage source(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
    if (picture.colorCount() > 0) source.setColorTable(picture.colorTable());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Antialiased edges would let neighbouring cells each half-cover the pixel they share, and a
    // see-through picture would show a seam there; a picture in one piece keeps its smooth edges.
    if (data_->resizable) painter.setRenderHint(QPainter::Antialiasing, false);
    const EdgeInsets& caps = data_->capInsets;
    const bool tile = data_->resizable && data_->resizingMode == ImageResizingMode::Tile;
    const auto columns = axisSpans(source.width(), data_->scale, caps.left, caps.right, rect.x(), rect.width());
    const auto rows = axisSpans(source.height(), data_->scale, caps.top, caps.bottom, rect.y(), rect.height());
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            drawCell(painter, source, columns[column], rows[row], data_->scale, tile && (row == 1 || column == 1));
    painter.restore();
}

bool Image::drawsOpaque() const { return !isNull() && !data_->resizable && !isTemplate() && !data_->pixels.hasAlphaChannel(); }

bool operator==(const Image& a, const Image& b) {
    if (a.data_ == b.data_) return true;
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    const auto& x = *a.data_;
    const auto& y = *b.data_;
    return x.pixels.cacheKey() == y.pixels.cacheKey() && x.scale == y.scale && x.orientation == y.orientation &&
           x.capInsets == y.capInsets && x.resizingMode == y.resizingMode && x.resizable == y.resizable && x.alignmentInsets == y.alignmentInsets &&
           x.renderingMode == y.renderingMode && x.symbol == y.symbol && x.frames == y.frames &&
           x.duration == y.duration && x.assetName == y.assetName;
}

bool Image::Reference::isSameAs(const Image& image) const {
    if (null_) return image.isNull();
    Image held;
    held.data_ = data_.lock();
    return held.data_ && held == image;
}

bool Image::drawsLike(const Image& other) const {
    if (data_ == other.data_) return true;
    if (isNull() || other.isNull()) return isNull() && other.isNull();
    const auto& x = *data_;
    const auto& y = *other.data_;
    return x.scale == y.scale && x.orientation == y.orientation && x.capInsets == y.capInsets && x.resizingMode == y.resizingMode &&
           x.resizable == y.resizable && x.alignmentInsets == y.alignmentInsets && x.renderingMode == y.renderingMode &&
           x.symbol == y.symbol && x.frames == y.frames && x.duration == y.duration && x.pixels == y.pixels;
}

}  // namespace ui
