// Draws every picture the status bar asks for as an SVG of our own:
//   make_status_bar_assets <repo>/Velkaro/resources/statusbar
// The names come from the bar's own list; each name's kind, level, style and look are read back from
// it, so a new name the bar asks for fails here until it has a drawing.
#include "Velkaro/chrome/status_bar_asset_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

using velkaro::StatusBarAssetNames;

// Used for a battery at 20 or less that is not charging.
const QString lowBatteryColour = QStringLiteral("#FF3B30");
const QString chargingColour = QStringLiteral("#34C759");
// Opacity of the unlit parts: bars and rings above the level, and the empty body of a solid
// battery. It is a string because it goes straight into the opacity attributes.
const QString faded = QStringLiteral("0.35");

// The look families the drawings differ by.
enum class Family { classic, os16, os26, os27 };

// The suffix must carry its leading underscore. An empty suffix, or one with another number, falls
// to classic, so a new look needs a line here before its drawings can differ.
Family familyOf(const QString& suffix) {
    if (suffix == QLatin1String("_os27")) return Family::os27;
    if (suffix == QLatin1String("_os26")) return Family::os26;
    if (suffix == QLatin1String("_os16")) return Family::os16;
    return Family::classic;
}

// Only the exact word "black" gives black; every other word gives white.
QString colourOf(const QString& styleWord) {
    return styleWord == QLatin1String("black") ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
}

// Wraps the body in a picture whose view box equals its size, so one drawing unit is one unit of
// width or height. The body goes in last, so a percent sign inside it can't be taken for a
// placeholder.
QString svg(double width, double height, const QString& body) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n%3</svg>\n")
        .arg(width)
        .arg(height)
        .arg(body);
}

// Opacity comes as text, so that callers can hand over the faded constant as it is. The last two
// values go in together, which keeps one from being scanned for the other's placeholder.
QString rect(double x, double y, double w, double h, double r, const QString& fill, const QString& opacity = "1") {
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" fill-opacity=\"%7\"/>\n")
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(r)
        .arg(fill, opacity);
}

// The y value is the baseline, not the top of the letters. The content enters the markup
// unescaped, so it must not hold characters such as & or <. The callers pass plain letters, digits
// and spaces only.
QString text(double x, double baseline, double size, const QString& content, const QString& fill, int weight = 600,
             double spacing = 0) {
    return QStringLiteral(
               "<text x=\"%1\" y=\"%2\" font-family=\"Inter\" font-size=\"%3\" font-weight=\"%4\" letter-spacing=\"%5\" "
               "fill=\"%6\">%7</text>\n")
        .arg(x)
        .arg(baseline)
        .arg(size)
        .arg(weight)
        .arg(spacing)
        .arg(fill, content);
}

// The bolt of a charging battery, centred on (cx, cy), h high.
QString bolt(double cx, double cy, double h, const QString& fill, const QString& outline) {
    // The points below are laid out on a bolt 10 units high around (0, 0), and s scales them and
    // the outline alike. A battery 13 high asks for a bolt of 10.66, so s is 1.066 and the outline
    // about 0.85 wide.
    const double s = h / 10;
    auto p = [&](double x, double y) { return QStringLiteral("%1,%2").arg(cx + x * s).arg(cy + y * s); };
    const QString points = QStringList{p(1, -5), p(-3, 1), p(-0.4, 1), p(-1, 5), p(3, -1), p(0.4, -1)}.join(' ');
    return QStringLiteral("<polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" stroke-linejoin=\"round\"/>\n")
        .arg(points, fill, outline)
        .arg(0.8 * s);
}

