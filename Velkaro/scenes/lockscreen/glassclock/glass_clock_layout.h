#pragma once

#include <limits>

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/font.h"

#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

// Where the glass clock's digits go: their font, their outline and the wallpaper behind them, in points.
namespace velkaro {

// Digit height and the box the digits are centred in, from the time label font's cap height.
struct GlassClockSizes {
    double digitHeight;
    double boxHeight;
};
GlassClockSizes glassClockSizes(Appearance look, double capHeight);

// How wide the glyphs may run, in points, and how many of the text's UTF-16 units the glyphs then hold: a
// time far longer than the screen is cut before any glyph work beyond the cut.
struct GlassClockWidthBound {
    double maximumWidth = std::numeric_limits<double>::infinity();
    qsizetype* unitsDrawn = nullptr;
};

// The font whose digits are digitHeight tall in the look.
ui::Font glassClockFont(Appearance look, double digitHeight);
// From os27 on: the rounded bold face sized so that its digit 1 is exactly digitHeight tall.
ui::Font glassClockFontOS27(double digitHeight);

// The text's glyph outlines, one UTF-16 unit after another, pen from 0 on the baseline, y downwards; colons
// lifted and every glyph tracked as the look sets them (none of that when `plain`).
QPainterPath glassClockGlyphs(const QString& text, const ui::Font& font, Appearance look, double digitHeight, bool plain = false,
                              const GlassClockWidthBound& bound = {});

// The outline moved so that it is centred on the view horizontally and its top lies boxHeight / 2 above the
// label's vertical centre.
QPainterPath placedGlassClockOutline(const QPainterPath& glyphs, const QRectF& viewBounds, const QRectF& labelRect, double boxHeight);

// The wallpaper of `pixels` filling the view, centred, as the lock screen shows it.
QRectF glassClockWallpaperRect(const QSize& pixels, const QRectF& viewBounds);

}  // namespace velkaro
