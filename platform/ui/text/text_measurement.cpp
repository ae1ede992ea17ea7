/*
 * Lays attributed text out with QTextLayout, answers questions about its lines and paints it. The
 * runs first become formats whose letter spacing makes room for pictures, equal-width digits and
 * emoji; the constructor then makes the lines, rebuilds the last one around a token when it must
 * be truncated, and places them from top to bottom. Queries map between source indices and Qt
 * lines through tables filled at that time. Drawing paints directly at first and keeps the pixels
 * once the same placement comes twice in a row, so it updates state although it is const.
 */
#include "platform/ui/text/text_measurement.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

// Stands in for an attachment in the laid-out text: a space that never breaks, widened to the picture.
constexpr QChar attachmentStandIn{0x00A0};
constexpr QChar ellipsis{0x2026};
// Takes the place of a missing width. It is finite, so the arithmetic on line widths and indents
// still works.
constexpr double unboundedWidth = 1.0e7;

// The position counts in the text of the block it was prepared for, which for a truncated line is
// the rebuilt line and not the source.
struct AttachmentSpot {
    qsizetype position;
    Image image;
    Rect bounds;
};

// Kept advances are dropped beyond this many, so odd texts cannot grow the table without end.
constexpr qsizetype keptEmojiAdvanceLimit = 4096;

// The font holds the emoji family alone. Its ascent and descent are kept here because the laid-out
// characters use another face, whose line metrics know nothing of the emoji's height.
struct EmojiSpot {
    qsizetype position;
    QString cluster;
    QFont font;
    double ascent, descent;
};

// The attributed text turned into what QTextLayout takes.
struct PreparedText {
    // As long as the source text: line ends and attachment characters are swapped one code unit
    // for one, so a position here is the same index in the source. Formats, spots and line ranges
    // rely on this.
    QString text;
    QList<QTextLayout::FormatRange> formats;
    std::vector<AttachmentSpot> attachments;
    std::vector<EmojiSpot> emoji;
};

// An empty size alone is replaced; the origin stays, so a picture without a size can still be
// lifted or dropped.
Rect attachmentBounds(const TextAttachment& attachment) {
    Rect bounds = attachment.bounds;
    if (bounds.size.isEmpty()) bounds.size = attachment.image.size();
    return bounds;
}

// Measured on the device the layouts use, since the result is subtracted from or added to advances
// made there.
double advanceOf(const QFont& font, QChar character) {
    return QFontMetricsF(font, textLayoutDevice()).horizontalAdvance(character);
}

// Widest digit of the font: digits are widened to it for monospaced digits.
double widestDigit(const QFont& font) {
    double widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) widest = std::max(widest, advanceOf(font, QLatin1Char(digit)));
    return widest;
}

// The advance the font engine gives an emoji in the emoji face, kept for the process.
double keptEmojiAdvance(const QFont& emojiFont, const QString& cluster) {
    static QMutex mutex;
    static QHash<QString, double> advances;
    // The separator keeps the end of the font key from running into the cluster, so two different
    // pairs do not share a key.
    const QString key = emojiFont.key() + QChar(0x1f) + cluster;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = advances.constFind(key); found != advances.constEnd()) return *found;
    }
    // Measured outside the lock, so a slow measurement does not hold up other threads. Two threads
    // may measure the same emoji at once; the later insert then stores the same advance again.
    const double advance = QFontMetricsF(emojiFont, textLayoutDevice()).horizontalAdvance(cluster);
    const QMutexLocker lock(&mutex);
    // The whole table is emptied at the limit before the new entry goes in, so it holds at most
    // 4096 advances.
    if (advances.size() >= keptEmojiAdvanceLimit) advances.clear();
    advances.insert(key, advance);
    return advance;
}

