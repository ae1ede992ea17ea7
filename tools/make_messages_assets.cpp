// Draws the Messages conversation's pictures as PNGs at the phone's 3× scale:
//   make_messages_assets <repo>/Velkaro/scenes/messages/conversation/resources
// The header, input bar (with its plus icons by look) and audio row pictures, the photo panel's "messages_library_dummy1"…"8", the attachment
// menu's icons ("icon_messages_attachment_popup_<key>", "…_os26", "…_os27"), the os26 bubbles, and the tapback frames
// the Messages cue loads: per reaction word the mark on a bubble ("icon_messages_<word>_bubble…"), the mark alone
// ("icon_messages_<word>_anim…") and the menu's chosen reaction, each light and dark, in the older looks and
// the os18 ones, the menu's opening and tail frames, and its row icons ("icon_messages_menu_reply"…); the
// attachment strip's delete and live-photo badges, the photo panel's select mark, the mouse look's keyboard
// pictures and the app strip's rows ("icon_app_keyboard…"); and the voice recorder's buttons and waveforms
// ("button_messages_audio_…", "messages_audio_wave_%04d"). Frame sequences run at 60 frames a second.
#include "platform/foundation/display.h"
#include "tools/picture_drawing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using picture_drawing::draw;

const QColor systemBlue(0, 122, 255);
const QColor heartPink(255, 55, 95);
const QColor secondaryGrey(142, 142, 147);
const QStringList reactionWords{"exclamation", "heart", "haha", "question", "thumbsdown", "thumbsup"};
// Frames of each reaction's own sequences; the menu's opening takes the counts the cue loads.
constexpr int reactionFrames = 10;
constexpr int olderMenuBeginFrames = 90;
constexpr int newerMenuBeginFrames = 55;
constexpr int tailEndFrames = 20;
constexpr double markSide = 44;
constexpr double menuWidth = 236, menuHeight = 44;

double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }
double easedOut(double p) { return 1 - std::pow(1 - clamp01(p), 3); }
// Rises past 1 and settles back, as a spring does.
double springy(double p) {
    p = clamp01(p);
    return 1 + std::sin(p * M_PI * 1.2) * 0.18 * (1 - p) - std::pow(1 - p, 3);
}
double frameProgress(int frame, int count) { return count > 1 ? double(frame) / (count - 1) : 1; }
QString number(int value, int digits) { return QStringLiteral("%1").arg(value, digits, 10, QChar(u'0')); }

QFont boldFont(double pixels) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setWeight(QFont::Black);
    return font;
}

// The glyph of a reaction word, `size` points tall, centred on `centre`.
void reactionGlyph(QPainter& painter, const QString& word, QPointF centre, double size, const QColor& ink) {
    if (size <= 0.1) return;
    const double x = centre.x(), y = centre.y(), s = size;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    if (word == QLatin1String("heart")) {
        QPainterPath heart;
        heart.moveTo(x, y + s * 0.38);
        heart.cubicTo(x - s * 0.62, y - s * 0.02, x - s * 0.34, y - s * 0.56, x, y - s * 0.2);
        heart.cubicTo(x + s * 0.34, y - s * 0.56, x + s * 0.62, y - s * 0.02, x, y + s * 0.38);
        painter.drawPath(heart);
    } else if (word.startsWith(QLatin1String("thumbs"))) {
        painter.translate(x, y);
        if (word == QLatin1String("thumbsdown")) painter.rotate(180);
        QPainterPath hand;
        hand.addRoundedRect(QRectF(-s * 0.46, -s * 0.04, s * 0.2, s * 0.46), s * 0.05, s * 0.05);
        hand.addRoundedRect(QRectF(-s * 0.2, -s * 0.08, s * 0.62, s * 0.5), s * 0.12, s * 0.12);
        QPainterPath thumb;
        thumb.moveTo(-s * 0.2, -s * 0.04);
        thumb.lineTo(-s * 0.02, -s * 0.44);
        thumb.quadTo(s * 0.1, -s * 0.52, s * 0.14, -s * 0.36);
        thumb.lineTo(s * 0.08, -s * 0.08);
        thumb.closeSubpath();
        painter.drawPath(hand.united(thumb));
    } else {
        const QString text = word == QLatin1String("haha") ? QStringLiteral("HA\nHA") : word == QLatin1String("question") ? QStringLiteral("?") : QStringLiteral("!!");
        const bool twoLines = text.contains(u'\n');
        painter.setFont(boldFont(twoLines ? s * 0.42 : s * 0.86));
        painter.setPen(ink);
        painter.drawText(QRectF(x - s, y - s * 0.62, s * 2, s * 1.24), Qt::AlignCenter, text);
    }
    painter.restore();
}

QColor glyphInk(const QString& word) { return word == QLatin1String("heart") ? heartPink : systemBlue; }

// The mark on a bubble's corner: a round bubble with a small one trailing to the lower right, cut out of the
// page by a ring of its colour, the glyph popping in after the bubble.
void bubbleMark(QPainter& painter, const QString& word, bool dark, double p) {
    const QColor ring = dark ? Qt::black : Qt::white;
    const QColor disc = dark ? QColor(59, 59, 61) : QColor(233, 233, 235);
    const double grow = springy(p / 0.6);
    struct Circle {
        QPointF centre;
        double radius;
    };
    // The cell puts the bubble's corner at (22, 18): the small bubble sits in the corner's curve.
    const Circle circles[] = {{{16, 14}, 14}, {{27.5, 28.5}, 3.5}};
    painter.setPen(Qt::NoPen);
    for (const auto& circle : circles) {
        painter.setBrush(ring);
        painter.drawEllipse(circle.centre, (circle.radius + 1.5) * grow, (circle.radius + 1.5) * grow);
    }
    for (const auto& circle : circles) {
        painter.setBrush(disc);
        painter.drawEllipse(circle.centre, circle.radius * grow, circle.radius * grow);
    }
    reactionGlyph(painter, word, {16, 14}, 16 * springy((p - 0.25) / 0.75), glyphInk(word));
}

// The glyph alone, as it flies from the menu to the bubble.
void plainMark(QPainter& painter, const QString& word, double p) {
    reactionGlyph(painter, word, {markSide / 2, markSide / 2}, 26 * springy(p), glyphInk(word));
}

// The menu's chosen reaction: white on a blue disc that swells in.
void chosenReaction(QPainter& painter, const QString& word, double p) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(systemBlue);
    const double radius = 18 * springy(p);
    painter.drawEllipse(QPointF(20, 20), radius, radius);
    reactionGlyph(painter, word, {20, 20}, 20 * springy((p - 0.2) / 0.8), Qt::white);
}

