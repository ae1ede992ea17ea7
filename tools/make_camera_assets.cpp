// Draws the camera app screen's pictures, one per name the screen can ask for: the shutters, the header
// icons, the zoom button sets, the flip and mode toggles, the photo preview's tools, in white on clear at 3×.
//
//   make_camera_assets <repo>/Velkaro/camera/screen/resources

#include "Velkaro/camera/screen/camera_screen_look.h"
#include "tools/picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

using picture_drawing::draw;

const QColor white(255, 255, 255);
// Marks what is active: the current zoom factor and header icons that are switched on.
const QColor yellow(255, 209, 0);
const QColor red(255, 59, 48);

void shutter(const QString& name, bool pressed) {
    const bool small = name.contains("legacy");
    // The photo button beside a recording's shutter is a smaller one.
    const double side = name.contains("capturephoto") ? 50 : small ? 66 : 78;
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(QPen(white, small ? 4 : 5));
        p.setBrush(Qt::NoBrush);
        // With the 5-point pen the ring covers 0.5 to 5.5 points from the edge, so it is not
        // clipped and leaves a clear gap of 3.5 before the disc that starts at 9.
        p.drawEllipse(QRectF(3, 3, side - 6, side - 6));
        p.setPen(Qt::NoPen);
        p.setBrush(pressed ? QColor(200, 200, 200) : white);
        p.drawEllipse(QRectF(9, 9, side - 18, side - 18));
    });
}

// The ring a shutter sits in: a white circle outline, clear inside.
void ring(const QString& name) {
    const double side = 82;
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(QPen(white, 4));
        p.setBrush(Qt::NoBrush);
        // An inset of 2 is half the 4-point pen, so the ring's outer edge just touches the
        // picture's edge.
        p.drawEllipse(QRectF(2, 2, side - 4, side - 4));
    });
}

// Six corners given as shares of the box: the zigzag uses its full height but only the middle 60
// percent of its width, from 0.2 to 0.8.
void bolt(QPainter& p, QRectF box, const QColor& colour) {
    QPainterPath path;
    path.moveTo(box.x() + box.width() * 0.6, box.top());
    path.lineTo(box.x() + box.width() * 0.2, box.y() + box.height() * 0.55);
    path.lineTo(box.x() + box.width() * 0.5, box.y() + box.height() * 0.55);
    path.lineTo(box.x() + box.width() * 0.4, box.bottom());
    path.lineTo(box.x() + box.width() * 0.8, box.y() + box.height() * 0.42);
    path.lineTo(box.x() + box.width() * 0.5, box.y() + box.height() * 0.42);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void zoomSet(const QString& name) {
    const bool front = name.contains("front") || name.contains("focal");
    // The tests run in order: a front or focal name gets a single label even if it also says pro,
    // then pro or 15max gets four, air two and the rest three.
    const QStringList labels = front ? QStringList{name.contains("zoomed") ? "1×" : "1.5×"}
                               : name.contains("pro") || name.contains("15max") ? QStringList{".5", "1×", "2", "5"}
                               : name.contains("air") ? QStringList{"1×", "2"}
                                                      : QStringList{".5", "1×", "2"};
    const double cell = 38;
    // The pill grows by 38 points per label plus 8 for its ends, so three labels give 122 and a
    // single one 46.
    draw(name, cell * labels.size() + 8, 44, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(QRectF(0, 0, cell * labels.size() + 8, 44), 22, 22);
        QFont font;
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        for (qsizetype index = 0; index < labels.size(); ++index) {
            const QRectF disc(4 + cell * index + 3, 7, 30, 30);
            // The current factor is known by its multiplication sign. Each list above has exactly
            // one label with it, and a new list has to keep to that for one label to turn yellow.
            const bool current = labels[index].contains("×");
            p.setBrush(QColor(40, 40, 40, 200));
            // The text pen from the previous round is still set, and without this line it would
            // outline the next disc.
            p.setPen(Qt::NoPen);
            p.drawEllipse(disc);
            p.setPen(current ? yellow : white);
            p.drawText(disc, Qt::AlignCenter, labels[index]);
        }
    });
}