// Without font merging Qt does not borrow missing glyphs from other fonts, so advances measured
// with this font belong to the one family given.
QFont singleFamily(QFont font, const QString& family) {
    font.setFamilies({family});
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// An emoji laid out from its kept advance takes the font's own face alone.
QTextCharFormat charFormat(const TextAttributes& attributes, const TextLayoutOptions& options, double extraSpacing,
                           bool invisible, bool keptEmoji = false) {
    const Font font = attributes.font.value_or(options.defaultFont);
    QFont qfont = font.qFont();
    if (keptEmoji) qfont = singleFamily(qfont, qfont.families().value(0));
    // The kern and the extra advance share one letter spacing: a kern of 1 with an extra of 0.5
    // gives 1.5 after the character.
    qfont.setLetterSpacing(QFont::AbsoluteSpacing, attributes.kern.value_or(0) + extraSpacing);
    qfont.setStrikeOut(attributes.strikethroughStyle != UnderlineStyle::None);
    // Pair kerning would undo the equal digit advances and the kept emoji advances.
    if (font.hasMonospacedDigits() || keptEmoji) qfont.setKerning(false);
    QTextCharFormat format;
    format.setFont(qfont, QTextCharFormat::FontPropertiesAll);
    // Clear text still takes its full advance, which is what holds the room for a picture or emoji
    // painted on top later.
    const QColor foreground = invisible ? QColor(Qt::transparent)
                                        : attributes.foregroundColor.value_or(options.defaultColor).toQt();
    if (attributes.strokeWidth && *attributes.strokeWidth != 0) {
        // At 20 points a strokeWidth of -3 gives a pen 0.6 wide and keeps the fill; +3 gives the
        // same pen with a clear fill.
        const double width = std::fabs(*attributes.strokeWidth) * font.pointSize() / 100.0;
        format.setTextOutline(QPen(attributes.strokeColor.value_or(attributes.foregroundColor.value_or(options.defaultColor)).toQt(), width));
        format.setForeground(*attributes.strokeWidth > 0 ? QColor(Qt::transparent) : foreground);
    } else {
        format.setForeground(foreground);
    }
    if (attributes.backgroundColor) format.setBackground(attributes.backgroundColor->toQt());
    if (attributes.underlineStyle != UnderlineStyle::None) {
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        if (attributes.underlineColor) format.setUnderlineColor(attributes.underlineColor->toQt());
    }
    return format;
}

// Each emoji of the range that the font's own face lacks and the emoji face has is laid out in the own
// face alone, drawn clear and spaced to the emoji's kept advance, the emoji itself kept for drawing;
// its line takes the emoji face's height. The characters stay, so lines break where they would.
void keepEmojiAdvances(PreparedText& prepared, TextRange range, const QFont& qfont, std::vector<double>& extra,
                       std::vector<bool>& emoji) {
    // Has to match the font that charFormat picks for a kept emoji, with one family and no
    // kerning; otherwise the spacing worked out below would not add up to the emoji's advance.
    QFont own = singleFamily(qfont, qfont.families().value(0));
    own.setKerning(false);
    const QFont face = singleFamily(qfont, Font::emojiFamily());
    const QFontMetricsF ownMetrics(own, textLayoutDevice()), faceMetrics(face, textLayoutDevice());
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, prepared.text);
    clusters.setPosition(int(range.location));
    for (qsizetype at = range.location; at < range.end();) {
        const int next = clusters.toNextBoundary();
        // A cluster is cut at the end of the run, because the rest belongs to a run that may have
        // another font. No further boundary (-1) also ends it there.
        const qsizetype end = next < 0 ? range.end() : std::min<qsizetype>(next, range.end());
        const QString cluster = prepared.text.mid(at, end - at);
        // The first code point decides for the whole cluster, so joiners and modifiers after it
        // are not looked up themselves.
        const char32_t first = cluster.toUcs4().value(0);
        // Emoji faces also hold plain digits and signs such as #, so ASCII is left to the text's
        // own face.
        if (first > 0x7f && faceMetrics.inFontUcs4(first) && !ownMetrics.inFontUcs4(first)) {
            prepared.emoji.push_back({at, cluster, face, faceMetrics.ascent(), faceMetrics.descent()});
            // If the emoji is 20 wide and the own face gives the cluster 9, the spacing is 11 and
            // the cluster again takes 20.
            const double spacing = keptEmojiAdvance(face, cluster) - ownMetrics.horizontalAdvance(cluster);
            // The units of a cluster get equal values so that they stay in one format span; a span
            // border inside would break the cluster up.
            for (qsizetype i = at; i < end; ++i) {
                extra[i] += spacing;
                emoji[i] = true;
            }
        }
        at = end;
    }
}

// Works in two passes over the runs. The first collects the extra advances, the second turns them
// into formats. They cannot be joined, because a digit at the start of a run also widens the last
// character of the run before it.
PreparedText prepare(const AttributedString& source, const TextLayoutOptions& options) {
    PreparedText prepared;
    prepared.text = source.string();
    // QTextLayout breaks lines only at line separators.
    prepared.text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto addFormat = [&](qsizetype start, qsizetype length, const QTextCharFormat& format) {
        prepared.formats.append({static_cast<int>(start), static_cast<int>(length), format});
    };
    // Extra advance per character: attachments widen to their bounds; monospaced digits widen to the
    // widest digit, half after the digit and half after the character before it.
    std::vector<double> extra(prepared.text.size(), 0.0);
    std::vector<bool> invisible(prepared.text.size(), false);
    std::vector<bool> keptEmoji(prepared.text.size(), false);
    source.enumerateRuns([&](TextRange range, const TextAttributes& attributes) {
        const Font font = attributes.font.value_or(options.defaultFont);
        const QFont qfont = font.qFont();
        // Has to come before the loop over the characters, which reads the emoji marks to decide
        // where a digit's widening goes.
        if (options.keepsEmojiAdvances) keepEmojiAdvances(prepared, range, qfont, extra, keptEmoji);
        const double digitWidth = font.hasMonospacedDigits() ? widestDigit(qfont) : 0;
        for (qsizetype at = range.location; at < range.end(); ++at) {
            const QChar c = prepared.text.at(at);
            if (c == AttributedString::attachmentCharacter && attributes.attachment) {
                const Rect bounds = attachmentBounds(*attributes.attachment);
                prepared.text[at] = attachmentStandIn;
                prepared.attachments.push_back({at, attributes.attachment->image, bounds});
                extra[at] += bounds.width() - advanceOf(qfont, attachmentStandIn);
                invisible[at] = true;
            } else if (font.hasMonospacedDigits() && c.isDigit() && c.unicode() < 128) {
                // With a widest digit of 10 and a "1" of 6, widen is 4, 2 on either side, which
                // centres the digit in its cell.
                const double widen = digitWidth - advanceOf(qfont, c);
                // An emoji before the digit keeps its own spacing: its characters share one.
                const bool afterEmoji = at > 0 && keptEmoji[at - 1];
                extra[at] += afterEmoji ? widen : widen / 2;
                // The first character of the text has none before it and takes both halves itself.
                // For "11" with a widen of 4 the extras become 6 and 2: together 8, so two digits
                // of 6 fill two cells of 10.
                if (!afterEmoji) extra[at > 0 ? at - 1 : at] += widen / 2;
            }
        }
        return true;
    });
    // One format per span of equal spacing within each run.
    source.enumerateRuns([&](TextRange range, const TextAttributes& attributes) {
        qsizetype spanStart = range.location;
        // Runs one step past the last character so that the open span is closed at the end of the
        // run. Extras of 0, 0, 2 give a span of two characters and a span of one.
        for (qsizetype at = range.location + 1; at <= range.end(); ++at) {
            if (at < range.end() && extra[at] == extra[spanStart] && invisible[at] == invisible[spanStart] &&
                keptEmoji[at] == keptEmoji[spanStart])
                continue;
            addFormat(spanStart, at - spanStart,
                      charFormat(attributes, options, extra[spanStart], invisible[spanStart] || keptEmoji[spanStart], keptEmoji[spanStart]));
            spanStart = at;
        }
        return true;
    });
    return prepared;
}

