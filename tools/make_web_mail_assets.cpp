// Draws the web page screens' pictures, one per name they ask for: the classic browser's lock, toolbar
// and address icons (blue toolbar, grey address icons) and the newest browser's pill icons (black, shown
// tinted), at 3×.
//
//   make_web_mail_assets <repo>/Velkaro/scenes/media/web/resources

#include "tools/picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

using picture_drawing::draw;

const QColor blue(0, 122, 255);
const QColor grey(142, 142, 147);
const QColor black(0, 0, 0);

QPen line(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void lock(const QString& name, const QColor& colour) {
    draw(name, 14, 14, [&](QPainter& p) {
        p.setPen(line(colour, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3.5, 1, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(3.5, 5), QPointF(3.5, 6.5));
        p.drawLine(QPointF(10.5, 5), QPointF(10.5, 6.5));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(2, 6.5, 10, 7), 1.5, 1.5);
    });
}

void chevron(const QString& name, bool back, const QColor& colour) {
    draw(name, 22, 28, [&](QPainter& p) {
        p.setPen(line(colour, 2.6));
        const double tip = back ? 6 : 16, end = back ? 15 : 7;
        p.drawPolyline(QPolygonF({QPointF(end, 4), QPointF(tip, 14), QPointF(end, 24)}));
    });
}

void share(const QString& name) {
    draw(name, 22, 30, [&](QPainter& p) {
        p.setPen(line(blue, 1.8));
        p.drawPolyline(QPolygonF({QPointF(7, 11), QPointF(3, 11), QPointF(3, 28), QPointF(19, 28), QPointF(19, 11), QPointF(15, 11)}));
        p.drawLine(QPointF(11, 2), QPointF(11, 19));
        p.drawPolyline(QPolygonF({QPointF(6.5, 6.5), QPointF(11, 2), QPointF(15.5, 6.5)}));
    });
}

void book(const QString& name) {
    draw(name, 28, 24, [&](QPainter& p) {
        p.setPen(line(blue, 1.8));
        p.drawPolyline(QPolygonF({QPointF(14, 5), QPointF(8, 2.5), QPointF(2, 4), QPointF(2, 21), QPointF(8, 19.5), QPointF(14, 22)}));
        p.drawPolyline(QPolygonF({QPointF(14, 5), QPointF(20, 2.5), QPointF(26, 4), QPointF(26, 21), QPointF(20, 19.5), QPointF(14, 22)}));
        p.drawLine(QPointF(14, 5), QPointF(14, 22));
    });
}

void tabs(const QString& name, const QColor& colour, double corner) {
    draw(name, 26, 26, [&](QPainter& p) {
        p.setPen(line(colour, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 2, 16, 16), corner, corner);
        p.drawPolyline(QPolygonF({QPointF(5, 8), QPointF(2, 8), QPointF(2, 24), QPointF(18, 24), QPointF(18, 21)}));
    });
}

void reload(const QString& name, const QColor& colour) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(line(colour, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 3, 14, 14), 100 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(9, 0.5), QPointF(13, 3.5), QPointF(9, 6.5)}));
    });
}

void mic(const QString& name, const QColor& colour) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(7, 1, 6, 11), 3, 3);
        p.setPen(line(colour, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4, 4, 12, 11), 180 * 16, 180 * 16);
        p.drawLine(QPointF(10, 15), QPointF(10, 19));
    });
}

void magnifier(const QString& name, double side, const QColor& colour) {
    draw(name, side, side, [&](QPainter& p) {
        const double r = side * 0.3, w = std::max(1.2, side * 0.11);
        p.setPen(line(colour, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(side * 0.42, side * 0.42), r, r);
        p.drawLine(QPointF(side * 0.64, side * 0.64), QPointF(side * 0.9, side * 0.9));
    });
}

// Lines of text, as a page reads: the reader icon.
void reader(const QString& name, const QColor& colour) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(line(colour, 1.7));
        for (const double y : {4.0, 8.0, 12.0}) p.drawLine(QPointF(3, y), QPointF(17, y));
        p.drawLine(QPointF(3, 16), QPointF(11, 16));
    });
}

// A small and a large A: the text-size icon.
void letters(const QString& name, const QColor& colour) {
    draw(name, 22, 20, [&](QPainter& p) {
        p.setPen(colour);
        QFont font;
        font.setBold(true);
        font.setPixelSize(9);
        p.setFont(font);
        p.drawText(QRectF(0, 6, 9, 12), Qt::AlignCenter, QStringLiteral("A"));
        font.setPixelSize(15);
        p.setFont(font);
        p.drawText(QRectF(8, 1, 14, 18), Qt::AlignCenter, QStringLiteral("A"));
    });
}

// The classic list icon of a search field: three bullets and lines.
void list(const QString& name) {
    draw(name, 16, 14, [&](QPainter& p) {
        for (const double y : {2.0, 7.0, 12.0}) {
            p.setPen(Qt::NoPen);
            p.setBrush(grey);
            p.drawEllipse(QPointF(2, y), 1.3, 1.3);
            p.setPen(line(grey, 1.4));
            p.drawLine(QPointF(5.5, y), QPointF(15, y));
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_web_mail_assets OUTPUT_FOLDER")) return code;
    lock(QStringLiteral("icon_lock_web"), grey);
    lock(QStringLiteral("icon_web_lock_os16"), black);
    chevron(QStringLiteral("WebViewBackwardButton_on"), true, blue);
    chevron(QStringLiteral("WebViewForwardButton"), false, grey);
    share(QStringLiteral("WebViewExport"));
    book(QStringLiteral("WebViewBookmark"));
    tabs(QStringLiteral("WebViewTabButton_os13"), blue, 1);
    tabs(QStringLiteral("WebViewTabButton_os14"), blue, 3);
    reload(QStringLiteral("icon_web_reload_os13"), grey);
    reload(QStringLiteral("icon_web_reload_os16"), black);
    mic(QStringLiteral("icon_web_mic_os18"), black);
    list(QStringLiteral("icon_search_list"));
    reader(QStringLiteral("icon_web_reader_os16"), black);
    reader(QStringLiteral("icon_web_reader_os18"), black);
    letters(QStringLiteral("icon_web_text_os16"), black);
    letters(QStringLiteral("icon_search_text"), grey);
    reader(QStringLiteral("button_scroll_web_search_left_os26"), black);
    reader(QStringLiteral("icon_web_reader_os27"), black);
    mic(QStringLiteral("icon_web_mic_os27"), black);
    tabs(QStringLiteral("icon_web_tabs_os27"), black, 4);
    magnifier(QStringLiteral("icon_web_search_os27"), 13.33, black);
    magnifier(QStringLiteral("icon_web_search_small_os27"), 10, black);
    return picture_drawing::finish();
}