// A battery: outline (or tinted body in the newest looks), knob, and the charge inside.
QString battery(int level, const QString& styleWord, Family family) {
    // The level is a percentage except for two codes that mean charging: 101 is drawn 80% full and
    // 11 is drawn 15% full. A plain charge of 11% therefore can't be drawn through this function.
    const QString colour = colourOf(styleWord);
    const bool charging = level == 101 || level == 11;
    const double charge = level == 101 ? 0.8 : level == 11 ? 0.15 : level / 100.0;
    // Charging is ruled out first, so code 11 stays green although it is below 20. Level 20 is
    // still red and 21 takes the style colour.
    const bool low = !charging && level <= 20;
    const QString fill = charging ? chargingColour : low ? lowBatteryColour : colour;
    // The width is that of the whole picture, so it must hold the body, the 0.8 gap and the knob:
    // 22 + 0.8 + 1.6 = 24.4 within 25 for the classic look.
    struct Shape {
        double width, height, bodyWidth, radius, knobWidth, inset;
        bool solidBody;
    };
    // The classic measures stand unless one of the families below replaces them. The inset is the
    // distance from the body's edge to the charge; it is 0 for os27, where the charge fills the
    // body itself.
    Shape shape{25, 12, 22, 2.7, 1.6, 2, false};
    if (family == Family::os16) shape = {25.5, 12, 22.5, 3.6, 1.6, 2, false};
    if (family == Family::os26) shape = {27, 13, 24, 4.2, 1.8, 1.7, true};
    if (family == Family::os27) shape = {27, 13, 24, 4.6, 1.8, 0, true};
    QString body;
    const double h = shape.height;
    if (shape.solidBody) {
        body += rect(0, 0, shape.bodyWidth, h, shape.radius, colour, faded);
    } else {
        // A stroke is centred on its path, so the rectangle starts at 0.5 and is 1 smaller each
        // way. That keeps the line inside the body: for 22 wide, the path runs from 0.5 to 21.5
        // and the ink from 0 to 22.
        body += QStringLiteral("<rect x=\"0.5\" y=\"0.5\" width=\"%1\" height=\"%2\" rx=\"%3\" fill=\"none\" stroke=\"%4\" "
                               "stroke-opacity=\"%5\" stroke-width=\"1\"/>\n")
                    .arg(shape.bodyWidth - 1)
                    .arg(h - 1)
                    .arg(shape.radius)
                    .arg(colour, faded);
    }
    // The knob is 4.2 high and centred on the body: with a height of 12 it runs from 3.9 to 8.1.
    body += rect(shape.bodyWidth + 0.8, h / 2 - 2.1, shape.knobWidth, 4.2, 0.8, colour, "0.4");
    const double inset = shape.inset;
    const double inner = shape.bodyWidth - 2 * inset;
    // The charge keeps a width of at least 1.5, so an empty battery still shows a sliver. The
    // classic inner width is 22 - 4 = 18: level 50 gives 9, while level 5 would give 0.9 and is
    // drawn 1.5 wide.
    const double filled = std::max(inner * std::clamp(charge, 0.0, 1.0), 1.5);
    if (family == Family::os27) {
        // The newest look fills the body itself: rounded on the left, a straight edge where the charge ends.
        const double r = shape.radius, width = shape.bodyWidth * std::clamp(charge, 0.0, 1.0);
        // Three cases by where the straight edge falls on a body 24 wide with corners of 4.6:
        // full, inside the right corners (beyond 19.4, so from level 81), and left of them.
        if (width >= shape.bodyWidth) {
            body += rect(0, 0, shape.bodyWidth, h, r, fill);
        } else if (width > shape.bodyWidth - r) {
            // The charge ends inside the right corners: cut their arcs at the straight edge.
            const double corner = shape.bodyWidth - r, dx = width - corner, dy = std::sqrt(r * r - dx * dx);
            body += QStringLiteral("<path d=\"M %1 0 L %2 0 A %1 %1 0 0 1 %3 %4 L %3 %5 A %1 %1 0 0 1 %2 %6 L %1 %6 "
                                   "A %1 %1 0 0 1 0 %7 L 0 %1 A %1 %1 0 0 1 %1 0 Z\" fill=\"%8\"/>\n")
                        .arg(r)
                        .arg(corner)
                        .arg(width)
                        .arg(r - dy)
                        .arg(h - r + dy)
                        .arg(h)
                        .arg(h - r)
                        .arg(fill);
        } else {
            // The edge can't lie left of the radius, or the left arcs would not fit. Levels 0 to
            // 19 therefore look equally full, since 24 * 0.19 = 4.56 is under 4.6; level 20 is the
            // first to show more, at 4.8.
            const double edge = std::max(width, r);
            body += QStringLiteral("<path d=\"M %1 0 L %2 0 L %2 %3 L %1 %3 A %1 %1 0 0 1 0 %4 L 0 %1 A %1 %1 0 0 1 %1 0 Z\" "
                                   "fill=\"%5\"/>\n")
                        .arg(r)
                        .arg(edge)
                        .arg(h)
                        .arg(h - r)
                        .arg(fill);
        }
    } else {
        // The charge's corners follow the body's: its radius less the inset, 4.2 - 1.7 = 2.5 for
        // os26. Classic would get 0.7 and is held at 1.
        body += rect(inset, inset, filled, h - 2 * inset, std::max(shape.radius - inset, 1.0), fill);
    }
    // Added last because later SVG elements paint over earlier ones. The bolt sits in the middle
    // of the body, whatever the charge, and takes the style colour with an outline in the charge's
    // green.
    if (charging) body += bolt(shape.bodyWidth / 2, h / 2, h * 0.82, colour, fill == colour ? QStringLiteral("none") : fill);
    return svg(shape.width, h, body);
}