// The style at the first character governs the whole layout; styles set further on are not read.
// Empty text gets the defaults.
ParagraphStyle paragraphStyleOf(const AttributedString& text) {
    return text.attributesAt(0).paragraphStyle.value_or(ParagraphStyle{});
}

bool isTruncating(LineBreakMode mode) {
    return mode == LineBreakMode::ByTruncatingHead || mode == LineBreakMode::ByTruncatingMiddle ||
           mode == LineBreakMode::ByTruncatingTail;
}

// One QTextLayout with its lines made (positions set later).
struct LaidOutBlock {
    // Held by pointer because a QTextLayout can be neither copied nor moved, while blocks are
    // moved into a vector.
    std::unique_ptr<QTextLayout> layout;
    PreparedText prepared;
    TextRange sourceRange;  // for a truncated line: what it replaces
    bool truncated = false;
};

// The layout's own font is a plain default, as the formats bring a font for each run. Centre and
// right alignment are not set here: the constructor moves those lines itself, so Qt has just left
// and justified lines to handle.
std::unique_ptr<QTextLayout> makeLayout(const PreparedText& prepared, QTextOption::WrapMode wrap, bool justify) {
    auto layout = std::make_unique<QTextLayout>(prepared.text, QFont(), textLayoutDevice());
    QTextOption option;
    option.setWrapMode(wrap);
    // Design metrics keep advances free of hinting to the pixel grid, so widths measured once also
    // hold when the text is painted at another scale.
    option.setUseDesignMetrics(true);
    option.setAlignment(justify ? Qt::AlignJustify : Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setFormats(prepared.formats);
    layout->setCacheEnabled(true);
    return layout;
}

bool startsParagraph(const QString& text, int position) {
    return position == 0 || text.at(position - 1) == QChar::LineSeparator;
}

// The natural width of text on one line.
double singleLineWidth(const AttributedString& text, const TextLayoutOptions& options) {
    const PreparedText prepared = prepare(text, options);
    auto layout = makeLayout(prepared, QTextOption::NoWrap, false);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setLineWidth(unboundedWidth);
    const double width = line.isValid() ? line.naturalTextWidth() : 0;
    layout->endLayout();
    return width;
}

// Keeps a gap from opening between the kept words and the token. Text made of spaces alone becomes
// empty.
AttributedString trimmedTrailingSpace(AttributedString text) {
    qsizetype keep = text.length();
    while (keep > 0 && text.string().at(keep - 1).isSpace()) --keep;
    return text.substring({0, keep});
}

// Grapheme boundaries of a range, so truncation never splits a character.
std::vector<qsizetype> boundaries(const QString& text, TextRange range) {
    std::vector<qsizetype> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(range.location);
    // The start goes in even when it is not a boundary itself, and -1 after the last boundary ends
    // the loop. A range of n graphemes gives n + 1 cuts: "abc" gives 0, 1, 2, 3.
    for (qsizetype p = range.location; p >= 0 && p <= range.end(); p = finder.toNextBoundary()) result.push_back(p);
    if (result.empty() || result.back() != range.end()) result.push_back(range.end());
    return result;
}

// The last line rebuilt as kept text plus the token, the longest that fits `width`.
AttributedString truncatedLine(const AttributedString& source, TextRange range, LineBreakMode mode,
                               const TextLayoutOptions& options, double width) {
    AttributedString token;
    if (options.truncationToken) {
        token = *options.truncationToken;
    } else {
        // The ellipsis takes the look of the last character it stands for, but not its picture.
        // The lower bound of 0 covers an empty range at the start of the text.
        const qsizetype last = std::max<qsizetype>(0, range.end() - 1);
        TextAttributes attributes = source.attributesAt(last);
        attributes.attachment.reset();
        token = AttributedString(QString(ellipsis), attributes);
    }
    const std::vector<qsizetype> cuts = boundaries(source.string(), range);
    // candidate(k): k graphemes kept, split according to the mode.
    auto candidate = [&](std::size_t k) {
        const std::size_t count = cuts.size() - 1;
        // In the middle mode an odd grapheme goes to the head: k = 5 keeps 3 in front of the token
        // and 2 behind it. The head mode keeps all k behind, the tail mode all k in front.
        const std::size_t head = mode == LineBreakMode::ByTruncatingHead ? 0
                                 : mode == LineBreakMode::ByTruncatingMiddle ? (k + 1) / 2
                                                                             : k;
        const std::size_t tail = k - head;
        AttributedString line = trimmedTrailingSpace(source.substring({range.location, cuts[head] - range.location}));
        line.append(token);
        const qsizetype tailStart = cuts[count - tail];
        line.append(source.substring({tailStart, range.end() - tailStart}));
        return line;
    };
    std::size_t low = 0, high = cuts.size() - 1;
    // The largest k whose line fits; k = 0 (the token alone) is the fallback.
    while (low < high) {
        // Rounds up so that low moves on each time a candidate fits; rounded down, low 3 and high
        // 4 would try 3 forever. With five graphemes of which three fit, 3 is tried, then 4, and
        // the search ends. It counts on the width growing with k.
        const std::size_t mid = (low + high + 1) / 2;
        if (singleLineWidth(candidate(mid), options) <= width) low = mid;
        else high = mid - 1;
    }
    // When later paragraphs forced the truncation, low can reach the full count: the whole line is
    // kept and the token follows it.
    return candidate(low);
}

// Where a layout lands in device pixels: drawings agree pixel for pixel when scale and sub-pixel
// phase agree, whatever whole pixel they start at.
struct RasterPlacement {
    double scale = 0;
    QPointF phase;  // in 1/64 pixel steps, as glyph positions are kept
    friend bool operator==(const RasterPlacement&, const RasterPlacement&) = default;
};

constexpr double phaseSteps = 64;

// Only plain scaled and moved painters onto raster devices, drawing source-over, can take copied pixels.
std::optional<std::pair<RasterPlacement, QPoint>> rasterPlacement(const QPainter& painter, Point origin) {
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform& t = painter.transform();
    // Rotation, shear, mirroring and unequal scales are turned down, as a kept picture can be
    // moved but not reshaped. The device transform has to equal the plain one because the picture
    // is later drawn with the transform reset, straight at device pixels.
    if (!engine || engine->type() != QPaintEngine::Raster || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        t.type() > QTransform::TxScale || t.m11() != t.m22() || !(t.m11() > 0) || painter.deviceTransform() != t)
        return std::nullopt;
    const QPointF device = t.map(origin.toQt());
    // Checked before the conversion to int, which is undefined for infinite or NaN values.
    if (!std::isfinite(device.x()) || !std::isfinite(device.y())) return std::nullopt;
    const QPoint whole(int(std::floor(device.x())), int(std::floor(device.y())));
    // A device x of 10.3 gives the pixel 10 and the phase 19/64; -0.25 gives the pixel -1 and the
    // phase 48/64. Rounding can bring the phase up to 1, as for 10.999, which still lands in the
    // right place.
    const QPointF phase(std::round((device.x() - whole.x()) * phaseSteps) / phaseSteps,
                        std::round((device.y() - whole.y()) * phaseSteps) / phaseSteps);
    return std::pair{RasterPlacement{t.m11(), phase}, whole};
}

// Paints a layout's top-left at a whole pixel plus the placement's phase.
QTransform placedTransform(const RasterPlacement& placement, QPoint whole) {
    // Points are scaled first and then shifted, so the phase stays in device pixels whatever the
    // scale.
    return QTransform::fromTranslate(whole.x() + placement.phase.x(), whole.y() + placement.phase.y())
        .scale(placement.scale, placement.scale);
}

// The smallest rect holding every pixel that is not fully transparent, in a premultiplied picture
// (where transparent pixels are all zero, so empty rows compare as a block).
QRect inkBounds(const QImage& image) {
    const int width = image.width();
    const std::vector<QRgb> emptyRow(std::size_t(width), 0);
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::memcmp(line, emptyRow.data(), emptyRow.size() * sizeof(QRgb)) == 0) continue;
        int first = 0;
        while (first < width && qAlpha(line[first]) == 0) ++first;
        // Past this check the row holds at least one visible pixel, so the search from the right
        // below needs no bound.
        if (first == width) continue;
        int last = width - 1;
        while (qAlpha(line[last]) == 0) --last;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first), right = std::max(right, last);
    }
    // Both corners are inclusive: ink in columns 3 to 7 gives a width of 5.
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// The text's pixels at one placement, cropped to their ink; offset from the whole pixel of the origin.
struct TextMeasurement::Raster {
    RasterPlacement placement;
    QImage image;
    QPoint offset;
};