// The reaction bar opening: a capsule widening from its right end, the six glyphs showing one after another.
void menuBar(QPainter& painter, bool dark, double p) {
    const double width = menuHeight + (menuWidth - menuHeight) * easedOut(p / 0.6);
    const QRectF bar(menuWidth - width, 0, width, menuHeight);
    QPainterPath capsule;
    capsule.addRoundedRect(bar, menuHeight / 2, menuHeight / 2);
    painter.fillPath(capsule, dark ? QColor(44, 44, 46) : QColor(233, 233, 235));
    const double step = (menuWidth - menuHeight) / (reactionWords.size() - 1);
    const QStringList order{"heart", "thumbsup", "thumbsdown", "haha", "exclamation", "question"};
    for (int i = 0; i < order.size(); ++i) {
        const double shown = springy((p - 0.3 - 0.08 * i) / 0.4);
        const QPointF centre(menuHeight / 2 + step * i, menuHeight / 2);
        if (!bar.contains(centre)) continue;
        reactionGlyph(painter, order[i], centre, 22 * shown, dark ? QColor(152, 152, 157) : secondaryGrey);
    }
}

void tapbackFrames() {
    for (const bool newer : {false, true}) {
        const QString look = newer ? QStringLiteral("_os18") : QString();
        for (const bool dark : {false, true}) {
            const QString darkPart = dark ? QStringLiteral("_dark") : QString();
            for (const QString& word : reactionWords) {
                for (int f = 0; f < reactionFrames; ++f) {
                    const double p = frameProgress(f, reactionFrames);
                    const QString frame = u'_' + number(f, 5);
                    draw(QStringLiteral("icon_messages_") + word + QStringLiteral("_bubble") + look + darkPart + frame, markSide, markSide,
                         [&](QPainter& painter) { bubbleMark(painter, word, dark, p); });
                    draw(QStringLiteral("icon_messages_") + word + QStringLiteral("_anim") + look + darkPart + frame, markSide, markSide,
                         [&](QPainter& painter) { plainMark(painter, word, p); });
                    // The os18 looks' chosen reaction is drawn with the bar it leaves (tapbackBarFrames).
                    if (!newer)
                        draw(QStringLiteral("icon_messages_menu_reaction_incoming_") + word + darkPart + frame, 40, 40,
                             [&](QPainter& painter) { chosenReaction(painter, word, p); });
                }
            }
        }
    }
    // The older looks open one bar for both appearances.
    for (int f = 0; f < olderMenuBeginFrames; ++f) {
        draw(QStringLiteral("icon_messages_menu_reaction_incoming_begin") + number(f, 5), menuWidth, menuHeight,
             [&](QPainter& painter) { menuBar(painter, false, frameProgress(f, olderMenuBeginFrames)); });
    }
}

// --- The os18 and later tapback frames, drawn to the glass menu's geometry ---
// The os18 looks play these frames as they are; the os27 glass menu mattes them against the bar colour and
// lays them over its glass pieces, so bar, small bubbles and chip sit where its tracks put the glass.

const QColor glassBarDark(41, 38, 43);
const QColor glassBarLight(233, 233, 235);
constexpr int glassChosenFrames = 20;
// Frame sizes, points; the bar's final capsule and the chip's resting point in the bar frame.
constexpr double glassBarFrameWidth = 378, glassBarFrameHeight = 80;
constexpr double glassTailFrameWidth = 50, glassTailFrameHeight = 80;
const QRectF glassBarRest(566.0 / 3 - 1124.0 / 6, 106.0 / 3 - 193.38 / 6, 1124.0 / 3, 193.38 / 3);
const QPointF glassChipRest(799.0 / 3, 217.0 / 3);
constexpr double glassGlyphSize = 30;
const QStringList glassBarOrder{"heart", "thumbsup", "thumbsdown", "haha", "exclamation", "question"};

QColor glassBarColour(bool dark) { return dark ? glassBarDark : glassBarLight; }
QColor glassGlyphInk(bool dark) { return dark ? QColor(152, 152, 157) : secondaryGrey; }

QPointF glassSlot(int i) {
    const double inset = glassBarRest.height() / 2;
    const double step = (glassBarRest.width() - 2 * inset) / (glassBarOrder.size() - 1);
    return {glassBarRest.left() + inset + step * i, glassBarRest.center().y()};
}

QRectF lerpRect(const QRectF& from, const QRectF& to, double t) {
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()), mix(from.height(), to.height())};
}

void fillCapsule(QPainter& painter, const QRectF& rect, const QColor& colour) {
    QPainterPath capsule;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    capsule.addRoundedRect(rect, radius, radius);
    painter.fillPath(capsule, colour);
}

// The bar swelling out of a small capsule near the bubble, the glyphs showing one after another.
void glassBar(QPainter& painter, bool dark, double p) {
    const QRectF seed(548.0 / 3 - 31.0 / 3, 199.0 / 3 - 36.55 / 3, 62.0 / 3, 73.1 / 3);
    fillCapsule(painter, lerpRect(seed, glassBarRest, easedOut(p / 0.5)), glassBarColour(dark));
    for (int i = 0; i < glassBarOrder.size(); ++i)
        reactionGlyph(painter, glassBarOrder[i], glassSlot(i), glassGlyphSize * springy((p - 0.25 - 0.06 * i) / 0.4), glassGlyphInk(dark));
}