// An annular sector of the Wi-Fi fan around (cx, cy), between two radii, ±angle degrees about upright.
QString fanSegment(double cx, double cy, double inner, double outer, double angle, const QString& fill,
                   const QString& opacity) {
    // SVG arcs need end points, so the angle is turned into a sine and cosine once and both edges
    // share them.
    const double radians = angle * M_PI / 180;
    const double s = std::sin(radians), c = std::cos(radians);
    // A sign of -1 gives the left edge and 1 the right. The cosine is subtracted because y grows
    // downwards.
    auto point = [&](double r, double sign) { return QStringLiteral("%1 %2").arg(cx + sign * r * s).arg(cy - r * c); };
    QString d;
    // Without an inner radius the shape is a slice that comes to a point at the centre. Otherwise
    // it runs along the outer arc from left to right and back along the inner one, which is why
    // the second arc has the opposite sweep flag.
    if (inner <= 0) {
        d = QStringLiteral("M %1 %2 L %3 A %4 %4 0 0 1 %5 Z").arg(cx).arg(cy).arg(point(outer, -1)).arg(outer).arg(point(outer, 1));
    } else {
        d = QStringLiteral("M %1 A %2 %2 0 0 1 %3 L %4 A %5 %5 0 0 0 %6 Z")
                .arg(point(outer, -1))
                .arg(outer)
                .arg(point(outer, 1), point(inner, 1))
                .arg(inner)
                .arg(point(inner, -1));
    }
    // The stroke has the fill's colour and rounds the corners, but it also widens the shape by
    // 0.45 on every side. The gap of 1.6 between the first two rings of wifi() shrinks to about
    // 0.7, so ring radii must allow for this.
    return QStringLiteral("<path d=\"%1\" fill=\"%2\" fill-opacity=\"%3\" stroke=\"%2\" stroke-opacity=\"%3\" "
                          "stroke-width=\"0.9\" stroke-linejoin=\"round\"/>\n")
        .arg(d, fill, opacity);
}

// Rings light from the inside out: 1 lights only the slice at the centre, 3 or more lights them
// all, and 0 leaves all three faded.
QString wifi(int bars, const QString& styleWord, Family family) {
    const QString colour = colourOf(styleWord);
    const double angle = family == Family::classic ? 45 : 44;
    const double width = 17, height = 12.5;
    // The fan's centre lies near the bottom edge, at (8.5, 11.9), because the rings open upwards
    // from it.
    const double cx = width / 2, cy = height - 0.6;
    const double rings[3][2] = {{0, 3.7}, {5.3, 7.7}, {9.3, 11.6}};
    QString body;
    for (int i = 0; i < 3; ++i) {
        body += fanSegment(cx, cy, rings[i][0], rings[i][1], angle, colour, i < bars ? QStringLiteral("1") : faded);
    }
    return svg(width, height, body);
}

// Takes a colour rather than a style word because the signal names mark the dark version with an
// optional "_dark". Level 2 lights the two shortest bars, and level 0 leaves all four faded.
QString signal(int level, const QString& colour, Family family) {
    const double barWidth = 3, gap = 1.6, height = 12;
    const double heights[4] = {4.2, 6.4, 8.8, 11.4};
    const double radius = family == Family::os27 ? 1.5 : 1;
    QString body;
    for (int i = 0; i < 4; ++i) {
        // Bars stand on the bottom edge, so the top is the height less the bar: the first starts
        // at 12 - 4.2 = 7.8.
        body += rect(i * (barWidth + gap), height - heights[i], barWidth, heights[i], radius, colour,
                     i < level ? QStringLiteral("1") : faded);
    }
    // Four bars and three gaps: 12 + 4.8 = 16.8.
    return svg(4 * barWidth + 3 * gap, height, body);
}