struct TextMeasurement::Impl {
    // The main block comes first; a truncated last line follows as a block of its own, with its
    // own text.
    std::vector<LaidOutBlock> blocks;
    std::vector<TextLine> lines;
    // Runs parallel to lines: entry i tells where lines[i] came from, so both have to grow
    // together.
    std::vector<std::pair<std::size_t, int>> lineSources;  // block and line index of each line

    struct Position {
        QTextLine line;        // the Qt line holding the index
        int cursor;            // the index in that line's block text
        // Points into lines, so it holds only as long as that vector is left alone.
        const TextLine* shown;
    };
    // Where a source index falls; the end of the text counts when allowEnd is set.
    std::optional<Position> positionOf(qsizetype index, bool allowEnd) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TextRange& range = lines[i].range;
            const bool last = i + 1 == lines.size();
            // An index on the border of two lines belongs to the one that starts there: with {0,
            // 6} and {6, 5}, 6 falls on the second line, and 11 counts only with allowEnd.
            if (index < range.location || index > range.end() || (index == range.end() && !(allowEnd && last))) continue;
            const auto& block = blocks[lineSources[i].first];
            const QTextLine line = block.layout->lineAt(lineSources[i].second);
            // The main block is laid out from the full text, so the index is already its cursor. A
            // truncated block counts from its own start.
            const int cursor = block.truncated ? line.textStart() + static_cast<int>(index - range.location) : static_cast<int>(index);
            // A truncated line shows less than it stands for: if it covers 40 units but shows 12,
            // index 30 lands at the end of the line.
            return Position{line, std::min(cursor, line.textStart() + line.textLength()), &lines[i]};
        }
        return std::nullopt;
    }

    Size size;
    std::optional<double> clipWidth;

    void paint(QPainter& painter, Point origin) const;
    Raster rasterize(const RasterPlacement& placement) const;

    // Drawing state: the placement last drawn directly, and the pixels kept once drawn there twice.
    mutable std::optional<RasterPlacement> lastPlacement;
    // Stays while other placements are drawn once, and is replaced when another one comes twice in
    // a row.
    mutable std::optional<Raster> raster;
    mutable int rasterizations = 0;
};