// The small bubble beside the message: a disc, a bump and a dot, as the glass menu's pieces rest.
void glassTail(QPainter& painter, bool dark, double p) {
    struct Circle {
        QPointF centre;
        double radius;
    };
    const Circle circles[] = {{{66.92 / 3, 124.78 / 3}, 131.32 / 6}, {{105.97 / 3, 183.66 / 3}, 46.5 / 6}, {{132.66 / 3, 218.92 / 3}, 11.36 / 3}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(glassBarColour(dark));
    for (std::size_t i = 0; i < std::size(circles); ++i) {
        const double grow = easedOut(p * 1.4 - 0.2 * double(i));
        painter.drawEllipse(circles[i].centre, circles[i].radius * grow, circles[i].radius * grow);
    }
}

// The chosen reaction leaving its place in the bar: white on a blue disc, shrinking into the chip.
void glassChosen(QPainter& painter, const QString& word, double p) {
    const int slot = std::max(0, int(glassBarOrder.indexOf(word)));
    const double t = easedOut(p);
    const QPointF from = glassSlot(slot);
    const QPointF centre = from + (glassChipRest - from) * t;
    const double radius = (glassBarRest.height() / 2 - 6) * (1 - t) + 3 * t;
    painter.setPen(Qt::NoPen);
    painter.setBrush(systemBlue);
    painter.drawEllipse(centre, radius, radius);
    reactionGlyph(painter, word, centre, radius * 1.1, Qt::white);
}

void glassTapbackFrames() {
    for (const bool dark : {false, true}) {
        const QString darkPart = dark ? QStringLiteral("_dark") : QString();
        for (int f = 0; f < newerMenuBeginFrames; ++f) {
            const double p = frameProgress(f, newerMenuBeginFrames);
            draw(QStringLiteral("icon_messages_menu_reaction_incoming_begin") + darkPart + QStringLiteral("_os18_") + number(f, 5),
                 glassBarFrameWidth, glassBarFrameHeight, [&](QPainter& painter) { glassBar(painter, dark, p); });
            draw(QStringLiteral("icon_messages_menu_reaction_incoming_begin_tail") + darkPart + QStringLiteral("_os18_") + number(f, 3),
                 glassTailFrameWidth, glassTailFrameHeight, [&](QPainter& painter) { glassTail(painter, dark, p); });
        }
        for (int f = 0; f < tailEndFrames; ++f) {
            const double p = 1 - frameProgress(f, tailEndFrames);
            draw(QStringLiteral("icon_messages_menu_reaction_incoming_tail_end") + darkPart + QStringLiteral("_os18_") + number(f, 3),
                 glassTailFrameWidth, glassTailFrameHeight, [&](QPainter& painter) { glassTail(painter, dark, p); });
        }
        for (const QString& word : reactionWords) {
            for (int f = 0; f < glassChosenFrames; ++f) {
                draw(QStringLiteral("icon_messages_menu_reaction_incoming_end_") + word + darkPart + QStringLiteral("_os18_") + number(f, 3),
                     glassBarFrameWidth, glassBarFrameHeight, [&](QPainter& painter) { glassChosen(painter, word, frameProgress(f, glassChosenFrames)); });
            }
        }
    }
}
// --- end of the os18 and later tapback frames ---

QPen roundPen(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The tapback menu's row icons, black: the menu tints them.
void menuIconPictures() {
    const QPen pen = roundPen(Qt::black, 2);
    draw(QStringLiteral("icon_messages_menu_reply"), 25, 25, [&pen](QPainter& p) {
        p.setPen(pen);
        QPainterPath arrow;
        arrow.moveTo(21, 20);
        arrow.cubicTo(21, 12, 16, 9.5, 6, 9.5);
        p.drawPath(arrow);
        p.drawPolyline(QPolygonF({QPointF(10.5, 5), QPointF(5.5, 9.5), QPointF(10.5, 14)}));
    });
    draw(QStringLiteral("icon_messages_menu_sticker"), 25, 25, [&pen](QPainter& p) {
        p.setPen(pen);
        QPainterPath page;
        page.moveTo(15, 21.5);
        page.lineTo(7.5, 21.5);
        page.quadTo(3.5, 21.5, 3.5, 17.5);
        page.lineTo(3.5, 7.5);
        page.quadTo(3.5, 3.5, 7.5, 3.5);
        page.lineTo(17.5, 3.5);
        page.quadTo(21.5, 3.5, 21.5, 7.5);
        page.lineTo(21.5, 15);
        page.closeSubpath();
        p.drawPath(page);
        p.drawPolyline(QPolygonF({QPointF(15, 21.5), QPointF(15, 17), QPointF(17, 15), QPointF(21.5, 15)}));
    });
    draw(QStringLiteral("icon_messages_menu_copy"), 25, 25, [&pen](QPainter& p) {
        p.setPen(pen);
        p.drawRoundedRect(QRectF(8.5, 8.5, 12.5, 13), 2.5, 2.5);
        p.drawPolyline(QPolygonF({QPointF(16.5, 5.5), QPointF(16.5, 4.5), QPointF(4, 4.5), QPointF(4, 17.5), QPointF(5.5, 17.5)}));
    });
    draw(QStringLiteral("icon_messages_menu_translate"), 25, 25, [&pen](QPainter& p) {
        p.setPen(pen);
        p.drawRoundedRect(QRectF(2.5, 3, 12, 10), 2.5, 2.5);
        p.drawRoundedRect(QRectF(10.5, 11, 12, 10), 2.5, 2.5);
        p.setFont(boldFont(7));
        p.drawText(QRectF(2.5, 3, 12, 10), Qt::AlignCenter, QStringLiteral("A"));
        p.drawText(QRectF(10.5, 11, 12, 10), Qt::AlignCenter, QStringLiteral("a"));
    });
}

void chevron(QPainter& painter, QPointF tip, double height, double depth, double width, const QColor& colour) {
    painter.setPen(roundPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(tip.x() + depth, tip.y() - height / 2), tip, QPointF(tip.x() + depth, tip.y() + height / 2)}));
}

void microphone(QPainter& painter, double w, double h, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(w * 0.32, h * 0.06, w * 0.36, h * 0.56), w * 0.18, w * 0.18);
    painter.setPen(roundPen(colour, w * 0.09));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(w * 0.16, h * 0.22, w * 0.68, h * 0.56), 180 * 16, 180 * 16);
    painter.drawLine(QPointF(w / 2, h * 0.78), QPointF(w / 2, h * 0.94));
}

void waveGlyph(QPainter& painter, double w, double h, const QColor& colour) {
    const double heights[] = {0.3, 0.6, 1.0, 0.7, 0.4};
    painter.setPen(roundPen(colour, w * 0.1));
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.14 + 0.18 * i), half = h * 0.4 * heights[i];
        painter.drawLine(QPointF(x, h / 2 - half), QPointF(x, h / 2 + half));
    }
}

void sendArrow(QPainter& painter, double edge, const QColor& disc, const QColor& arrow) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(0, 0, edge, edge));
    // A clear arrow is cut out of the disc.
    if (arrow.alpha() == 0) painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(roundPen(Qt::black, edge * 0.1));
    if (arrow.alpha() > 0) painter.setPen(roundPen(arrow, edge * 0.1));
    painter.setBrush(Qt::NoBrush);
    const double mid = edge / 2;
    painter.drawLine(QPointF(mid, edge * 0.74), QPointF(mid, edge * 0.27));
    painter.drawPolyline(QPolygonF({QPointF(edge * 0.3, edge * 0.46), QPointF(mid, edge * 0.26), QPointF(edge * 0.7, edge * 0.46)}));
}

// A square with an arrow leaving it upwards, on a disc.
void exportMark(QPainter& painter, double edge, const QColor& disc, const QColor& ink) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(0, 0, edge, edge));
    painter.setPen(roundPen(ink, edge * 0.06));
    painter.setBrush(Qt::NoBrush);
    const double m = edge / 2;
    painter.drawPolyline(QPolygonF({QPointF(m - edge * 0.1, edge * 0.42), QPointF(m - edge * 0.2, edge * 0.42), QPointF(m - edge * 0.2, edge * 0.74),
                                    QPointF(m + edge * 0.2, edge * 0.74), QPointF(m + edge * 0.2, edge * 0.42), QPointF(m + edge * 0.1, edge * 0.42)}));
    painter.drawLine(QPointF(m, edge * 0.58), QPointF(m, edge * 0.22));
    painter.drawPolyline(QPolygonF({QPointF(m - edge * 0.1, edge * 0.32), QPointF(m, edge * 0.22), QPointF(m + edge * 0.1, edge * 0.32)}));
}

void plusGlyph(QPainter& painter, QPointF centre, double arm, double width, const QColor& colour) {
    painter.setPen(roundPen(colour, width));
    painter.drawLine(QPointF(centre.x() - arm, centre.y()), QPointF(centre.x() + arm, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - arm), QPointF(centre.x(), centre.y() + arm));
}