// The width is reckoned from the number of letters, not measured from the font: "5G" gets 15.8 and
// "LTE" 23.2. A larger size or wider letters need a new factor, or the text is cut off at the
// edge.
QString mark(const QString& label, const QString& styleWord, Family family) {
    const double size = family == Family::os27 ? 11.5 : 11;
    const double width = label.size() * 7.4 + 1;
    return svg(width, 12, text(0.5, 10.5, size, label, colourOf(styleWord), family == Family::classic ? 600 : 650, 0.1));
}

// The same arrow serves both pictures: a geofence gets only its outline, and the plain one is
// filled, with a thin stroke to round its corners.
QString location(const QString& styleWord, bool geofence) {
    const QString colour = colourOf(styleWord);
    const QString arrow = QStringLiteral("M 10.5 1 L 1.2 5.3 L 5.6 6.2 L 6.6 10.8 Z");
    if (geofence) {
        return svg(12, 12,
                   QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"1.2\" stroke-linejoin=\"round\"/>\n")
                       .arg(arrow, colour));
    }
    return svg(12, 12, QStringLiteral("<path d=\"%1\" fill=\"%2\" stroke=\"%2\" stroke-width=\"0.8\" stroke-linejoin=\"round\"/>\n")
                           .arg(arrow, colour));
}

// The slash comes after the bell and clapper and shares their colour, so it shows only where it
// runs past them.
QString bell(const QString& styleWord) {
    const QString colour = colourOf(styleWord);
    return svg(12, 13,
               QStringLiteral("<path d=\"M 6 1.2 C 3.6 1.2 2.4 3 2.4 5.2 L 2.4 8 L 1.2 9.6 L 10.8 9.6 L 9.6 8 L 9.6 5.2 "
                              "C 9.6 3 8.4 1.2 6 1.2 Z\" fill=\"%1\"/>\n<circle cx=\"6\" cy=\"11\" r=\"1.3\" fill=\"%1\"/>\n"
                              "<line x1=\"1\" y1=\"1\" x2=\"11\" y2=\"12\" stroke=\"%1\" stroke-width=\"1.3\" "
                              "stroke-linecap=\"round\"/>\n")
                   .arg(colour));
}

// The path is laid out around (0, 0) with the nose to the left. SVG applies the transforms from
// right to left: scale, then a quarter turn clockwise that points the nose up, then the move to
// the middle of the picture.
QString airplane(bool newer) {
    const double size = newer ? 12.5 : 12;
    return svg(17, size,
               QStringLiteral("<path transform=\"translate(8.5 %1) rotate(90) scale(%2)\" d=\"M -5.6 -0.7 L -1.6 -0.9 L 1.5 -5.6 "
                              "L 2.7 -5.6 L 1.2 -0.9 L 4.2 -0.8 L 5.2 -2.2 L 6 -2.2 L 5.5 0 L 6 2.2 L 5.2 2.2 L 4.2 0.8 "
                              "L 1.2 0.9 L 2.7 5.6 L 1.5 5.6 L -1.6 0.9 L -5.6 0.7 C -6.4 0.6 -6.4 -0.6 -5.6 -0.7 Z\" "
                              "fill=\"#FFFFFF\"/>\n")
                   .arg(size / 2)
                   .arg(newer ? 1.02 : 0.98));
}