TextMeasurement::TextMeasurement(const AttributedString& text, const TextLayoutOptions& options) {
    auto impl = std::make_shared<Impl>();
    const ParagraphStyle style = paragraphStyleOf(text);
    const LineBreakMode mode = options.lineBreakMode.value_or(style.lineBreakMode);
    const TextAlignment alignment = options.alignment.value_or(style.alignment);
    // Zero, negative, infinite and NaN widths count as no width.
    const bool bounded = options.width > 0 && std::isfinite(options.width);
    const double width = bounded ? options.width : unboundedWidth;
    const int limit = std::max(0, options.numberOfLines);
    // Leaves an Impl without lines; the queries and draw check for that instead of for a missing
    // layout.
    if (text.isEmpty()) {
        impl_ = std::move(impl);
        return;
    }
    // With one line, just the clipping and truncating modes lay the text out unwrapped. The
    // wrapping modes still break it and show the first line, cut at the break.
    const bool singleLine = limit == 1 && mode != LineBreakMode::ByWordWrapping && mode != LineBreakMode::ByCharWrapping;
    const QTextOption::WrapMode wrap = singleLine ? QTextOption::NoWrap
                                       : mode == LineBreakMode::ByCharWrapping ? QTextOption::WrapAnywhere
                                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere;
    const bool justify = alignment == TextAlignment::Justified && bounded;

    LaidOutBlock main{nullptr, prepare(text, options), {}, false};
    main.layout = makeLayout(main.prepared, wrap, justify);
    // A copy of its own, because main is moved away below while the indents and the paragraph
    // spacing still read this text.
    const QString laidText = main.prepared.text;

    auto indentAt = [&](int position) { return startsParagraph(laidText, position) ? style.firstLineHeadIndent : style.headIndent; };
    // Makes at most `count` lines (0: all); returns where the text stopped.
    auto makeLines = [&](QTextLayout& layout, int count) {
        // Starting again drops the lines made before, which lets the truncation below call this a
        // second time on the same layout.
        layout.beginLayout();
        int made = 0;
        while (count == 0 || made < count) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            // An indent wider than the text area gives a width of 0 instead of a negative one.
            line.setLineWidth(std::max(0.0, width - indentAt(line.textStart())));
            ++made;
        }
        layout.endLayout();
        const int lines = layout.lineCount();
        return lines == 0 ? 0 : layout.lineAt(lines - 1).textStart() + layout.lineAt(lines - 1).textLength();
    };

    const int end = makeLines(*main.layout, limit);
    const int madeLines = main.layout->lineCount();
    bool overflowsLines = end < laidText.size();
    // The small tolerance keeps rounding in the widths from truncating a line that fits exactly.
    const bool overflowsWidth = bounded && madeLines > 0 && main.layout->lineAt(madeLines - 1).naturalTextWidth() > width - indentAt(main.layout->lineAt(madeLines - 1).textStart()) + 1e-6;
    // With several lines the token goes to the tail whatever the mode; head and middle truncation
    // apply to a limit of one.
    const LineBreakMode truncation = limit == 1 ? mode : LineBreakMode::ByTruncatingTail;
    if (madeLines > 0 && isTruncating(mode) && (overflowsLines || (singleLine && overflowsWidth))) {
        const QTextLine last = main.layout->lineAt(madeLines - 1);
        // Taken out now, because the QTextLine is no longer valid once the layout is cleared or
        // made again.
        const int lastStart = last.textStart();
        // The last line stands for the rest of its paragraph; later paragraphs only force the token.
        qsizetype paragraphEnd = laidText.indexOf(QChar::LineSeparator, lastStart);
        if (paragraphEnd < 0) paragraphEnd = laidText.size();
        // For "a\nb" limited to one line the range is {0, 1}: the line becomes "a" and the token,
        // although "a" alone would fit.
        const TextRange range{lastStart, paragraphEnd - lastStart};
        // A count of 0 would mean no limit, so a lone line is removed by clearing the layout
        // rather than by asking for zero lines.
        if (madeLines == 1)
            main.layout->clearLayout();
        else
            makeLines(*main.layout, madeLines - 1);
        const AttributedString line = truncatedLine(text, range, truncation, options, width - indentAt(lastStart));
        // The block answers for the source up to the end of the text, so indices in the hidden
        // part still map to the truncated line.
        LaidOutBlock block{nullptr, prepare(line, options), {lastStart, laidText.size() - lastStart}, true};
        block.layout = makeLayout(block.prepared, QTextOption::NoWrap, false);
        makeLines(*block.layout, 1);
        impl->blocks.push_back(std::move(main));
        impl->blocks.push_back(std::move(block));
    } else {
        if (singleLine && overflowsWidth && mode == LineBreakMode::ByClipping) impl->clipWidth = width;
        impl->blocks.push_back(std::move(main));
    }

    // Widest line, for alignment when the width is unbounded.
    double widest = 0;
    for (const auto& block : impl->blocks)
        for (int i = 0; i < block.layout->lineCount(); ++i) {
            const QTextLine line = block.layout->lineAt(i);
            // The text of a truncated line starts at 0, so its indent has to be looked up at its
            // place in the source.
            widest = std::max(widest, line.naturalTextWidth() + (block.truncated ? indentAt(block.sourceRange.location) : indentAt(line.textStart())));
        }
    // Without a width, lines are centred or set right against the widest line, indent included.
    const double alignWidth = bounded ? width : widest;

    double top = 0;
    double usedWidth = 0;
    // Counted ahead so that the loop knows the last line, after which no line or paragraph spacing
    // is added.
    const std::size_t total = [&] {
        std::size_t n = 0;
        for (const auto& block : impl->blocks) n += block.layout->lineCount();
        return n;
    }();
    for (std::size_t b = 0; b < impl->blocks.size(); ++b) {
        auto& block = impl->blocks[b];
        for (int i = 0; i < block.layout->lineCount(); ++i) {
            QTextLine line = block.layout->lineAt(i);
            const int start = block.truncated ? static_cast<int>(block.sourceRange.location) : line.textStart();
            double ascent = line.ascent(), descent = line.descent();
            for (const auto& spot : block.prepared.attachments) {
                if (spot.position < line.textStart() || spot.position >= line.textStart() + line.textLength()) continue;
                // A picture 20 high with y = -2 reaches 18 above the baseline and 2 below it; the
                // line grows if its text reaches less far.
                ascent = std::max(ascent, spot.bounds.y() + spot.bounds.height());
                descent = std::max(descent, -spot.bounds.y());
            }
            for (const auto& spot : block.prepared.emoji) {
                if (spot.position < line.textStart() || spot.position >= line.textStart() + line.textLength()) continue;
                ascent = std::max(ascent, spot.ascent);
                descent = std::max(descent, spot.descent);
            }
            const double natural = ascent + descent + line.leading();
            // The multiple comes first, then the minimum, then the maximum, which wins over both:
            // a natural 16 times 1.5 is 24, a minimum of 30 lifts it to 30, and a maximum of 28
            // cuts it to 28.
            double height = style.lineHeightMultiple > 0 ? natural * style.lineHeightMultiple : natural;
            height = std::max(height, style.minimumLineHeight);
            if (style.maximumLineHeight > 0) height = std::min(height, style.maximumLineHeight);
            // Counted from the bottom, so added height goes above the text: a height of 30 with a
            // descent of 4 and no leading puts the baseline 26 below the top.
            const double baseline = top + height - descent - line.leading();
            const double indent = indentAt(start);
            const double room = alignWidth - indent - line.naturalTextWidth();
            double x = indent;
            if (alignment == TextAlignment::Center) x += room / 2;
            else if (alignment == TextAlignment::Right) x += room;
            // Qt places a line by its top and finds the baseline from its own ascent. That ascent
            // is subtracted here, not the one raised for pictures and emoji, or the text would sit
            // too high.
            line.setPosition(QPointF(x, baseline - line.ascent()));
            const TextRange range = block.truncated ? block.sourceRange : TextRange{line.textStart(), line.textLength()};
            // Limited to the room after the indent, so a clipped line does not report the width of
            // its hidden part.
            const double lineWidth = std::min(line.naturalTextWidth(), bounded ? width - indent : line.naturalTextWidth());
            impl->lines.push_back({Rect(x, top, lineWidth, height), baseline, range, block.truncated});
            impl->lineSources.emplace_back(b, i);
            // Counts the indent but not the shift from centring or right alignment, so the size is
            // what the text needs and not where it stands.
            usedWidth = std::max(usedWidth, indent + lineWidth);
            top += height;
            const bool lastLine = impl->lines.size() == total;
            if (!lastLine) {
                top += style.lineSpacing;
                const int lineEnd = line.textStart() + line.textLength();
                if (!block.truncated && lineEnd > 0 && laidText.at(lineEnd - 1) == QChar::LineSeparator) top += style.paragraphSpacing;
            }
        }
    }
    impl->size = {usedWidth, top};
    impl_ = std::move(impl);
}