// The older input bars' pair beside the field: a camera and the apps mark, grey.
void cameraAndAppsPair(QPainter& painter, bool filled) {
    const QColor ink = secondaryGrey;
    painter.setPen(roundPen(ink, 1.6));
    painter.setBrush(filled ? QBrush(ink) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(QRectF(10, 7, 22, 15), 3, 3);
    painter.drawRect(QRectF(17, 4.5, 8, 3));
    painter.setBrush(filled ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QPointF(21, 14.5), 4, 4);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(52, 2, 22, 22));
    painter.drawLine(QPointF(58, 19), QPointF(63, 8));
    painter.drawLine(QPointF(68, 19), QPointF(63, 8));
    painter.drawLine(QPointF(57, 16), QPointF(69, 16));
}

void subIconPictures() {
    draw(QStringLiteral("messages_sub_icon_os11"), 84, 26, [](QPainter& p) { cameraAndAppsPair(p, false); });
    draw(QStringLiteral("messages_sub_icon_os15"), 84, 26, [](QPainter& p) { cameraAndAppsPair(p, true); });
    for (const bool dark : {false, true}) {
        draw(dark ? QStringLiteral("messages_sub_icon_os17_dark") : QStringLiteral("messages_sub_icon_os17"), 33, 33, [dark](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(dark ? QColor(58, 58, 60) : QColor(233, 233, 235));
            p.drawEllipse(QRectF(0.5, 0.5, 32, 32));
            plusGlyph(p, {16.5, 16.5}, 7, 2.2, dark ? QColor(174, 174, 178) : QColor(128, 128, 133));
        });
    }
    // A template: the screen tints it black or white.
    draw(QStringLiteral("messages_add_icon_os27"), 16, 16, [](QPainter& p) { plusGlyph(p, {8, 8}, 6.5, 2, Qt::black); });
    draw(QStringLiteral("mouse_icon_keyboard_subicon"), 28, 28, [](QPainter& p) {
        p.setPen(QPen(QColor(96, 100, 106), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 22, 22));
        plusGlyph(p, {14, 14}, 5.5, 1.8, QColor(96, 100, 106));
    });
    draw(QStringLiteral("mouse_icon_keyboard_send"), 28, 28, [](QPainter& p) { sendArrow(p, 28, systemBlue, Qt::white); });
}

void headerAndInputPictures() {
    for (const QString& name : {QStringLiteral("icon_arrow_messages"), QStringLiteral("icon_arrow_messages_os16"), QStringLiteral("icon_arrow_messages_os26")}) {
        draw(name, 7, 11, [](QPainter& p) {
            p.translate(7, 0);
            p.scale(-1, 1);
            chevron(p, {1.5, 5.5}, 8, 4, 1.6, secondaryGrey);
        });
    }
    draw(QStringLiteral("messages_header_info_os11"), 22, 22, [](QPainter& p) {
        p.setPen(QPen(systemBlue, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 1, 20, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(systemBlue);
        p.drawEllipse(QPointF(11, 6.6), 1.2, 1.2);
        p.drawRoundedRect(QRectF(10, 9, 2, 8), 0.8, 0.8);
    });
    draw(QStringLiteral("icon_messages_facetime_ios15"), 28, 18, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(systemBlue);
        p.drawRoundedRect(QRectF(1, 2, 18, 14), 4, 4);
        QPainterPath lens;
        lens.moveTo(20, 7.5);
        lens.lineTo(27, 3.5);
        lens.lineTo(27, 14.5);
        lens.lineTo(20, 10.5);
        lens.closeSubpath();
        p.drawPath(lens);
    });
    for (const QString& name : {QStringLiteral("messages_input_mic"), QStringLiteral("messages_input_mic_11"), QStringLiteral("messages_input_mic_os11"),
                                QStringLiteral("messages_input_mic_os16"), QStringLiteral("messages_input_mic_os17")}) {
        draw(name, 16, 24, [](QPainter& p) { microphone(p, 16, 24, secondaryGrey); });
    }
    draw(QStringLiteral("messages_input_mic_wave_os18"), 22, 22, [](QPainter& p) { waveGlyph(p, 22, 22, secondaryGrey); });
    draw(QStringLiteral("messages_input_mic_wave_os26"), 22, 22, [](QPainter& p) { waveGlyph(p, 22, 22, QColor(60, 60, 67)); });
    // The light send pictures are templates: the screen tints them with the bubble colour.
    draw(QStringLiteral("messages_send"), 28, 28, [](QPainter& p) { sendArrow(p, 28, Qt::black, Qt::transparent); });
    draw(QStringLiteral("messages_send_os26"), 30, 30, [](QPainter& p) { sendArrow(p, 30, Qt::black, Qt::transparent); });
    draw(QStringLiteral("messages_send_dark"), 28, 28, [](QPainter& p) { sendArrow(p, 28, systemBlue, Qt::white); });
    draw(QStringLiteral("messages_send_dark_os26"), 30, 30, [](QPainter& p) { sendArrow(p, 30, QColor(0, 136, 255), Qt::white); });
    draw(QStringLiteral("icon_messages_incoming_image_export"), 30, 30, [](QPainter& p) { exportMark(p, 30, QColor(242, 242, 247), systemBlue); });
    draw(QStringLiteral("icon_messages_incoming_image_export_dark"), 30, 30, [](QPainter& p) { exportMark(p, 30, QColor(44, 44, 46), Qt::white); });
    draw(QStringLiteral("icon_messages_incoming_image_export_os26"), 30, 30, [](QPainter& p) { exportMark(p, 30, QColor(255, 255, 255, 235), Qt::black); });
    draw(QStringLiteral("icon_messages_incoming_image_export_dark_os26"), 30, 30, [](QPainter& p) { exportMark(p, 30, QColor(60, 60, 62, 235), Qt::white); });
    // The os27 input bar's glass: a pale disc for the plus button and the recorder, a capsule for the field.
    const auto glass = [](QPainter& p, QRectF box) {
        QPainterPath shape;
        shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
        // Translucent, so that the same plate reads as glass over the light page and the dark one.
        QLinearGradient sheen(box.topLeft(), box.bottomLeft());
        sheen.setColorAt(0, QColor(255, 255, 255, 72));
        sheen.setColorAt(1, QColor(246, 246, 248, 48));
        p.fillPath(shape, sheen);
        p.setPen(QPen(QColor(0, 0, 0, 22), 0.6));
        p.drawPath(shape);
        QLinearGradient rim(box.topLeft(), box.bottomLeft());
        rim.setColorAt(0, QColor(255, 255, 255, 110));
        rim.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(rim), 0.6));
        p.drawPath(shape.translated(0, 0.6));
    };
    draw(QStringLiteral("messages_add_bg_os27"), 38, 38, [glass](QPainter& p) { glass(p, {0.5, 0.5, 37, 37}); });
    draw(QStringLiteral("messages_input_field_os27"), 60, 38, [glass](QPainter& p) { glass(p, {0.5, 0.5, 59, 37}); });
    draw(QStringLiteral("messages_input_audio_os27"), 22, 22, [](QPainter& p) { waveGlyph(p, 22, 22, Qt::black); });
    // Light under the status bar's dark glyphs, dark under the white name below the middle.
    draw(QStringLiteral("mouse_bg_messages_toolbar_x"), 2, 64, [](QPainter& p) {
        QLinearGradient shade(0, 0, 0, 64);
        shade.setColorAt(0, QColor(176, 186, 198));
        shade.setColorAt(1, QColor(60, 68, 82));
        p.fillRect(QRectF(0, 0, 2, 64), shade);
    });
}