// Handles the pictures found by their exact name. An empty string means the name is not known
// here, and drawing() relies on that.
QString glyph(const QString& name) {
    if (name == StatusBarAssetNames::headphone) {
        return svg(14, 12,
                   QStringLiteral("<path d=\"M 2 8 L 2 6.5 C 2 3.4 4.2 1.2 7 1.2 C 9.8 1.2 12 3.4 12 6.5 L 12 8\" fill=\"none\" "
                                  "stroke=\"#FFFFFF\" stroke-width=\"1.4\"/>\n") +
                       rect(1, 7, 3, 4.6, 1, "#FFFFFF") + rect(10, 7, 3, 4.6, 1, "#FFFFFF"));
    }
    if (name == StatusBarAssetNames::padlock) {
        return svg(9, 12,
                   QStringLiteral("<path d=\"M 2.3 5.5 L 2.3 3.8 C 2.3 2.1 3.3 1 4.5 1 C 5.7 1 6.7 2.1 6.7 3.8 L 6.7 5.5\" "
                                  "fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.3\"/>\n") +
                       rect(0.5, 5.2, 8, 6.3, 1.4, "#FFFFFF"));
    }
    if (name == StatusBarAssetNames::phoneGlyph) {
        return svg(12, 12,
                   QStringLiteral("<path d=\"M 3.1 0.9 C 2.6 0.7 2.1 0.9 1.8 1.2 L 1 2 C 0.3 2.8 0.6 5 2.9 7.7 "
                                  "C 5.5 10.6 8.5 11.6 9.6 10.8 L 10.6 9.9 C 11 9.5 11 8.9 10.6 8.6 L 8.9 7.3 "
                                  "C 8.5 7 8 7 7.6 7.4 L 7 8 C 5.8 7.4 4.3 5.9 3.8 4.8 L 4.4 4.2 C 4.8 3.8 4.8 3.3 4.5 2.9 Z\" "
                                  "fill=\"#FFFFFF\"/>\n"));
    }
    if (name == StatusBarAssetNames::micIndicator) {
        // The orange disc must come first, or it would cover the white microphone.
        return svg(14, 14,
                   QStringLiteral("<circle cx=\"7\" cy=\"7\" r=\"7\" fill=\"#FF9500\"/>\n") + rect(5.2, 2.6, 3.6, 6, 1.8, "#FFFFFF") +
                       QStringLiteral("<path d=\"M 3.8 7 C 3.8 9 5.2 10.2 7 10.2 C 8.8 10.2 10.2 9 10.2 7 M 7 10.2 L 7 11.8\" "
                                      "fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1\"/>\n"));
    }
    return {};
}

// The mouse look draws its own rounder, hand-drawn-looking pictures in white.
QString mouse(const QString& kind, int value) {
    // Bars are 3.4 wide at a step of 4.6, which leaves gaps of 1.2 and ends at 3 * 4.6 + 3.4 =
    // 17.2, the picture's width. Heights run 4, 6.6, 9.2 and 11.8.
    if (kind == QLatin1String("signal")) {
        QString body;
        for (int i = 0; i < 4; ++i) {
            const double h = 4 + i * 2.6;
            body += rect(i * 4.6, 12 - h, 3.4, h, 1.7, "#FFFFFF", i < value ? "1" : faded);
        }
        return svg(17.2, 12, body);
    }
    // The number plays no part here: all three rings are drawn lit.
    if (kind == QLatin1String("wifi")) {
        QString body;
        const double rings[3][2] = {{0, 3.9}, {5.4, 7.9}, {9.4, 11.8}};
        for (const auto& ring : rings) body += fanSegment(8.5, 11.9, ring[0], ring[1], 46, "#FFFFFF", "1");
        return svg(17, 12.5, body);
    }
    // What remains is the battery, whose value counts tenths: 7 gives 0.7 and a charge 14.7 wide
    // out of 21. Values above 10 count as full, and 0 still shows a round stub 3 wide.
    const double charge = std::clamp(value / 10.0, 0.0, 1.0);
    return svg(27, 13, rect(0, 0, 24, 13, 6.5, "#FFFFFF", faded) + rect(25, 4.5, 2, 4, 1, "#FFFFFF", "0.4") +
                           rect(1.5, 1.5, std::max(21 * charge, 3.0), 10, 5, "#FFFFFF"));
}