void flip(const QString& name) {
    draw(name, 40, 40, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QRectF(0, 0, 40, 40));
        p.setPen(QPen(white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Each arc sweeps 150 degrees, from 30 to 180 and from 210 to 360, which leaves two gaps
        // of 30 degrees. The short lines below start where the arcs do: 30 degrees on a radius of
        // 10 about (20, 20) is (28.7, 15).
        p.drawArc(QRectF(10, 10, 20, 20), 30 * 16, 150 * 16);
        p.drawArc(QRectF(10, 10, 20, 20), 210 * 16, 150 * 16);
        p.drawLine(QPointF(28.7, 15), QPointF(30.5, 10.5));
        p.drawLine(QPointF(11.3, 25), QPointF(9.5, 29.5));
    });
}

void toggle(const QString& name) {
    const bool video = name.contains("video");
    draw(name, 176, 48, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(0, 0, 176, 48), 24, 24);
        p.setBrush(QColor(255, 255, 255, 90));
        // Only the lighter pill moves between the two pictures. The halves are 82 wide, at 4 and
        // 90, which leaves 4 points between them and at each end.
        p.drawRoundedRect(QRectF(video ? 90 : 4, 4, 82, 40), 20, 20);
        QFont font;
        font.setPixelSize(14);
        font.setBold(true);
        p.setFont(font);
        p.setPen(white);
        p.drawText(QRectF(4, 4, 82, 40), Qt::AlignCenter, "PHOTO");
        p.drawText(QRectF(90, 4, 82, 40), Qt::AlignCenter, "VIDEO");
    });
}

// A round header icon with a glyph for what its name says.
void headerIcon(const QString& name) {
    const bool rotated = name.endsWith("_rotate");
    const bool plate = name.contains("os26") || name.contains("ios27") || name.contains("ipad");
    const double side = name.contains("center") ? 30 : 32;
    draw(name, side, side, [&](QPainter& p) {
        p.save();
        if (rotated) {
            // Moving the centre to the origin, turning and moving back rotates the icon a quarter
            // turn clockwise about its own middle. Without the moves it would swing round the top
            // left corner and out of the picture.
            p.translate(side / 2, side / 2);
            p.rotate(90);
            p.translate(-side / 2, -side / 2);
        }
        if (plate) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 36));
            p.drawEllipse(QRectF(0, 0, side, side));
        }
        const QRectF inner(side * 0.25, side * 0.25, side * 0.5, side * 0.5);
        // A name that contains both _on and _off counts as off.
        const bool on = name.contains("_on") && !name.contains("_off");
        QFont font;
        font.setPixelSize(int(side * 0.3));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QPen(on ? yellow : white, 1.8));
        p.setBrush(Qt::NoBrush);
        // The first matching word decides the glyph, so the order matters: a videoformat name must
        // meet the text branch before the later test for video with ipad.
        if (name.contains("flash")) {
            bolt(p, inner, on ? yellow : white);
            if (name.contains("off")) p.drawLine(inner.topLeft(), inner.bottomRight());
        } else if (name.contains("live")) {
            p.drawEllipse(inner);
            p.drawEllipse(inner.adjusted(4, 4, -4, -4));
        } else if (name.contains("timer")) {
            p.drawEllipse(inner);
            p.drawLine(inner.center(), QPointF(inner.center().x(), inner.top() + 3));
        } else if (name.contains("hdr") || name.contains("raw") || name.contains("4k") || name.contains("30fps") ||
                   name.contains("videoformat")) {
            // The same rule picks the text: a name with both 4k and 30fps shows 4K, and
            // videoformat with none of the other words ends up as HD.
            const QString text = name.contains("hdr") ? "HDR" : name.contains("raw") ? "RAW" : name.contains("4k") ? "4K"
                                                                                      : name.contains("30") ? "30" : "HD";
            p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, text);
        } else if (name.contains("close") || name.contains("done")) {
            p.drawLine(inner.topLeft(), inner.bottomRight());
            p.drawLine(inner.topRight(), inner.bottomLeft());
        } else if (name.contains("center")) {
            p.drawLine(QPointF(side * 0.3, side * 0.6), QPointF(side * 0.5, side * 0.4));
            p.drawLine(QPointF(side * 0.5, side * 0.4), QPointF(side * 0.7, side * 0.6));
        } else if (name.contains("video") && name.contains("ipad")) {
            p.drawRoundedRect(inner.adjusted(0, 3, -4, -3), 2, 2);
        } else {
            // Options, effects, menus, the library and the rest: three dots.
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            for (int dot = 0; dot < 3; ++dot) p.drawEllipse(QPointF(side * (0.32 + 0.18 * dot), side / 2), 1.8, 1.8);
        }
        p.restore();
    });
}

