// Draws the message list kit's pictures (bubble templates, typing bubble, media symbols) at the phone's
// 3× scale, writes its two short sounds and its English string table:
//   make_message_kit_assets <repo>/Velkaro/scenes/messages/kit/resources
#include "picture_drawing.h"
#include "platform/media/wav_bytes.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace {

using picture_drawing::draw;

// Fills one resources folder with pictures, two sounds and a JSON string table. main makes the
// Images and Sounds subfolders and sets picture_drawing::output.folder, which has to happen before
// the first picture is drawn. The picture functions return nothing, so their outcome reaches the
// exit status only through picture_drawing::finish(). The sound and string writers return false on
// failure, and main folds those results into the same status.
const QColor ink(0, 0, 0);

// The compact bubble: a pill 37 points wide with room for a 5-point tail on the right.
constexpr double compactWidth = 42, compactHeight = 34, compactBody = 37;

// The radius is half the height, so the ends are semicircles as long as body is at least height:
// 37 by 34 gives radius 17 and 3 straight points.
void bubbleBody(QPainterPath& path, double body, double height) {
    path.addRoundedRect(QRectF(0, 0, body, height), height / 2, height / 2);
}

// The tail sweeps from the lower right of the body out to a point at the canvas's bottom right corner.
void tail(QPainterPath& path, double body, double width, double height) {
    QPainterPath tail;
    // Both ends of the hook lie inside the body, so no gap shows at the join. For the compact
    // bubble it starts at (28, 22), reaches its tip at (42, 33.5) and returns to (23, 30).
    tail.moveTo(body - 9, height - 12);
    tail.cubicTo(body - 4, height - 2, body + 1, height - 0.5, width, height - 0.5);
    tail.cubicTo(body - 2, height + 0.2, body - 9, height - 1, body - 14, height - 4);
    tail.closeSubpath();
    // A union is needed: merely adding the overlapping outline would leave a hole under the
    // default odd-even fill and a seam across the stroked bubble.
    path = path.united(tail);
}

void bubble(const QString& name, double width, double height, double body, bool withTail, bool stroked) {
    draw(name, width, height, [=](QPainter& p) {
        QPainterPath path;
        bubbleBody(path, body, height);
        // Without a tail the canvas keeps its width, leaving the strip right of the body empty, so
        // both variants have the same size.
        if (withTail) tail(path, body, width, height);
        if (stroked) {
            p.setPen(QPen(ink, 1));
            p.setBrush(Qt::NoBrush);
            // A stroke straddles its path, so the outline is shrunk by one point and moved in by
            // half: a width of 48 runs from 0.5 to 47.5. Translating first keeps the half point
            // itself unscaled.
            p.translate(0.5, 0.5);
            p.scale((width - 1) / width, (height - 1) / height);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
        }
        p.drawPath(path);
    });
}

// The typing bubble: a wider pill with two small circles trailing from its lower right, the sent side
// like the other templates (received bubbles are their mirror).
void typingBubble() {
    constexpr double width = 60, height = 40;
    draw(QStringLiteral("bubble_min_typing"), width, height, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(0, 0, width - 6, height - 6), (height - 6) / 2, (height - 6) / 2);
        p.drawEllipse(QPointF(width - 8, height - 8), 5, 5);
        // This circle touches the canvas's right and bottom edges exactly: 57.5 + 2.5 = 60 and
        // 37.5 + 2.5 = 40.
        p.drawEllipse(QPointF(width - 2.5, height - 2.5), 2.5, 2.5);
    });
}

void typingDots() {
    draw(QStringLiteral("typing"), 30, 10, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Centres at 5, 15 and 25 with radius 4 leave 2 points between dots and 1 at either end.
        for (int dot = 0; dot < 3; ++dot) p.drawEllipse(QPointF(5 + dot * 10, 5), 4, 4);
    });
}

void paperClip() {
    draw(QStringLiteral("clip"), 24, 24, [](QPainter& p) {
        QPainterPath path;
        path.moveTo(15.5, 7);
        path.lineTo(15.5, 16);
        // A sweep of -180 runs clockwise, here round the bottom from (15.5, 16) to (8.5, 16). Each
        // arc must begin where the previous line ends, or arcTo adds a joining line.
        path.arcTo(QRectF(8.5, 12.5, 7, 7), 0, -180);
        path.lineTo(8.5, 5.5);
        path.arcTo(QRectF(8.5, 1.5, 9, 8), 180, -180);
        path.lineTo(17.5, 17);
        path.arcTo(QRectF(6.5, 11.5, 11, 11), 0, -180);
        path.lineTo(6.5, 8);
        QPen pen(ink, 1.6);
        pen.setCapStyle(Qt::RoundCap);
        p.strokePath(path, pen);
    });
}

