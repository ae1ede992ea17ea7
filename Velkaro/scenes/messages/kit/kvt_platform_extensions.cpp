/*
 * Supplies the kit's colours and a handful of picture operations that return new pictures and
 * leave their input alone. Masking and flipping work on the upright pixels and keep the scale.
 * Inverting and cropping first go through pointBitmap, so they measure in whole points, and a null
 * bitmap from it becomes an empty picture.
 */
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"

#include "Velkaro/engine/emoji_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// The float parameters make the callers' divisions round in single precision before the values
// widen; 130.0f / 360.0f is not quite the double quotient.
ui::Color hsbInSinglePrecision(float hue, float saturation, float brightness) {
    return ui::Color::hsb(hue, saturation, brightness, 1);
}

// The picture drawn into a premultiplied RGBA bitmap of its size cut to whole points.
QImage pointBitmap(const ui::Image& image) {
    const int width = static_cast<int>(std::floor(image.size().width));
    const int height = static_cast<int>(std::floor(image.size().height));
    if (image.isNull() || width <= 0 || height <= 0) return {};
    QImage bitmap(width, height, QImage::Format_RGBA8888_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    // Drawn at the full, possibly fractional size: a picture 10.5 points wide loses its last half
    // point at the edge instead of being squeezed into 10.
    image.draw(painter, ui::Rect(0, 0, image.size().width, image.size().height));
    return bitmap;
}

// Draws the picture into a bitmap shrunk by `columns` on the left and `rows` at the top.
ui::Image croppedBy(const ui::Image& image, const QImage& bitmap, int columns, int rows) {
    const int width = bitmap.width() - columns;
    const int height = bitmap.height() - rows;
    // An inset as large as the bitmap, as a fully clear picture produces, leaves nothing to draw.
    if (width <= 0 || height <= 0) return {};
    QImage cropped(width, height, QImage::Format_RGBA8888_Premultiplied);
    cropped.fill(Qt::transparent);
    QPainter painter(&cropped);
    // The negative origin pushes the cropped columns and rows outside the bitmap, so what remains
    // starts at its top-left corner.
    image.draw(painter, ui::Rect(-columns, -rows, image.size().width, image.size().height));
    painter.end();
    return ui::Image(cropped, 1);
}

// Only alpha 0 counts as clear; a faint pixel of alpha 1 already stops a crop.
bool isClear(const QImage& bitmap, int x, int y) { return qAlpha(bitmap.pixel(x, y)) == 0; }

}  // namespace

ui::Color kvt_messageBubbleGreenColor() { return hsbInSinglePrecision(130.0f / 360.0f, 0.68f, 0.84f); }
ui::Color kvt_messageBubbleBlueColor() { return hsbInSinglePrecision(210.0f / 360.0f, 0.94f, 1.0f); }
ui::Color kvt_messageBubbleRedColor() { return hsbInSinglePrecision(0.0f, 0.79f, 1.0f); }
ui::Color kvt_messageBubbleLightGrayColor() { return hsbInSinglePrecision(240.0f / 360.0f, 0.02f, 0.92f); }

ui::Color kvt_colorByDarkeningColorWithValue(const ui::Color& color, double amount) {
    const auto lowered = [&](double component) { return std::max(component - amount, 0.0); };
    return ui::Color(lowered(color.red()), lowered(color.green()), lowered(color.blue()), color.alpha());
}

ui::Image kvt_imageMaskedWithColor(const ui::Image& image, const ui::Color& color) {
    if (image.isNull()) return {};
    QImage pixels = image.uprightPixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&pixels);
    // SourceIn replaces the colour and multiplies its alpha by the alpha already there, so soft
    // edges stay soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), pixels.size()), color.toQt());
    painter.end();
    return ui::Image(pixels, image.scale());
}

ui::Image kvt_horizontallyFlippedImage(const ui::Image& image) {
    if (image.isNull()) return {};
    return ui::Image(image.uprightPixels().mirrored(true, false), image.scale());
}

ui::Image negativeAlphaImage(const ui::Image& image) {
    QImage bitmap = pointBitmap(image);
    if (bitmap.isNull()) return {};
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* pixel = reinterpret_cast<uchar*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x, pixel += 4) {
            const int alpha = pixel[3];
            const int newAlpha = 255 - alpha;
            for (int channel = 0; channel < 3; ++channel) {
                // Channels are premultiplied, so the straight value is recovered before inverting:
                // 51 at alpha 51 is straight 255 and inverts to 0. Alpha 0 has no colour to
                // recover and would divide by zero, hence the fixed 255.
                const int inverted = alpha == 0 ? 255 : 255 - pixel[channel] * 255 / alpha;
                // Premultiplied again, now with the new alpha.
                pixel[channel] = static_cast<uchar>(inverted * newAlpha / 255);
            }
            pixel[3] = static_cast<uchar>(newAlpha);
        }
    }
    return ui::Image(bitmap, 1);
}

ui::Image cropLeftInset(const ui::Image& image) {
    const QImage bitmap = pointBitmap(image);
    if (bitmap.isNull()) return {};
    // Starts at the full width and shrinks to the shortest clear run so far. Rows starting 3, 5
    // and 4 clear give 3, and the later rows are scanned no further than that. A row with an
    // opaque first pixel brings it to 0 and ends the search.
    int inset = bitmap.width();
    for (int y = 0; y < bitmap.height() && inset > 0; ++y) {
        int first = 0;
        while (first < inset && isClear(bitmap, first, y)) ++first;
        inset = std::min(inset, first);
    }
    return croppedBy(image, bitmap, inset, 0);
}

ui::Image cropTopInset(const ui::Image& image) {
    const QImage bitmap = pointBitmap(image);
    if (bitmap.isNull()) return {};
    // The same search turned on its side: columns are walked and each one's clear run from the top
    // is counted.
    int inset = bitmap.height();
    for (int x = 0; x < bitmap.width() && inset > 0; ++x) {
        int first = 0;
        while (first < inset && isClear(bitmap, x, first)) ++first;
        inset = std::min(inset, first);
    }
    return croppedBy(image, bitmap, 0, inset);
}

QString kvt_stringByTrimingWhitespace(const QString& text) { return text.trimmed(); }

bool containsOnlyEmoji3(const QString& text) { return containsOnlyEmoji(text); }

}  // namespace velkaro
