// Draws the Messages conversation list's symbols as PNGs at the phone's 3x scale, into the list's
// resources folder under the messages family:
//   make_messaging_apps_assets <repo>/Velkaro/scenes/messages
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

namespace {

using picture_drawing::draw;

const QColor blue(0, 122, 255);
const QColor grey(142, 142, 147);

QPen stroke(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A square with a pencil over its top right corner: the compose button.
void compose(QPainter& p, double side, const QColor& colour) {
    p.setPen(stroke(colour, side * 0.075));
    p.setBrush(Qt::NoBrush);
    const double inset = side * 0.1;
    QPainterPath box;
    box.moveTo(side * 0.55, inset);
    box.lineTo(inset + side * 0.1, inset);
    box.quadTo(inset, inset, inset, inset + side * 0.1);
    box.lineTo(inset, side - inset - side * 0.1);
    box.quadTo(inset, side - inset, inset + side * 0.1, side - inset);
    box.lineTo(side - inset - side * 0.1, side - inset);
    box.quadTo(side - inset, side - inset, side - inset, side - inset - side * 0.1);
    box.lineTo(side - inset, side * 0.45);
    p.drawPath(box);
    p.drawLine(QPointF(side * 0.4, side * 0.6), QPointF(side * 0.88, side * 0.12));
}

// Three dots in a ring: the more button.
void moreInRing(QPainter& p, double side, const QColor& colour) {
    p.setPen(stroke(colour, side * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int dot = -1; dot <= 1; ++dot) p.drawEllipse(QPointF(side / 2 + dot * side * 0.22, side / 2), side * 0.065, side * 0.065);
}

void magnifier(QPainter& p, double side, const QColor& colour) {
    p.setPen(stroke(colour, side * 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(side * 0.1, side * 0.1, side * 0.58, side * 0.58));
    p.drawLine(QPointF(side * 0.62, side * 0.62), QPointF(side * 0.9, side * 0.9));
}

// A capsule over a cradle and stem.
void microphone(QPainter& p, double width, double height, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(width * 0.32, height * 0.05, width * 0.36, height * 0.56), width * 0.18, width * 0.18);
    p.setPen(stroke(colour, width * 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(width * 0.15, height * 0.2, width * 0.7, height * 0.55), 180 * 16, 180 * 16);
    p.drawLine(QPointF(width / 2, height * 0.75), QPointF(width / 2, height * 0.95));
}

void conversationList(const QString& folder) {
    picture_drawing::output.folder = folder;
    QDir().mkpath(folder);
    draw(QStringLiteral("icon_messages_right_1"), 24, 24, [](QPainter& p) { moreInRing(p, 24, blue); });
    draw(QStringLiteral("icon_messages_right_2"), 24, 24, [](QPainter& p) { compose(p, 24, blue); });
    draw(QStringLiteral("icon_messages_right_os14"), 26, 26, [](QPainter& p) { compose(p, 26, blue); });
    // The os27 bar's pop-up button: the filter lines in a ring, drawn black so the bar tints it.
    draw(QStringLiteral("message_threads_popup_os27"), 26, 26, [](QPainter& p) {
        p.setPen(stroke(Qt::black, 2));
        for (int line = 0; line < 3; ++line) {
            const double y = 8 + line * 5, half = 8 - line * 2.5;
            p.drawLine(QPointF(13 - half, y), QPointF(13 + half, y));
        }
    });
    draw(QStringLiteral("messageThreads_search"), 14, 14, [](QPainter& p) { magnifier(p, 14, grey); });
    draw(QStringLiteral("icon_message_threads_search_mic"), 12, 17, [](QPainter& p) { microphone(p, 12, 17, grey); });
    draw(QStringLiteral("messageThread_disclosure"), 8, 13, [](QPainter& p) {
        p.setPen(stroke(QColor(196, 196, 199), 2));
        p.drawPolyline(QPolygonF({QPointF(1.5, 1.5), QPointF(6.5, 6.5), QPointF(1.5, 11.5)}));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_messaging_apps_assets <repo>/Velkaro/scenes/messages")) return code;
    const QDir messages(picture_drawing::output.folder);
    conversationList(messages.filePath(QStringLiteral("threads/resources")));
    return picture_drawing::finish();
}
