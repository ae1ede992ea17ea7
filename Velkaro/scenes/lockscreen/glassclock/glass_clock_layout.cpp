/*
 * Works out the glass clock's geometry in points. A cap height gives the digit height, the digit
 * height gives a font, and the font's glyphs are joined into one path that is finally moved over
 * the time label. For the later looks the font is sized by measuring a glyph, so the font code
 * calls the glyph code, in its plain mode.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock_layout.h"

#include "Velkaro/scenes/lockscreen/glassclock/glass_digit_style.h"

#include <QRawFont>

#include <algorithm>

namespace velkaro {

namespace {

constexpr double os27HeightFactor = 1.1609666154016094;
constexpr double os26DigitsToFontSize = 0.7045;
constexpr double os27DigitsToFontSize = 0.7256;
constexpr double os27ProbeSize = 100;

bool os27Style(Appearance look) { return GlassDigitStyle::forLook(look).laterDigits; }

// Tries two spellings of a face: for SF Pro Rounded and Bold, first "SF Pro Rounded Bold", then
// "SFProRounded-Bold".
std::optional<ui::Font> namedFace(const QString& family, const QString& weight, double size) {
    if (auto font = ui::Font::named(family + u' ' + weight, size)) return font;
    return ui::Font::named(QString(family).remove(u' ') + u'-' + weight, size);
}

}  // namespace

GlassClockSizes glassClockSizes(Appearance look, double capHeight) {
    if (!os27Style(look)) return {capHeight, capHeight};
    // A cap height of 100 gives digits about 111.4 tall in a box of about 113.0.
    return {capHeight * os27HeightFactor * 286 / 298, capHeight * os27HeightFactor * 290 / 298};
}

ui::Font glassClockFont(Appearance look, double digitHeight) {
    if (os27Style(look)) return glassClockFontOS27(digitHeight);
    const double size = digitHeight / os26DigitsToFontSize;
    return namedFace(QStringLiteral("SF Pro Display"), QStringLiteral("Semibold"), size)
        .value_or(ui::Font::systemFont(size, ui::FontWeight::Semibold));
}

ui::Font glassClockFontOS27(double digitHeight) {
    const auto probe = namedFace(QStringLiteral("SF Pro Rounded"), QStringLiteral("Bold"), os27ProbeSize);
    if (!probe) return ui::Font::systemFont(digitHeight / os27DigitsToFontSize, ui::FontWeight::Bold);
    const double one = glassClockGlyphs(QStringLiteral("1"), *probe, Appearance::os27, digitHeight, true).boundingRect().height();
    // Outlines grow in proportion to the font size, so one measurement is enough: a 1 that is 70
    // tall at size 100 needs size 120 to be 84 tall. A 1 with next to no height is not divided by.
    if (one > 1) return probe->withSize(digitHeight * os27ProbeSize / one);
    return probe->withSize(digitHeight / os27DigitsToFontSize);
}

QPainterPath glassClockGlyphs(const QString& text, const ui::Font& font, Appearance look, double digitHeight, bool plain,
                              const GlassClockWidthBound& bound) {
    QRawFont raw = QRawFont::fromFont(font.qFont());
    raw.setPixelSize(font.pointSize());  // one pixel of the raw font is one of our points
    const bool later = os27Style(look);
    const double colonLift = plain ? 0 : (later ? 0.145 * digitHeight : 12.7 * digitHeight / 90.2);
    const double tracking = plain ? 0 : (later ? -0.0519 * digitHeight : -2.11 * digitHeight / 90.2);
    const double tighterOne = plain || !later ? 0 : 0.015 * digitHeight;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double pen = 0;
    qsizetype drawn = 0;
    for (const QChar unit : text) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(unit));
        if (!glyphs.isEmpty()) {
            // y runs downwards, so the negative shift lifts the colon.
            const QPainterPath glyph = raw.pathForGlyph(glyphs.first()).translated(pen, unit == u':' ? -colonLift : 0);
            if (!glyph.isEmpty()) {
                // The first visible glyph is taken however narrow the bound is. A later one that
                // would overrun it ends the loop before it is added or counted.
                if (!path.isEmpty() && path.boundingRect().united(glyph.boundingRect()).width() > bound.maximumWidth) break;
                path.addPath(glyph);
            }
            const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
            // The tighter step after a 1 moves the glyph that follows it. At a digit height of 80
            // the later looks step back 4.152, and 1.2 more after a 1.
            pen += (advances.isEmpty() ? 0 : advances.first().x()) + tracking - (unit == u'1' ? tighterOne : 0);
        }
        ++drawn;
    }
    if (bound.unitsDrawn) *bound.unitsDrawn = drawn;
    return path;
}

QPainterPath placedGlassClockOutline(const QPainterPath& glyphs, const QRectF& viewBounds, const QRectF& labelRect, double boxHeight) {
    const QRectF box = glyphs.boundingRect();
    const double left = viewBounds.center().x() - box.width() / 2;
    const double top = labelRect.center().y() - boxHeight / 2;
    return glyphs.translated(left - box.left(), top - box.top());
}

QRectF glassClockWallpaperRect(const QSize& pixels, const QRectF& viewBounds) {
    if (pixels.isEmpty()) return {};
    // The larger ratio covers the view both ways: 1000 by 1000 pixels in a 390 by 844 view give k
    // = 0.844, and the picture overhangs by 227 points on the left and right.
    const double k = std::max(viewBounds.width() / pixels.width(), viewBounds.height() / pixels.height());
    QRectF rect(0, 0, pixels.width() * k, pixels.height() * k);
    rect.moveCenter(viewBounds.center());
    return rect;
}

}  // namespace velkaro
