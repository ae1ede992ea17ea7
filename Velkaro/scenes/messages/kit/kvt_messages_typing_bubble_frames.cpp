#include "Velkaro/scenes/messages/kit/kvt_messages_typing_bubble_frames.h"

#include <QPainter>

#include <cmath>
#include <tuple>

namespace velkaro {

namespace {

// The dots' darkening through one loop, as the three-dot view's colour keyframes give it.
double darkening(double phase) {
    phase -= std::floor(phase);
    if (phase <= 2.0 / 7 || phase >= 5.0 / 7) return 0;
    return phase < 0.5 ? (phase - 2.0 / 7) / (0.5 - 2.0 / 7) : (5.0 / 7 - phase) / (5.0 / 7 - 0.5);
}

// The middle of the bubble's body down its centre line, clear of the tail below it.
double bodyMiddle(const QImage& pixels) {
    const int x = pixels.width() / 2;
    int top = -1, bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        if (qAlpha(pixels.pixel(x, y)) < 128) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? pixels.height() / 2.0 : (top + bottom + 1) / 2.0;
}

QColor mixed(const ui::Color& from, const ui::Color& to, double amount) {
    const QColor a = from.toQt(), b = to.toQt();
    const auto mix = [amount](double x, double y) { return x + (y - x) * amount; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())), float(mix(a.blueF(), b.blueF())),
                            float(mix(a.alphaF(), b.alphaF())));
}

}  // namespace

ui::Image KvtTypingBubbleFrames::frameAt(const ui::Image& bubble, const ui::Color& dotsColor, const ui::Color& darkColor, double fraction) {
    QImage pixels = bubble.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) return bubble;
    // Drawn in pixels; the picture keeps its scale.
    pixels.setDevicePixelRatio(1);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The dots sit at 2/7, 1/2 and 5/7 of the bubble's middle band, each a little later than the one before.
    const double width = pixels.width() * 0.6, left = (pixels.width() - width) / 2, middle = bodyMiddle(pixels);
    const double diameter = width / 7.125;
    for (int dot = 0; dot < 3; ++dot) {
        painter.setBrush(mixed(dotsColor, darkColor, darkening(fraction - dot / 7.0)));
        const double centre = left + width * (2 + 1.5 * dot) / 7;
        painter.drawEllipse(QPointF(centre, middle), diameter / 2, diameter / 2);
    }
    painter.end();
    return ui::Image(pixels, bubble.scale());
}

const std::vector<ui::Image>& KvtTypingBubbleFrames::of(const ui::Image& bubble, const ui::Color& dotsColor, const ui::Color& darkColor) {
    static std::tuple<qint64, QRgb, QRgb> key{-1, 0, 0};
    static std::vector<ui::Image> frames;
    const std::tuple<qint64, QRgb, QRgb> wanted{bubble.pixels().cacheKey(), dotsColor.toQt().rgba(), darkColor.toQt().rgba()};
    if (wanted == key && !frames.empty()) return frames;
    key = wanted;
    frames.clear();
    for (int i = 0; i < frameCount; ++i) frames.push_back(frameAt(bubble, dotsColor, darkColor, double(i) / frameCount));
    return frames;
}

}  // namespace velkaro