void audioPictures() {
    draw(QStringLiteral("icon_messages_audio_cell_play_incoming"), 20, 20, [](QPainter& p) {
        QPainterPath triangle;
        triangle.moveTo(5, 2.5);
        triangle.lineTo(17.5, 10);
        triangle.lineTo(5, 17.5);
        triangle.closeSubpath();
        p.setPen(roundPen(Qt::black, 2));
        p.setBrush(Qt::black);
        p.drawPath(triangle);
    });
    draw(QStringLiteral("icon_messages_audio_cell_pause_incoming"), 20, 20, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(4, 2.5, 4.5, 15), 1.2, 1.2);
        p.drawRoundedRect(QRectF(11.5, 2.5, 4.5, 15), 1.2, 1.2);
    });
    draw(QStringLiteral("messages_audio_speed_glyph_os27"), 35, 20.67, [](QPainter& p) {
        QFont font = boldFont(13);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 35, 20.67), Qt::AlignCenter, QStringLiteral("1×"));
    });
}

// The os26 bubbles as templates the list tints: a round-cornered box, with the tail at its lower right or without.
void bubblePictures() {
    const auto bubble = [](QPainter& p, bool tail) {
        QPainterPath box;
        box.addRoundedRect(QRectF(0, 0, 38, 36), 18, 18);
        if (tail) {
            QPainterPath hook;
            hook.moveTo(30, 24);
            hook.cubicTo(32, 32, 36, 35, 42, 36);
            hook.cubicTo(36, 37.5, 31, 36.5, 26, 34);
            hook.closeSubpath();
            box = box.united(hook);
        }
        p.fillPath(box, Qt::black);
    };
    draw(QStringLiteral("bg_messages_bubble_os26"), 42, 37, [bubble](QPainter& p) { bubble(p, true); });
    draw(QStringLiteral("bg_messages_bubble_tailless_os26"), 42, 37, [bubble](QPainter& p) { bubble(p, false); });
}

// Stand-ins for the photo panel's library: small landscapes under different skies.
void libraryPictures() {
    struct Scene {
        QColor skyTop, skyBottom, hills, sun;
    };
    const Scene scenes[] = {
        {{78, 146, 232}, {180, 214, 248}, {86, 150, 80}, {255, 226, 120}},  {{250, 150, 90}, {255, 214, 160}, {120, 80, 70}, {255, 244, 200}},
        {{30, 40, 90}, {90, 90, 160}, {30, 50, 60}, {240, 240, 255}},       {{120, 200, 230}, {230, 246, 250}, {220, 200, 150}, {255, 250, 220}},
        {{160, 120, 200}, {250, 190, 200}, {80, 60, 110}, {255, 230, 240}}, {{90, 170, 140}, {200, 236, 210}, {40, 110, 80}, {255, 255, 230}},
        {{200, 210, 220}, {245, 245, 248}, {150, 160, 170}, {255, 255, 255}}, {{240, 110, 60}, {250, 200, 80}, {90, 50, 40}, {255, 240, 170}},
    };
    for (int i = 0; i < 8; ++i) {
        const Scene& scene = scenes[i];
        draw(QStringLiteral("messages_library_dummy") + QString::number(i + 1), 120, 120, [&scene, i](QPainter& p) {
            QLinearGradient sky(0, 0, 0, 120);
            sky.setColorAt(0, scene.skyTop);
            sky.setColorAt(1, scene.skyBottom);
            p.fillRect(QRectF(0, 0, 120, 120), sky);
            p.setPen(Qt::NoPen);
            p.setBrush(scene.sun);
            p.drawEllipse(QPointF(30 + 9 * i, 34 + 3 * (i % 3)), 12, 12);
            QPainterPath hills;
            hills.moveTo(0, 120);
            hills.lineTo(0, 82 - 2 * (i % 4));
            hills.cubicTo(30, 64 + 4 * (i % 3), 60, 96, 90, 74 - 3 * (i % 2));
            hills.cubicTo(104, 66, 114, 72, 120, 78);
            hills.lineTo(120, 120);
            hills.closeSubpath();
            p.fillPath(hills, scene.hills);
        });
    }
}

// One round attachment-menu icon: a disc in the entry's colour, shaded in the older looks and flat in the
// newest, with a white glyph for the key.
void attachmentIcon(const QString& name, const QString& key, const QColor& colour, bool flat) {
    draw(name, 34, 34, [key, colour, flat](QPainter& p) {
        p.setPen(Qt::NoPen);
        if (flat) {
            p.setBrush(colour);
        } else {
            QLinearGradient shade(0, 0, 0, 34);
            shade.setColorAt(0, colour.lighter(118));
            shade.setColorAt(1, colour);
            p.setBrush(shade);
        }
        p.drawEllipse(QRectF(1, 1, 32, 32));
        const QColor ink = Qt::white;
        p.setPen(roundPen(ink, 1.8));
        p.setBrush(Qt::NoBrush);
        if (key == QLatin1String("camera")) {
            p.drawRoundedRect(QRectF(9, 12, 16, 11), 2.5, 2.5);
            p.drawEllipse(QPointF(17, 17.5), 3, 3);
        } else if (key == QLatin1String("photo")) {
            p.drawRoundedRect(QRectF(9, 10, 16, 14), 2.5, 2.5);
            p.drawPolyline(QPolygonF({QPointF(10, 22), QPointF(15, 16), QPointF(19, 20), QPointF(21, 18), QPointF(24, 22)}));
        } else if (key == QLatin1String("stickers")) {
            p.drawEllipse(QRectF(10, 10, 14, 14));
            p.drawArc(QRectF(13, 13, 8, 7), 200 * 16, 140 * 16);
        } else if (key == QLatin1String("images")) {
            p.drawEllipse(QRectF(10, 10, 11, 11));
            p.drawLine(QPointF(19.5, 19.5), QPointF(24, 24));
        } else if (key == QLatin1String("audio")) {
            waveGlyph(p, 34, 34, ink);
        } else if (key == QLatin1String("send_later")) {
            p.drawEllipse(QRectF(10, 10, 14, 14));
            p.drawPolyline(QPolygonF({QPointF(17, 13), QPointF(17, 17), QPointF(20, 19)}));
        } else if (key == QLatin1String("apple_cash")) {
            // A dollar sign: an S with a stroke through it.
            QPainterPath dollar;
            dollar.moveTo(21, 12.5);
            dollar.cubicTo(19, 10.5, 13, 11, 13.5, 14.5);
            dollar.cubicTo(14, 17.5, 21, 16.5, 21, 20);
            dollar.cubicTo(21, 23.5, 14.5, 23.5, 13, 21.5);
            p.drawPath(dollar);
            p.drawLine(QPointF(17, 9), QPointF(17, 25));
        } else if (key == QLatin1String("location")) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPolygon(QPolygonF({QPointF(24, 10), QPointF(10, 16.5), QPointF(16.5, 17.5), QPointF(17.5, 24)}));
        } else if (key == QLatin1String("more")) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            for (const double x : {11.0, 17.0, 23.0}) p.drawEllipse(QPointF(x, 17), 1.8, 1.8);
        } else {
            p.drawEllipse(QRectF(10, 10, 14, 14));
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QPointF(14.5, 15.5), 1.2, 1.2);
            p.drawEllipse(QPointF(19.5, 15.5), 1.2, 1.2);
        }
    });
}

