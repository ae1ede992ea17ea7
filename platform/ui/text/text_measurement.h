#pragma once

#include "platform/ui/text/attributed_string.h"

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

struct TextLayoutOptions {
    double width = 0;       // available width in points; 0, negative or infinite: unbounded
    int numberOfLines = 0;  // 0: as many as the text needs
    // Overrides the paragraph style's mode; truncation applies to the last line shown.
    std::optional<LineBreakMode> lineBreakMode{};
    std::optional<TextAlignment> alignment{};  // overrides the paragraph style's
    // What unattributed runs use.
    Font defaultFont{};
    Color defaultColor = Color::black();
    // Replaces the ellipsis ("…" with the attributes of the last character kept) on truncated lines.
    std::optional<AttributedString> truncationToken{};
    // Colour emoji laid out from advances kept for the process and drawn by the layout itself: the
    // font engine decodes a bitmap emoji's picture on every layout otherwise. Lines, sizes and
    // pixels come out as without it.
    bool keepsEmojiAdvances = false;

    friend bool operator==(const TextLayoutOptions&, const TextLayoutOptions&) = default;
};

struct TextLine {
    Rect rect;         // in layout coordinates: top-left at (0, 0), lines below each other
    double baseline;  // y of the baseline in layout coordinates
    TextRange range;  // the characters of the source the line stands for
    bool truncated = false;
};

// Text laid out once: measuring and drawing read the same lines, so a bubble sized by size() fits
// exactly what draw() paints. The paragraph style of the first character applies to all the text.
class TextMeasurement {
public:
    TextMeasurement(const AttributedString& text, const TextLayoutOptions& options);

    // Widest line by the total height of the lines (not rounded).
    Size size() const;
    int lineCount() const { return static_cast<int>(lines().size()); }
    const std::vector<TextLine>& lines() const;
    double firstBaseline() const;  // 0 without lines
    double lastBaseline() const;
    bool isTruncated() const;

    // Geometry in layout coordinates, for hit tests and carets. Indices are UTF-16 positions in
    // the source text; on a truncated line only the kept start maps back exactly.
    // The character under a point, none when the point is beside every line.
    std::optional<qsizetype> characterIndexAt(Point point) const;
    // The box of one character on its line; an empty rect for an index not shown.
    Rect characterRect(qsizetype index) const;
    // A caret of the given width before the index (at the end of the text for length()).
    Rect caretRect(qsizetype index, double width = 2) const;

    // Paints the text with the layout's top-left at origin (points in the painter's units).
    // Onto a raster device the origin lands on its sub-pixel position rounded to 1/64 pixel; drawn
    // again there at the same scale, the text is rasterised once and later draws copy those pixels,
    // which are the first drawing's.
    void draw(QPainter& painter, Point origin) const;
    // How many times this layout was rasterised for reuse.
    int rasterizationCount() const;

private:
    struct Impl;
    struct Raster;
    std::shared_ptr<const Impl> impl_;
};

// The size text needs at a width and line limit, rounded up to whole points as labels and bubbles use it.
Size boundingSize(const AttributedString& text, const TextLayoutOptions& options);
Size boundingSize(const TextMeasurement& layout);

// One line of plain text painted into a box at the size a label sets it (a font's QFont alone paints at
// the paint device's resolution): placed by `alignment` (left, right or centred; top, bottom or
// centred) and truncated at the box's width.
void drawTextLine(QPainter& painter, const QString& text, const Font& font, const Color& color, const Rect& box,
                  Qt::Alignment alignment);

}  // namespace ui