Size TextMeasurement::size() const { return impl_->size; }

const std::vector<TextLine>& TextMeasurement::lines() const { return impl_->lines; }

double TextMeasurement::firstBaseline() const { return impl_->lines.empty() ? 0 : impl_->lines.front().baseline; }

double TextMeasurement::lastBaseline() const { return impl_->lines.empty() ? 0 : impl_->lines.back().baseline; }

bool TextMeasurement::isTruncated() const { return !impl_->lines.empty() && impl_->lines.back().truncated; }

// Gives nothing for points beside a line, in the spacing between lines, or outside the text, so a
// tap there hits no character.
std::optional<qsizetype> TextMeasurement::characterIndexAt(Point point) const {
    for (std::size_t i = 0; i < impl_->lines.size(); ++i) {
        const TextLine& line = impl_->lines[i];
        if (point.y < line.rect.y() || point.y >= line.rect.maxY()) continue;
        if (point.x < line.rect.x() || point.x >= line.rect.maxX()) return std::nullopt;
        const auto& block = impl_->blocks[impl_->lineSources[i].first];
        const QTextLine qtLine = block.layout->lineAt(impl_->lineSources[i].second);
        // The character whose box holds x: the cursor before it is the last one left of x.
        int cursor = qtLine.xToCursor(point.x, QTextLine::CursorBetweenCharacters);
        // For a character from 20 to 30, x = 27 is nearer to the boundary at 30, which lies right
        // of the point, so the cursor steps back; x = 22 gives the boundary at 20 and stays.
        if (cursor > qtLine.textStart() && qtLine.cursorToX(cursor) > point.x) --cursor;
        const qsizetype index = block.truncated ? line.range.location + (cursor - qtLine.textStart()) : cursor;
        // Keeps the answer on a character of the line: a token can be longer than the text it
        // replaces.
        return std::clamp<qsizetype>(index, line.range.location, std::max(line.range.location, line.range.end() - 1));
    }
    return std::nullopt;
}