// The attachment menu's round icons, one colour per entry: the plain names for the looks before os26,
// "_os26" and the flatter "_os27" for the newer ones. The looks before os18 have their own last entries.
void attachmentPictures() {
    struct Entry {
        const char* key;
        QColor colour;
        bool newerLooks;
    };
    const Entry entries[] = {{"camera", {142, 142, 147}, true}, {"photo", {255, 149, 0}, true},     {"stickers", {88, 86, 214}, true},
                             {"images", {255, 59, 48}, true},   {"audio", {255, 45, 85}, true},     {"send_later", {0, 122, 255}, true},
                             {"genmoji", {52, 199, 89}, true},  {"apple_cash", {28, 28, 30}, false}, {"location", {52, 199, 89}, false},
                             {"more", {174, 174, 178}, false}};
    const QString prefix = QStringLiteral("icon_messages_attachment_popup_");
    for (const auto& entry : entries) {
        const QString key = QLatin1String(entry.key);
        attachmentIcon(prefix + key, key, entry.colour, false);
        if (!entry.newerLooks) continue;
        attachmentIcon(prefix + key + QStringLiteral("_os26"), key, entry.colour, false);
        attachmentIcon(prefix + key + QStringLiteral("_os27"), key, entry.colour, true);
    }
}

// --- the input side: the attachment strip's badges and the photo panel's select mark ---

// A white cross on a disc, for a thumbnail's delete badge.
void deleteBadge(const QString& name, const QColor& disc) {
    constexpr double edge = 22;
    draw(name, edge, edge, [&disc](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QRectF(0.5, 0.5, edge - 1, edge - 1));
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        const double arm = 3.8, c = edge / 2;
        p.drawLine(QPointF(c - arm, c - arm), QPointF(c + arm, c + arm));
        p.drawLine(QPointF(c - arm, c + arm), QPointF(c + arm, c - arm));
    });
}

// The mouse look's whole keyboard, lower case or capitals, drawn 390 points wide.
void keyboardPicture(const QString& name, bool capitals) {
    constexpr double width = 390, height = 260, gap = 6, keyHeight = 42, top = 10;
    draw(name, width, height, [capitals](QPainter& p) {
        p.fillRect(QRectF(0, 0, width, height), QColor(209, 211, 217));
        QFont font = p.font();
        font.setPixelSize(22);
        p.setFont(font);
        const double key = (width - gap * 11) / 10;
        const auto cap = [&p](QRectF box, const QString& text, bool dark) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(136, 138, 142));
            p.drawRoundedRect(box.translated(0, 1), 5, 5);
            p.setBrush(dark ? QColor(171, 176, 186) : Qt::white);
            p.drawRoundedRect(box, 5, 5);
            p.setPen(Qt::black);
            p.drawText(box, Qt::AlignCenter, text);
        };
        const QStringList rows{QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
        for (int row = 0; row < 3; ++row) {
            const QString letters = capitals ? rows[row].toUpper() : rows[row];
            const double y = top + row * (keyHeight + 12);
            const double start = (width - letters.size() * key - (letters.size() - 1) * gap) / 2;
            for (int i = 0; i < letters.size(); ++i) cap(QRectF(start + i * (key + gap), y, key, keyHeight), letters.mid(i, 1), false);
        }
        const double third = top + 2 * (keyHeight + 12), fourth = top + 3 * (keyHeight + 12);
        cap(QRectF(gap, third, 42, keyHeight), capitals ? QStringLiteral("\u21EA") : QStringLiteral("\u21E7"), !capitals);
        cap(QRectF(width - gap - 42, third, 42, keyHeight), QStringLiteral("\u232B"), true);
        font.setPixelSize(16);
        p.setFont(font);
        cap(QRectF(gap, fourth, 88, keyHeight), QStringLiteral("123"), true);
        cap(QRectF(gap * 2 + 88, fourth, width - gap * 4 - 88 * 2, keyHeight), QStringLiteral("space"), false);
        cap(QRectF(width - gap - 88, fourth, 88, keyHeight), QStringLiteral("return"), true);
    });
}