void playAndPause() {
    constexpr double side = 36;
    draw(QStringLiteral("play"), side, side, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPainterPath triangle;
        triangle.moveTo(side * 0.3, side * 0.2);
        triangle.lineTo(side * 0.82, side * 0.5);
        triangle.lineTo(side * 0.3, side * 0.8);
        triangle.closeSubpath();
        p.drawPath(triangle);
    });
    draw(QStringLiteral("pause"), side, side, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The bars span 0.25 to 0.42 and 0.58 to 0.75 of the side, mirrored about the middle.
        p.drawRoundedRect(QRectF(side * 0.25, side * 0.2, side * 0.17, side * 0.6), 2, 2);
        p.drawRoundedRect(QRectF(side * 0.58, side * 0.2, side * 0.17, side * 0.6), 2, 2);
    });
}

// A short two-note chime as 16-bit mono PCM.
bool writeChime(const QString& path, double firstHz, double secondHz) {
    constexpr int rate = 22050;
    constexpr double noteSeconds = 0.09;
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    // WAV samples are little-endian, while QDataStream defaults to big-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    for (double hz : {firstHz, secondHz}) {
        // 22050 × 0.09 is 1984.5, cut to 1984 samples per note.
        const int count = static_cast<int>(rate * noteSeconds);
        for (int i = 0; i < count; ++i) {
            // Time restarts with each note, so both begin at a zero crossing with the full
            // envelope, which decays to about 7% by the end.
            const double t = double(i) / rate;
            const double envelope = std::exp(-t * 30);
            // The 12000 peak stays well inside the 16-bit range, and the cast makes the stream
            // write exactly two bytes per sample.
            out << static_cast<qint16>(std::lround(12000 * envelope * std::sin(2 * std::numbers::pi * hz * t)));
        }
    }
    const QByteArray wav = media::monoWavBytes(samples, rate, 16);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// The %@ marks are written out literally as placeholders. QJsonObject keeps its keys sorted, so
// the order of entries here does not affect the file.
bool writeStringTable(const QString& path) {
    const QJsonObject table{
        {QStringLiteral("new_message"), QStringLiteral("New Message")},
        {QStringLiteral("new_message_received_accessibility_announcement"), QStringLiteral("New message received")},
        {QStringLiteral("media_message_accessibility_label"), QStringLiteral("%@, sent a media message")},
        {QStringLiteral("text_message_accessibility_label"), QStringLiteral("%@, said: %@")},
        {QStringLiteral("load_earlier_messages"), QStringLiteral("Load Earlier Messages")},
        {QStringLiteral("accessory_button_accessibility_label"), QStringLiteral("Share media")},
        {QStringLiteral("send"), QStringLiteral("Send")},
    };
    QFile file(path);
    const QByteArray bytes = QJsonDocument(table).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication is built, because that removes the arguments Qt itself
    // understands from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_message_kit_assets OUTDIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists, so the tool can be run again over its
    // earlier output.
    if (!root.mkpath(QStringLiteral("Images")) || !root.mkpath(QStringLiteral("Sounds"))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    picture_drawing::output.folder = root.filePath(QStringLiteral("Images"));
    bubble(QStringLiteral("bubble_min"), compactWidth, compactHeight, compactBody, true, false);
    bubble(QStringLiteral("bubble_min_tailless"), compactWidth, compactHeight, compactBody, false, false);
    bubble(QStringLiteral("bubble_regular"), 48, 38, 42, true, false);
    bubble(QStringLiteral("bubble_tailless"), 48, 38, 42, false, false);
    bubble(QStringLiteral("bubble_stroked"), 48, 38, 42, true, true);
    bubble(QStringLiteral("bubble_stroked_tailless"), 48, 38, 42, false, true);
    typingBubble();
    typingDots();
    paperClip();
    playAndPause();
    bool failed = false;
    // Unlike ||, the |= form does not short-circuit, so the remaining files are still attempted
    // after one fails.
    failed |= !writeChime(root.filePath(QStringLiteral("Sounds/message_received.wav")), 1318.5, 1046.5);
    failed |= !writeChime(root.filePath(QStringLiteral("Sounds/message_sent.wav")), 880, 1318.5);
    failed |= !writeStringTable(root.filePath(QStringLiteral("KvtMessages.json")));
    if (failed) std::fprintf(stderr, "cannot write the sounds or the string table into %s\n", argv[1]);
    // finish() stands first so that it runs even when failed is already set; the || binds before
    // the ?:, giving 1 if either reports trouble.
    return picture_drawing::finish() || failed ? 1 : 0;
}