// The photo preview's two tools, each a glyph on a round plate as wide as the send button beside them:
// edit as three sliders, markup as a pen's tip in a circle.
void previewIcon(const QString& name) {
    const double side = 42;
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 46));
        p.drawEllipse(QRectF(0, 0, side, side));
        p.setPen(QPen(white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (name.contains("edit")) {
            const double knobs[] = {0.62, 0.38, 0.55};
            for (int line = 0; line < 3; ++line) {
                // Each slider's track is 18 points long, from 12 to 30, and the knob's value is
                // its share of that. A value of 0.62 puts the knob at 12 + 11.16 = 23.16.
                const double y = 14 + 7 * line, x = 12 + 18 * knobs[line];
                p.setBrush(Qt::NoBrush);
                // The track is drawn in two pieces that stop 3 points short of the knob's centre,
                // since the knob is hollow and a full line would show through it.
                p.drawLine(QPointF(12, y), QPointF(x - 3, y));
                p.drawLine(QPointF(x + 3, y), QPointF(30, y));
                p.drawEllipse(QPointF(x, y), 2.6, 2.6);
            }
            // This leaves only the lambda, so that the pen's tip below is not drawn over the
            // sliders.
            return;
        }
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10.5, 10.5, 21, 21));
        // The tip points down into the circle's lower half; its body runs off the circle's top.
        QPainterPath tip;
        tip.moveTo(17.2, 18);
        tip.lineTo(24.8, 18);
        tip.lineTo(21, 27);
        tip.closeSubpath();
        p.drawPath(tip);
        // The pen's sides stop where they meet the circle: 3.8 points off centre, its outline of
        // radius 10.5 is at about y 11.2, which the strokes' round ends cover.
        p.drawLine(QPointF(17.2, 18), QPointF(17.2, 11.6));
        p.drawLine(QPointF(24.8, 18), QPointF(24.8, 11.6));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(21, 23.6), 1.1, 1.1);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // The zoom, toggle and header pictures contain text, and Qt needs a running QGuiApplication to
    // draw with fonts.
    QGuiApplication app(argc, argv);
    if (const int status = picture_drawing::openOutput(argc, argv, "make_camera_assets OUT_FOLDER")) return status;
    // The names come from the camera screen's own list, so a name added there gets a picture
    // without a change here, though perhaps only the fallback's three dots.
    for (const QString& name : velkaro::cameraScreenPictureNames()) {
        // The first match wins, so the order of these tests is part of the result. The _bg ending
        // is asked first because a name that also says shutter_button would otherwise be drawn as
        // a shutter.
        if (name.endsWith("_bg")) {
            ring(name);
        } else if (name.contains("record_") || name.contains("shutter_button") || name.contains("recordbutton") ||
                   name.contains("capturephoto")) {
            // The pressed look is chosen by _on anywhere in the name, not only at its end.
            shutter(name, name.contains("_on"));
        } else if (name.contains("zoom") || name.contains("focal")) {
            zoomSet(name);
        } else if (name.contains("preview")) {
            previewIcon(name);
        } else if (name.contains("flip")) {
            // A portrait mode name is kept out of this branch, unless it says toggle, because the
            // picture drawn here has only the PHOTO and VIDEO halves. It goes on to headerIcon.
            flip(name);
        } else if ((name.contains("mode_") && !name.contains("portrait")) || name.contains("toggle")) {
            toggle(name);
        } else {
            headerIcon(name);
        }
    }
    return picture_drawing::finish();
}