// The app strip's row of message apps: rounded squares in the apps' colours, the older row with smaller icons.
// The app strip's icons, each on its rounded tile: photos, the store, cash, stickers of faces, image search,
// music, a drawn heart, games and the drawer for more.
void appStripIcon(QPainter& p, int kind, const QRectF& tile) {
    const double s = tile.width();
    const QPointF c = tile.center();
    QPainterPath shape;
    shape.addRoundedRect(tile, s * 0.22, s * 0.22);
    p.save();
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    switch (kind) {
    case 0: {  // photos: petals of every colour on white
        p.fillRect(tile, Qt::white);
        const QColor petals[] = {{255, 149, 0}, {255, 204, 0}, {52, 199, 89}, {90, 200, 250}, {0, 122, 255}, {175, 82, 222}, {255, 45, 85}, {255, 59, 48}};
        for (int k = 0; k < 8; ++k) {
            p.save();
            p.translate(c);
            p.rotate(k * 45);
            QColor petal = petals[k];
            petal.setAlpha(210);
            p.setBrush(petal);
            p.drawRoundedRect(QRectF(-s * 0.08, -s * 0.38, s * 0.16, s * 0.3), s * 0.08, s * 0.08);
            p.restore();
        }
        break;
    }
    case 1: {  // the store: a white "A" of three strokes on blue
        QLinearGradient blue(tile.topLeft(), tile.bottomLeft());
        blue.setColorAt(0, QColor(24, 191, 251));
        blue.setColorAt(1, QColor(0, 112, 245));
        p.fillRect(tile, blue);
        p.setPen(QPen(Qt::white, s * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - s * 0.2, c.y() + s * 0.22), QPointF(c.x() + s * 0.06, c.y() - s * 0.24));
        p.drawLine(QPointF(c.x() + s * 0.2, c.y() + s * 0.22), QPointF(c.x() - s * 0.06, c.y() - s * 0.24));
        p.drawLine(QPointF(c.x() - s * 0.26, c.y() + s * 0.08), QPointF(c.x() + s * 0.26, c.y() + s * 0.08));
        break;
    }
    case 2: {  // cash: a white card with a dollar sign on black
        p.fillRect(tile, QColor(20, 20, 22));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x() - s * 0.3, c.y() - s * 0.19, s * 0.6, s * 0.38), s * 0.06, s * 0.06);
        QFont font = boldFont(s * 0.32);
        p.setFont(font);
        p.setPen(QColor(20, 20, 22));
        p.drawText(tile, Qt::AlignCenter, QStringLiteral("$"));
        break;
    }
    case 3: {  // faces: a yellow face on purple
        p.fillRect(tile, QColor(88, 86, 214));
        p.setBrush(QColor(255, 204, 0));
        p.drawEllipse(c, s * 0.3, s * 0.3);
        p.setBrush(QColor(60, 40, 20));
        p.drawEllipse(QPointF(c.x() - s * 0.1, c.y() - s * 0.06), s * 0.04, s * 0.055);
        p.drawEllipse(QPointF(c.x() + s * 0.1, c.y() - s * 0.06), s * 0.04, s * 0.055);
        p.setPen(QPen(QColor(60, 40, 20), s * 0.04, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - s * 0.15, c.y() - s * 0.08, s * 0.3, s * 0.24), 200 * 16, 140 * 16);
        break;
    }
    case 4: {  // image search: a white glass on red
        p.fillRect(tile, QColor(255, 59, 48));
        p.setPen(QPen(Qt::white, s * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x() - s * 0.05, c.y() - s * 0.05), s * 0.17, s * 0.17);
        p.drawLine(QPointF(c.x() + s * 0.08, c.y() + s * 0.08), QPointF(c.x() + s * 0.24, c.y() + s * 0.24));
        break;
    }
    case 5: {  // music: a white note on pink
        QLinearGradient pink(tile.topLeft(), tile.bottomLeft());
        pink.setColorAt(0, QColor(252, 92, 125));
        pink.setColorAt(1, QColor(250, 36, 60));
        p.fillRect(tile, pink);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x() - s * 0.12, c.y() + s * 0.17), s * 0.1, s * 0.08);
        p.drawEllipse(QPointF(c.x() + s * 0.14, c.y() + s * 0.11), s * 0.1, s * 0.08);
        p.drawRect(QRectF(c.x() - s * 0.04, c.y() - s * 0.25, s * 0.05, s * 0.42));
        p.drawRect(QRectF(c.x() + s * 0.22, c.y() - s * 0.31, s * 0.05, s * 0.42));
        QPolygonF beam{QPointF(c.x() - s * 0.04, c.y() - s * 0.25), QPointF(c.x() + s * 0.27, c.y() - s * 0.31),
                       QPointF(c.x() + s * 0.27, c.y() - s * 0.2), QPointF(c.x() - s * 0.04, c.y() - s * 0.14)};
        p.drawPolygon(beam);
        break;
    }
    case 6: {  // a drawn heart, red on black
        p.fillRect(tile, QColor(20, 20, 22));
        QPainterPath heart;
        const double h = s * 0.26;
        heart.moveTo(c.x(), c.y() + h);
        heart.cubicTo(c.x() - h * 1.6, c.y() - h * 0.1, c.x() - h * 0.7, c.y() - h * 1.3, c.x(), c.y() - h * 0.45);
        heart.cubicTo(c.x() + h * 0.7, c.y() - h * 1.3, c.x() + h * 1.6, c.y() - h * 0.1, c.x(), c.y() + h);
        p.fillPath(heart, QColor(255, 45, 85));
        break;
    }
    case 7: {  // games: three coloured bubbles on white
        p.fillRect(tile, Qt::white);
        p.setBrush(QColor(52, 199, 89));
        p.drawEllipse(QPointF(c.x() - s * 0.12, c.y() + s * 0.08), s * 0.16, s * 0.16);
        p.setBrush(QColor(0, 122, 255));
        p.drawEllipse(QPointF(c.x() + s * 0.14, c.y() + s * 0.1), s * 0.13, s * 0.13);
        p.setBrush(QColor(255, 149, 0));
        p.drawEllipse(QPointF(c.x() + s * 0.02, c.y() - s * 0.16), s * 0.12, s * 0.12);
        break;
    }
    default: {  // more: three dots on grey
        p.fillRect(tile, QColor(142, 142, 147));
        p.setBrush(Qt::white);
        for (int dot = -1; dot <= 1; ++dot) p.drawEllipse(QPointF(c.x() + dot * s * 0.2, c.y()), s * 0.06, s * 0.06);
        break;
    }
    }
    p.restore();
    // A white tile keeps a hairline edge on the strip's light ground.
    if (kind == 0 || kind == 7) {
        p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile.adjusted(0.25, 0.25, -0.25, -0.25), s * 0.22, s * 0.22);
    }
}

void appStripPicture(const QString& name, double icon) {
    constexpr int icons = 9;
    constexpr double gap = 12, width = 440;
    draw(name, width, icon, [icon](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        for (int kind = 0; kind < icons; ++kind) appStripIcon(p, kind, QRectF(kind * (icon + gap), 0, icon, icon));
    });
}

void inputSidePictures() {
    deleteBadge(QStringLiteral("messages_attachment_delete"), QColor(0, 0, 0, 150));
    deleteBadge(QStringLiteral("messages_attachment_delete_os26"), QColor(60, 60, 67, 190));
    // The live-photo mark: a dot inside a solid ring inside a dotted one.
    draw(QStringLiteral("messages_attachment_livephoto"), 20, 20, [](QPainter& p) {
        const QPointF c(10, 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.2));
        p.drawEllipse(c, 5.6, 5.6);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 2.6, 2.6);
        for (int i = 0; i < 24; ++i) {
            const double angle = i * 2 * M_PI / 24;
            p.drawEllipse(QPointF(c.x() + 8.4 * std::cos(angle), c.y() + 8.4 * std::sin(angle)), 0.55, 0.55);
        }
    });
    // The older panel's mark on a chosen picture: a white tick on blue with a white rim.
    draw(QStringLiteral("messages_library_select"), 24, 24, [](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(systemBlue);
        p.drawEllipse(QRectF(1, 1, 22, 22));
        QPainterPath tick;
        tick.moveTo(7, 12.5);
        tick.lineTo(10.5, 16);
        tick.lineTo(17, 8.5);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    });
    keyboardPicture(QStringLiteral("mouse_bg_messages_keyboard"), false);
    keyboardPicture(QStringLiteral("mouse_bg_messages_keyboard_cap"), true);
    appStripPicture(QStringLiteral("icon_app_keyboard2"), 30);
    for (const QString& legacy : {QString(), QStringLiteral("_legacy")}) {
        for (const QString& language : {QString(), QStringLiteral("_de")})
            appStripPicture(QStringLiteral("icon_app_keyboard") + legacy + language + QStringLiteral("_os16"), 32);
    }
}