// Tries the name patterns in turn, then the exact names. The patterns are anchored at both ends,
// so a name with an extra part matches none of them. They are static, so they are built once and
// not for each name.
std::optional<QString> drawing(const QString& name) {
    static const QRegularExpression batteryName(QStringLiteral("^icon_status_battery_(\\d+)_(white|black)(_os\\d+)?$"));
    static const QRegularExpression wifiName(QStringLiteral("^status_wifi_(?:(\\d)_)?(white|black)(_os\\d+)?$"));
    static const QRegularExpression signalName(QStringLiteral("^status_signal_level_(\\d)(_dark)?_(os\\d+)$"));
    static const QRegularExpression sosName(QStringLiteral("^status_signal_sos(_dark)?_(os\\d+)$"));
    static const QRegularExpression noServiceName(QStringLiteral("^status_signal_no_service(_dark)?$"));
    static const QRegularExpression markName(QStringLiteral("^status_(4g|5g|lte)_(white|black)(_os\\d+)?$"));
    static const QRegularExpression locationName(QStringLiteral("^status_location_(geofence_)?(white|black)(_os14)?$"));
    static const QRegularExpression silentName(QStringLiteral("^status_silent_(white|black)_os26$"));
    static const QRegularExpression mouseName(QStringLiteral("^mouse_icon_(signal|wifi|battery)_(\\d+)$"));
    QRegularExpressionMatch m;
    // An optional group that is absent reads as an empty string, which familyOf() takes as
    // classic. "icon_status_battery_50_black_os26" becomes level 50, black, os26.
    if ((m = batteryName.match(name)).hasMatch()) return battery(m.captured(1).toInt(), m.captured(2), familyOf(m.captured(3)));
    if ((m = wifiName.match(name)).hasMatch()) {
        // A Wi-Fi name without a number stands for the full fan.
        const int bars = m.captured(1).isEmpty() ? 3 : m.captured(1).toInt();
        return wifi(bars, m.captured(2), familyOf(m.captured(3)));
    }
    if ((m = signalName.match(name)).hasMatch()) {
        const QString colour = m.captured(2).isEmpty() ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
        // This pattern captures the look without its underscore, so it is put back for familyOf().
        // "status_signal_level_3_dark_os27" becomes level 3, black, os27.
        return signal(m.captured(1).toInt(), colour, familyOf(QLatin1Char('_') + m.captured(3)));
    }
    if ((m = sosName.match(name)).hasMatch()) {
        return svg(25, 12, text(0.5, 10.4, 11, QStringLiteral("SOS"), m.captured(1).isEmpty() ? "#FFFFFF" : "#000000", 650, 0.3));
    }
    if ((m = noServiceName.match(name)).hasMatch()) {
        return svg(64, 12, text(0.5, 10.2, 12, QStringLiteral("No Service"), m.captured(1).isEmpty() ? "#FFFFFF" : "#000000", 400));
    }
    if ((m = markName.match(name)).hasMatch()) return mark(m.captured(1).toUpper(), m.captured(2), familyOf(m.captured(3)));
    // The optional "_os14" is accepted but changes nothing in the drawing.
    if ((m = locationName.match(name)).hasMatch()) return location(m.captured(2), !m.captured(1).isEmpty());
    if ((m = silentName.match(name)).hasMatch()) return bell(m.captured(1));
    if ((m = mouseName.match(name)).hasMatch()) return mouse(m.captured(1), m.captured(2).toInt());
    if (name == StatusBarAssetNames::airplane || name == StatusBarAssetNames::airplaneOS16) {
        return airplane(name == StatusBarAssetNames::airplaneOS16);
    }
    if (QString drawn = glyph(name); !drawn.isEmpty()) return drawn;
    // No value, rather than an empty picture, lets main() stop with the missing name.
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_status_bar_assets OUTDIR\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself with any missing parents, and also succeeds when it is already
    // there.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create the output folder\n");
        return 1;
    }
    int written = 0;
    // The first name that fails ends the run with 1. Pictures written before it stay in the
    // folder.
    for (const QString& name : StatusBarAssetNames::all()) {
        const std::optional<QString> picture = drawing(name);
        if (!picture) {
            std::fprintf(stderr, "no drawing for %s\n", qPrintable(name));
            return 1;
        }
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
        // leaves an earlier picture whole. The checks below run in order and stop at the first
        // failure.
        QSaveFile file(out.filePath(name + QStringLiteral(".svg")));
        if (!file.open(QIODevice::WriteOnly) || file.write(picture->toUtf8()) < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        ++written;
    }
    std::printf("%d pictures\n", written);
    return 0;
}