Rect TextMeasurement::characterRect(qsizetype index) const {
    const auto position = impl_->positionOf(index, false);
    if (!position) return {};
    // In right-to-left text the next cursor lies to the left, hence the minimum and the absolute
    // width below.
    const double left = position->line.cursorToX(position->cursor), right = position->line.cursorToX(position->cursor + 1);
    return Rect(std::min(left, right), position->shown->rect.y(), std::fabs(right - left), position->shown->rect.height());
}

Rect TextMeasurement::caretRect(qsizetype index, double width) const {
    // Empty text has no line to take a height from, so the caret stands at the origin with height
    // 0.
    if (impl_->lines.empty()) return Rect(0, 0, width, 0);
    const auto position = impl_->positionOf(index, true);
    if (!position) return {};
    return Rect(position->line.cursorToX(position->cursor), position->shown->rect.y(), width, position->shown->rect.height());
}

void TextMeasurement::draw(QPainter& painter, Point origin) const {
    if (impl_->lines.empty()) return;
    auto placed = rasterPlacement(painter, origin);
    // Long texts in scrolling views are drawn as they are rather than kept as large pictures.
    constexpr double largestKeptPixels = 2048.0 * 2048.0;
    // Compared in device pixels: 1024 by 1024 at scale 2 is just at the limit and may still be
    // kept.
    if (placed && impl_->size.width * impl_->size.height * placed->first.scale * placed->first.scale > largestKeptPixels) placed.reset();
    if (!placed) {
        impl_->paint(painter, origin);
        return;
    }
    const auto& [placement, whole] = *placed;
    // The first drawing at a placement paints directly and notes it; a second in a row makes the
    // raster, and later ones copy it. Text that moves to a new phase each time therefore never
    // pays for a raster.
    if (!(impl_->raster && impl_->raster->placement == placement) && impl_->lastPlacement == placement) {
        impl_->raster = impl_->rasterize(placement);
        ++impl_->rasterizations;
    }
    painter.save();
    if (impl_->raster && impl_->raster->placement == placement) {
        // The raster is already in device pixels, so the painter's scale must not be applied to it
        // again.
        painter.resetTransform();
        if (!impl_->raster->image.isNull()) painter.drawImage(whole + impl_->raster->offset, impl_->raster->image);
    } else {
        // Painted at the placement's phase, not the exact origin, as the raster kept for it will be:
        // glyphs a hundredth of a pixel apart can round to other pixels.
        impl_->lastPlacement = placement;
        painter.setTransform(placedTransform(placement, whole));
        impl_->paint(painter, {0, 0});
    }
    painter.restore();
}

int TextMeasurement::rasterizationCount() const { return impl_->rasterizations; }