// --- The voice recorder panel's pictures ---
// Close, play, plus, stop and send buttons, the finished waveform of each appearance, and the moving
// waveform "messages_audio_wave_%04d" that loops while the recorder runs.

constexpr int recorderWaveFrames = 60;
constexpr double recorderWaveWidth = 150, recorderWaveHeight = 24;
constexpr int recorderWaveBars = 30;
const QColor recorderRed(255, 59, 48);

// The bar heights of a waveform at phase t (0 to 1 loops): a travelling swell over a fixed ripple.
double recorderBarLevel(int bar, double t) {
    const double ripple = 0.35 + 0.25 * std::sin(bar * 1.7) * std::sin(bar * 0.45);
    const double swell = 0.5 + 0.5 * std::sin(2 * M_PI * (t - double(bar) / recorderWaveBars));
    return std::clamp(ripple + 0.45 * swell * swell, 0.12, 1.0);
}

void recorderWave(QPainter& painter, const QColor& ink, double t) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const double pitch = recorderWaveWidth / recorderWaveBars;
    for (int bar = 0; bar < recorderWaveBars; ++bar) {
        const double height = recorderWaveHeight * recorderBarLevel(bar, t);
        painter.drawRoundedRect(QRectF(bar * pitch + pitch * 0.25, (recorderWaveHeight - height) / 2, pitch * 0.5, height), pitch * 0.25,
                                pitch * 0.25);
    }
}

void recorderCircleButton(QPainter& painter, double side, const QColor& fill) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, side, side));
}

void recorderPictures() {
    // The os27 pill: its corners are 33-point caps, so the picture is a capsule two caps and a point wide.
    draw(QStringLiteral("messages_audio_record_bg_os27"), 67, 67, [](QPainter& painter) {
        QPainterPath shape;
        const QRectF box(0.5, 0.5, 66, 66);
        shape.addRoundedRect(box, 33, 33);
        QLinearGradient sheen(box.topLeft(), box.bottomLeft());
        sheen.setColorAt(0, QColor(255, 255, 255, 235));
        sheen.setColorAt(1, QColor(246, 246, 248, 235));
        painter.fillPath(shape, sheen);
        painter.setPen(QPen(QColor(0, 0, 0, 22), 0.6));
        painter.drawPath(shape);
    });
    draw(QStringLiteral("button_messages_audio_close"), 30, 30, [](QPainter& painter) {
        recorderCircleButton(painter, 30, QColor(229, 229, 234));
        painter.setPen(roundPen(secondaryGrey, 2));
        painter.drawLine(QPointF(10, 10), QPointF(20, 20));
        painter.drawLine(QPointF(20, 10), QPointF(10, 20));
    });
    for (const bool newer : {false, true}) {
        const QString suffix = newer ? QStringLiteral("_os26") : QString();
        const QColor ink = newer ? Qt::black : systemBlue;
        draw(QStringLiteral("button_messages_audio_play") + suffix, 24, 24, [&ink](QPainter& painter) {
            QPainterPath triangle;
            triangle.moveTo(7, 4);
            triangle.lineTo(20, 12);
            triangle.lineTo(7, 20);
            triangle.closeSubpath();
            painter.fillPath(triangle, ink);
        });
        draw(QStringLiteral("button_messages_audio_plus") + suffix, 12, 12, [newer](QPainter& painter) {
            painter.setPen(roundPen(newer ? Qt::black : secondaryGrey, 1.6));
            painter.drawLine(QPointF(6, 2), QPointF(6, 10));
            painter.drawLine(QPointF(2, 6), QPointF(10, 6));
        });
        draw(QStringLiteral("button_messages_audio_send") + suffix, 32, 32, [](QPainter& painter) {
            recorderCircleButton(painter, 32, systemBlue);
            painter.setPen(roundPen(Qt::white, 2.6));
            painter.drawLine(QPointF(16, 24), QPointF(16, 9));
            painter.drawLine(QPointF(10, 15), QPointF(16, 9));
            painter.drawLine(QPointF(22, 15), QPointF(16, 9));
        });
        draw(QStringLiteral("button_messages_audio_wave_finish") + suffix, recorderWaveWidth, recorderWaveHeight,
             [newer](QPainter& painter) { recorderWave(painter, newer ? QColor(60, 60, 67) : secondaryGrey, 0.3); });
    }
    draw(QStringLiteral("button_messages_audio_stop"), 32, 32, [](QPainter& painter) {
        recorderCircleButton(painter, 32, recorderRed);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(11, 11, 10, 10), 2, 2);
    });
    for (int f = 0; f < recorderWaveFrames; ++f) {
        draw(QStringLiteral("messages_audio_wave_") + number(f, 4), recorderWaveWidth, recorderWaveHeight,
             [f](QPainter& painter) { recorderWave(painter, recorderRed, double(f) / recorderWaveFrames); });
    }
}
// --- end of the voice recorder panel's pictures ---

// --- the photo viewer's pictures ---

void ellipsisDots(QPainter& painter, QPointF centre, double spacing, double radius, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = -1; i <= 1; ++i) painter.drawEllipse(centre + QPointF(i * spacing, 0), radius, radius);
}

void viewerPictures() {
    // The title's drop-down mark: a chevron on a small disc.
    for (const bool dark : {false, true}) {
        draw(QStringLiteral("icon_messages_image_list_dropdown") + (dark ? QStringLiteral("_dark") : QString()), 18, 18, [dark](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(dark ? QColor(58, 58, 60) : QColor(229, 229, 234));
            p.drawEllipse(QRectF(1, 1, 16, 16));
            p.setPen(roundPen(dark ? QColor(235, 235, 245) : QColor(60, 60, 67), 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({QPointF(5.5, 7.5), QPointF(9, 11), QPointF(12.5, 7.5)}));
        });
    }
    draw(QStringLiteral("icon_messages_images_menu"), 25, 25, [](QPainter& p) {
        p.setPen(roundPen(systemBlue, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 21, 21));
        ellipsisDots(p, {12.5, 12.5}, 5, 1.4, systemBlue);
    });
    draw(QStringLiteral("icon_messages_images_menu3"), 25, 25, [](QPainter& p) { ellipsisDots(p, {12.5, 12.5}, 6.5, 1.8, QColor(28, 28, 30)); });
}

}  // namespace

int main(int argc, char** argv) {
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_messages_assets <repo>/Velkaro/scenes/messages/conversation/resources"))
        return refused;
    headerAndInputPictures();
    subIconPictures();
    audioPictures();
    bubblePictures();
    libraryPictures();
    attachmentPictures();
    tapbackFrames();
    glassTapbackFrames();
    recorderPictures();
    menuIconPictures();
    inputSidePictures();
    viewerPictures();
    return picture_drawing::finish();
}
