/*
 * Draws and measures what the os26 voice bubbles share. Bar heights kept in thirds of a point go
 * through makeWaveImage once for each direction and become template pictures, held in function
 * statics as the fonts are, so later callers get the same object by reference. A bubble's height
 * follows from its caption's line count, measured by word wrapping at a fixed width.
 */
#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"

#include "Velkaro/scenes/messages/conversation/audio_message_look.h"
#include "platform/ui/text/text_measurement.h"

#include <QPainter>

#include <algorithm>

namespace velkaro {

namespace {

constexpr double barWidth = 2, barStep = 4;

// Stored in thirds of a point.
std::vector<double> inPoints(std::initializer_list<int> thirds) {
    std::vector<double> points;
    // Thirds match the 3 pixels a point that the picture is drawn at: 11 is 11 pixels, or 3.67
    // points.
    for (const int third : thirds) points.push_back(third / 3.0);
    return points;
}

}  // namespace

const ui::Color AudioMessageOS26::incomingTint{0, 136 / 255.0, 1, 1};
const ui::Color AudioMessageOS26::outgoingTimeColor{1, 1, 1, 0.6};
const ui::Color AudioMessageOS26::outgoingWaveColor{1, 1, 1, 1};
const ui::Color AudioMessageOS26::outgoingUnplayedColor{1, 1, 1, 0.32};

const ui::Font& AudioMessageOS26::timeFont() {
    static const ui::Font font = ui::Font::systemFont(13);
    return font;
}

const ui::Font& AudioMessageOS26::captionFont() {
    static const ui::Font font = ui::Font::systemFont(13);
    return font;
}

const ui::Font& AudioMessageOS26::speedTimeFont() {
    static const ui::Font font = ui::Font::monospacedDigitSystemFont(11, ui::FontWeight::Regular);
    return font;
}

const std::vector<double>& AudioMessageOS26::incomingBarHeights() {
    static const std::vector<double> heights = inPoints({11, 11, 11, 11, 43, 77, 45, 33, 69, 105, 69, 47, 59, 71, 81, 59, 45, 29, 17,
                                                         29, 41, 53, 29, 29, 33, 37, 21, 33, 29, 25, 23, 13, 11, 11, 11, 11, 11});
    return heights;
}

const std::vector<double>& AudioMessageOS26::outgoingBarHeights() {
    static const std::vector<double> heights = inPoints({59, 37, 15, 11, 15, 59, 67, 77, 93, 67, 65, 71, 65, 63, 59, 61, 55, 53, 49,
                                                         59, 61, 55, 53, 65, 71, 55, 65, 57, 57, 53, 47, 35, 21, 15, 15, 11, 13});
    return heights;
}

const ui::Image& AudioMessageOS26::incomingWaveImage() {
    static const ui::Image image = makeWaveImage(incomingBarHeights());
    return image;
}

const ui::Image& AudioMessageOS26::outgoingWaveImage() {
    static const ui::Image image = makeWaveImage(outgoingBarHeights());
    return image;
}

ui::Image AudioMessageOS26::makeWaveImage(const std::vector<double>& barHeights) {
    const ui::Image drawn = ui::Image::drawn({waveWidth, waveHeight}, 3, false, [&barHeights](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Black only marks where the bars are: a template picture keeps its alpha and takes its
        // colour from the view's tint.
        painter.setBrush(Qt::black);
        for (std::size_t i = 0; i < barHeights.size(); ++i) {
            // Keeps a bar within the picture, so that a height of 40 draws as 35 and a negative
            // one as nothing.
            const double h = std::clamp(barHeights[i], 0.0, waveHeight);
            // The 37 bars of either list end at 36 × 4 + 2 = 146, the picture's full width;
            // further bars would fall outside it.
            painter.drawRoundedRect(QRectF(barStep * double(i), (waveHeight - h) / 2, barWidth, h), 1, 1);
        }
    });
    return drawn.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
}

double AudioMessageOS26::bubbleWidth(Appearance look) { return AudioMessageLook::forLook(look).bubbleWidth; }

int AudioMessageOS26::captionLineCount(const QString& caption) {
    if (caption.trimmed().isEmpty()) return 0;
    ui::TextAttributes attributes;
    attributes.font = captionFont();
    const ui::TextMeasurement layout(ui::AttributedString(caption, attributes),
                                     {.width = captionWidth, .lineBreakMode = ui::LineBreakMode::ByWordWrapping, .defaultFont = captionFont()});
    // Text that is not blank counts as one line even if the measurement returns none.
    return layout.lineCount() < 2 ? 1 : 2;
}

double AudioMessageOS26::bubbleHeight(bool outgoing, double audioExpand, const QString& caption, bool useRoundCrop) {
    double height = plainHeight;
    if (!outgoing || audioExpand > 0) {
        const int lines = captionLineCount(caption);
        // Replaces the plain height instead of adding to it: one line gives 16 + 74.36 + 8.81 =
        // 99.17, and two lines give 115.17.
        if (lines > 0) height = captionLineHeight * std::min(lines, 2) + captionTop + captionBottom;
    }
    return useRoundCrop ? height : height + uncroppedExtra;
}

QString AudioMessageOS26::timeText(int seconds) {
    // A negative length reads 00:00.
    seconds = std::max(0, seconds);
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

}  // namespace velkaro