TextMeasurement::Raster TextMeasurement::Impl::rasterize(const RasterPlacement& placement) const {
    // Glyphs may reach beyond their line boxes (accents, swashes, outlines): leave a line's height around.
    // Aligned lines stand anywhere in the layout width, not only within the text's own size.
    double tallest = 0, widest = std::max(size.width, clipWidth.value_or(0));
    for (const auto& line : lines) {
        tallest = std::max(tallest, line.rect.height());
        widest = std::max(widest, line.rect.maxX());
    }
    // A tallest line of 18 at scale 2 leaves 40 pixels free on every side.
    const int pad = int(std::ceil((tallest + 2) * placement.scale));
    // The extra pixel makes room for the phase, which can push the drawing up to one pixel to the
    // right and down.
    const QSize pixels(int(std::ceil(widest * placement.scale)) + 2 * pad + 1,
                       int(std::ceil(size.height * placement.scale)) + 2 * pad + 1);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined contents, which would show up as ink.
    image.fill(Qt::transparent);
    {
        // In a scope of its own so that painting has ended before the image is read.
        QPainter canvas(&image);
        canvas.setTransform(placedTransform(placement, QPoint(pad, pad)));
        paint(canvas, {0, 0});
    }
    const QRect ink = inkBounds(image);
    // Text without visible pixels keeps its placement with a null image, so later drawings match
    // it and draw nothing.
    if (ink.isEmpty()) return {placement, {}, {}};
    // With a pad of 40 and ink starting at (42, 51) the offset is (2, 11). It turns negative where
    // ink reaches left of or above the origin.
    return {placement, image.copy(ink), ink.topLeft() - QPoint(pad, pad)};
}

void TextMeasurement::Impl::paint(QPainter& painter, Point origin) const {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Intersected with the clip the caller has set, so clipping a line cannot uncover other areas.
    if (clipWidth) painter.setClipRect(QRectF(origin.x, origin.y, *clipWidth, size.height), Qt::IntersectClip);
    for (const auto& block : blocks) {
        block.layout->draw(&painter, origin.toQt());
        for (const auto& spot : block.prepared.attachments) {
            for (int i = 0; i < block.layout->lineCount(); ++i) {
                const QTextLine line = block.layout->lineAt(i);
                if (spot.position < line.textStart() || spot.position >= line.textStart() + line.textLength()) continue;
                const double x = origin.x + line.cursorToX(static_cast<int>(spot.position));
                const double baseline = origin.y + line.y() + line.ascent();
                // With the baseline at 20, y = -2 and a height of 8, the picture runs from 14 to
                // 22, so 2 of it hang below the baseline.
                spot.image.draw(painter, Rect(x, baseline - spot.bounds.y() - spot.bounds.height(), spot.bounds.width(),
                                              spot.bounds.height()));
            }
        }
        for (const auto& spot : block.prepared.emoji) {
            for (int i = 0; i < block.layout->lineCount(); ++i) {
                const QTextLine line = block.layout->lineAt(i);
                if (spot.position < line.textStart() || spot.position >= line.textStart() + line.textLength()) continue;
                // Laid out on the layout device, as the rest of the text, so it draws at the measured size.
                QTextLayout picture(spot.cluster, spot.font, textLayoutDevice());
                picture.beginLayout();
                const QTextLine only = picture.createLine();
                picture.endLayout();
                if (!only.isValid()) continue;
                // The emoji's line has its own ascent; subtracting it sets the emoji on the
                // baseline of the text around it.
                picture.draw(&painter, QPointF(origin.x + line.cursorToX(static_cast<int>(spot.position)),
                                               origin.y + line.y() + line.ascent() - only.ascent()));
            }
        }
    }
    painter.restore();
}

Size boundingSize(const AttributedString& text, const TextLayoutOptions& options) {
    return boundingSize(TextMeasurement(text, options));
}

Size boundingSize(const TextMeasurement& layout) {
    const Size size = layout.size();
    // Rounds up so that the text fits a box of whole units. The small amount taken off first keeps
    // noise such as 120.0000000001 from becoming 121.
    return {std::ceil(size.width - 1e-9), std::ceil(size.height - 1e-9)};
}

void drawTextLine(QPainter& painter, const QString& text, const Font& font, const Color& color, const Rect& box,
                  Qt::Alignment alignment) {
    // A box without width has to stop here: the layout would take 0 as unbounded and draw the
    // whole text.
    if (text.isEmpty() || box.width() <= 0) return;
    TextLayoutOptions options;
    options.width = box.width();
    options.numberOfLines = 1;
    options.lineBreakMode = LineBreakMode::ByTruncatingTail;
    options.defaultFont = font;
    options.defaultColor = color;
    // Laid out anew on each call and dropped afterwards, so the text is painted directly and no
    // raster is made for it.
    const TextMeasurement layout(AttributedString(text), options);
    const Size size = layout.size();
    double x = box.minX(), y = box.minY();
    // Moved by the measured size, because the layout itself is made left-aligned from the top.
    // Without a matching flag the text stays at the left or top edge.
    if (alignment & Qt::AlignRight) x = box.maxX() - size.width;
    else if (alignment & Qt::AlignHCenter) x = box.midX() - size.width / 2;
    if (alignment & Qt::AlignBottom) y = box.maxY() - size.height;
    else if (alignment & Qt::AlignVCenter) y = box.midY() - size.height / 2;
    layout.draw(painter, {x, y});
}

}  // namespace ui
