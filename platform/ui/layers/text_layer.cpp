/*
 * Lays out a text layer's string and paints it by way of an image. layout() combines
 * attributedText() and baseOptions() with the bounds, wrapping and truncation settings;
 * layoutOrigin() then places the result, and drawInContext() rasterises it at contentsScale before
 * drawing it into the given painter. The layout is worked out anew on each call, so nothing here
 * has to be kept in step with the setters.
 */
#include "platform/ui/layers/text_layer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// None falls through to word wrapping; layout() handles that mode itself and asks only for the
// truncating ones.
LineBreakMode lineBreakModeFor(TextLayerTruncation mode) {
    switch (mode) {
    case TextLayerTruncation::Start: return LineBreakMode::ByTruncatingHead;
    case TextLayerTruncation::Middle: return LineBreakMode::ByTruncatingMiddle;
    case TextLayerTruncation::End: return LineBreakMode::ByTruncatingTail;
    case TextLayerTruncation::None: break;
    }
    return LineBreakMode::ByWordWrapping;
}

}  // namespace

std::shared_ptr<Layer> TextLayer::makeCopy() const {
    auto copy = ui::make<TextLayer>();
    copyValuesTo(*copy);
    // The members are copied directly, so one added to the class must be added here as well.
    copy->string_ = string_, copy->font_ = font_, copy->fontSize_ = fontSize_;
    copy->foregroundColor_ = foregroundColor_, copy->alignmentMode_ = alignmentMode_;
    copy->wrapped_ = wrapped_, copy->truncationMode_ = truncationMode_;
    return copy;
}

const LayerPropertyTable* TextLayer::ownProperties() const {
    using L = TextLayer;
    static const LayerPropertyTable table({
        LayerProperty{QStringLiteral("fontSize"), animatableKind<double>(), InvalidatesContents,
                      [](const Layer& l) -> std::optional<AnimatableValue> { return static_cast<const L&>(l).fontSize_; },
                      [](Layer& l, const AnimatableValue& v) {
                          // Written out instead of using memberProperty, which would store any
                          // double. Another kind, NaN or infinity is refused and leaves the size
                          // alone; a negative size such as -5 is accepted as 0.
                          auto size = std::get_if<double>(&v);
                          if (!size || !std::isfinite(*size)) return false;
                          static_cast<L&>(l).fontSize_ = std::max(0.0, *size);
                          return true;
                      }},
        memberProperty<L, Color, &L::foregroundColor_>("foregroundColor", InvalidatesContents),
        fixedProperty("string", InvalidatesContents),
        fixedProperty("font", InvalidatesContents),
        fixedProperty("alignmentMode", InvalidatesContents),
        fixedProperty("wrapped", InvalidatesContents),
        fixedProperty("truncationMode", InvalidatesContents),
    });
    return &table;
}

AttributedString TextLayer::attributedText() const {
    // An attributed string is passed on whatever the layer's fontSize.
    if (auto* text = std::get_if<AttributedString>(&string_)) return *text;
    // A font of no size shows nothing (a font object cannot be made at size zero).
    if (fontSize_ <= 0) return {};
    return AttributedString(std::get<QString>(string_));
}

TextLayoutOptions TextLayer::baseOptions() const {
    TextLayoutOptions options;
    options.defaultFont = font_ ? font_->withSize(fontSize_) : Font::systemFont(fontSize_);
    options.defaultColor = foregroundColor_;
    options.alignment = alignmentMode_;
    return options;
}

TextMeasurement TextLayer::layout() const {
    const AttributedString text = attributedText();
    TextLayoutOptions options = baseOptions();
    const double width = bounds().width();
    if (!wrapped_) {
        // No width is set here, so lines run as long as their text and layoutOrigin() has to align
        // them.
        if (truncationMode_ == TextLayerTruncation::None) return TextMeasurement(text, options);
        options.width = width;
        options.numberOfLines = 1;
        options.lineBreakMode = lineBreakModeFor(truncationMode_);
        return TextMeasurement(text, options);
    }
    options.width = width;
    options.lineBreakMode = LineBreakMode::ByWordWrapping;
    // Laid out without a line limit first, to learn how many lines there are and where each ends.
    TextMeasurement full(text, options);
    if (truncationMode_ == TextLayerTruncation::None) return full;
    // Keep the lines that fit in the height (at least one) and truncate the last of them.
    const double height = bounds().height();
    const auto& lines = full.lines();
    // With line bottoms at 20, 40 and 60 and a height of 45, two lines fit. The small tolerance
    // keeps a line that ends exactly at the height from being lost to rounding.
    const auto fitting = std::count_if(lines.begin(), lines.end(), [&](const TextLine& line) {
        return line.rect.maxY() <= height + 1e-6;
    });
    if (fitting == static_cast<std::ptrdiff_t>(lines.size())) return full;
    // A height too small for even the first line gives 0 fitting, raised to 1 so that some text
    // still shows.
    options.numberOfLines = std::max<int>(1, static_cast<int>(fitting));
    options.lineBreakMode = lineBreakModeFor(truncationMode_);
    return TextMeasurement(text, options);
}

Point TextLayer::layoutOrigin(const TextMeasurement& layout) const {
    const Rect b = bounds();
    Point origin = b.origin;
    // Unbounded layouts align their lines to the widest one; move that block within the bounds.
    const bool unbounded = !wrapped_ && truncationMode_ == TextLayerTruncation::None;
    // The other layouts were given the bounds' width and have already aligned their lines within
    // it.
    if (!unbounded) return origin;
    // Bounds 100 wide around text 60 wide leave 40: centred text moves by 20, right-aligned by 40.
    // Text wider than the bounds makes this negative, so centred text sticks out equally on both
    // sides.
    const double room = b.width() - layout.size().width;
    if (alignmentMode_ == TextAlignment::Center) origin.x += room / 2;
    else if (alignmentMode_ == TextAlignment::Right) origin.x += room;
    return origin;
}

void TextLayer::drawInContext(QPainter& painter) const {
    const TextMeasurement text = layout();
    // Aligned lines sit anywhere across the width, so the extent is the union of their boxes.
    Size size;
    for (const TextLine& line : text.lines())
        size = {std::max(size.width, line.rect.maxX()), std::max(size.height, line.rect.maxY())};
    // Empty text ends here, before an image of nothing but margin is made.
    if (size.width <= 0 || size.height <= 0) return;
    const Point origin = layoutOrigin(text);
    const double scale = contentsScale();
    // Glyphs may reach a little beyond their line boxes (italics, accents): leave a margin.
    const double margin = std::ceil(fontSize_ / 4);
    // Rounded up so no partial pixel is cut off: at scale 2, a width of 100.2 with margins of 9
    // needs 236.4 pixels and gets 237.
    const QSize pixels(static_cast<int>(std::ceil((size.width + 2 * margin) * scale)),
                       static_cast<int>(std::ceil((size.height + 2 * margin) * scale)));
    QImage raster(pixels, QImage::Format_ARGB32_Premultiplied);
    // An image that could not be allocated is null; nothing is drawn then.
    if (raster.isNull()) return;
    raster.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is drawn from.
        QPainter rasterPainter(&raster);
        rasterPainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        rasterPainter.scale(scale, scale);
        text.draw(rasterPainter, {margin, margin});
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moved back by the margin, so the text itself starts at the origin. The size comes from the
    // rounded pixel counts, 237 / 2 = 118.5 rather than 118.2, which keeps the image from being
    // squeezed.
    const QRectF target(origin.x - margin, origin.y - margin, pixels.width() / scale, pixels.height() / scale);
    painter.drawImage(target, raster);
    painter.restore();
}

}  // namespace ui
