/*
 * Keeps a string together with a list of runs, each holding a length and the attributes for that
 * stretch. Runs store no position: a method finds one by adding up lengths from the start. The
 * lengths add up to the length of the text, no run is empty, and neighbouring runs differ in
 * attributes. Attribute changes go through modifyAttributes, which splits, edits and merges again,
 * while replace is put together from substring and append. HTML is parsed by a QTextDocument and
 * copied over fragment by fragment.
 */
#include "platform/ui/text/attributed_string.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace ui {

AttributedString::AttributedString(const QString& text, const TextAttributes& attributes) : text_(text) {
    // Empty text gets no run, so attributes given with it are dropped.
    if (!text.isEmpty()) runs_.push_back({text.size(), attributes});
}

AttributedString AttributedString::withAttachment(const TextAttachment& attachment, const TextAttributes& attributes) {
    TextAttributes withPicture = attributes;
    // The picture is copied once into a shared constant object; copies of these attributes then
    // point at the same picture.
    withPicture.attachment = std::make_shared<const TextAttachment>(attachment);
    return AttributedString(QString(attachmentCharacter), withPicture);
}

namespace {

// Refuses every resource a page names, so reading HTML never touches files or the network.
class ClosedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

}  // namespace

AttributedString AttributedString::fromHtml(const QString& html, const Font& baseFont) {
    ClosedDocument document;
    document.setHtml(html);
    AttributedString result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks are joined by a newline, with none after the last. It takes the attributes of the
        // character before it and so extends that run. If nothing has been added yet the index is
        // -1, for which attributesAt returns default attributes.
        if (block != document.begin()) result.append(QStringLiteral("\n"), result.attributesAt(result.length() - 1));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) continue;  // pictures are refused with their resources
            TextAttributes attributes;
            const double size = format.fontPointSize() > 0 ? format.fontPointSize() : baseFont.pointSize();
            // Weights are reduced to two cases: demi-bold and heavier become bold, anything
            // lighter takes the base font's weight, even where the page asked for another.
            const FontWeight weight = format.fontWeight() >= QFont::DemiBold ? FontWeight::Bold : baseFont.weight();
            attributes.font = baseFont.withSize(size).withWeight(weight).withItalic(format.fontItalic());
            // Text without a colour of its own keeps the attribute unset; reading the brush
            // regardless would fix it to the brush's default colour.
            if (format.hasProperty(QTextFormat::ForegroundBrush)) attributes.foregroundColor = Color::fromQt(format.foreground().color());
            if (format.fontUnderline()) attributes.underlineStyle = UnderlineStyle::Single;
            if (format.fontStrikeOut()) attributes.strikethroughStyle = UnderlineStyle::Single;
            // An anchor may only name a place in the page; without an address it is not a link.
            if (format.isAnchor() && !format.anchorHref().isEmpty()) attributes.link = format.anchorHref();
            result.append(fragment.text(), attributes);
        }
    }
    return result;
}

AttributedString AttributedString::fromHtmlUtf8(const QByteArray& html, const Font& baseFont) {
    return fromHtml(QString::fromUtf8(html), baseFont);
}

void AttributedString::applyBaseFont(const Font& base) {
    modifyAttributes({0, length()}, [&base](TextAttributes& attributes) {
        // Family and size come from the base, weight and slant from the run: bold 20 point text
        // over a 12 point base becomes bold 12 point. Runs without a font stay without one.
        if (attributes.font) attributes.font = base.withWeight(attributes.font->weight()).withItalic(attributes.font->isItalic());
    });
}

void AttributedString::append(const AttributedString& other) {
    text_ += other.text_;
    // Both sides are merged already: only the runs where they meet may join, so a long text built by
    // appending stays linear.
    auto next = other.runs_.begin();
    // Runs of 3 bold, followed by 2 bold and 4 plain, become 5 bold and 4 plain; the joined run is
    // then skipped in the insert below.
    if (next != other.runs_.end() && !runs_.empty() && runs_.back().attributes == next->attributes) {
        runs_.back().length += next->length;
        ++next;
    }
    runs_.insert(runs_.end(), next, other.runs_.end());
}

void AttributedString::append(const QString& text, const TextAttributes& attributes) {
    append(AttributedString(text, attributes));
}

// Makes a run boundary at index (0 < index < length).
void AttributedString::splitAt(qsizetype index) {
    qsizetype start = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const qsizetype end = start + runs_[i].length;
        // Both comparisons are strict, so an index on an existing boundary, at 0 or at the end
        // splits nothing and no empty run appears. A run of 5 split at 2 becomes 2 and 3.
        if (index > start && index < end) {
            Run tail{end - index, runs_[i].attributes};
            runs_[i].length = index - start;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return;
        }
        start = end;
    }
}

// Restores the rule that runs are not empty and neighbours differ, which an attribute change can
// break by making two neighbours equal.
void AttributedString::merge() {
    std::vector<Run> merged;
    for (auto& run : runs_) {
        if (run.length <= 0) continue;
        if (!merged.empty() && merged.back().attributes == run.attributes)
            merged.back().length += run.length;
        else
            merged.push_back(std::move(run));
    }
    runs_ = std::move(merged);
}

void AttributedString::replace(TextRange range, const AttributedString& replacement) {
    const qsizetype from = std::clamp<qsizetype>(range.location, 0, length());
    // The end is clamped to no less than the start, so a range that is too long or lies outside is
    // cut down, not refused. In a text of 5, location 3 with length 10 covers 3 to 5, and location
    // 9 gives an empty range at 5, where a replacement is appended.
    const qsizetype to = std::clamp<qsizetype>(range.end(), from, length());
    // The result is built apart and moved in last, so the replacement may be this same string.
    AttributedString result = substring({0, from});
    result.append(replacement);
    result.append(substring({to, length() - to}));
    *this = std::move(result);
}

AttributedString AttributedString::substring(TextRange range) const {
    const qsizetype from = std::clamp<qsizetype>(range.location, 0, length());
    const qsizetype to = std::clamp<qsizetype>(range.end(), from, length());
    AttributedString result;
    result.text_ = text_.mid(from, to - from);
    qsizetype start = 0;
    for (const auto& run : runs_) {
        const qsizetype end = start + run.length;
        // Runs of 4 and 6 cut to the range 2 to 7 overlap it by 2 and 3; a run outside the range
        // gives zero or less and is left out.
        const qsizetype overlap = std::min(end, to) - std::max(start, from);
        if (overlap > 0) result.runs_.push_back({overlap, run.attributes});
        start = end;
    }
    return result;
}

void AttributedString::modifyAttributes(TextRange range, const std::function<void(TextAttributes&)>& change) {
    const qsizetype from = std::clamp<qsizetype>(range.location, 0, length());
    const qsizetype to = std::clamp<qsizetype>(range.end(), from, length());
    if (from == to) return;
    // Both ends need a boundary, so that each run lies wholly inside or outside the range. One run
    // of 10 changed from 3 to 6 becomes 3, 3 and 4, and only the middle one is passed to the
    // change.
    splitAt(from);
    splitAt(to);
    qsizetype start = 0;
    for (auto& run : runs_) {
        if (start >= from && start < to) change(run.attributes);
        start += run.length;
    }
    merge();
}

void AttributedString::setAttributes(TextRange range, const TextAttributes& attributes) {
    // Replaces the whole set, so a link or attachment in the range goes too unless the new
    // attributes carry it; the setters below change one attribute and keep the rest.
    modifyAttributes(range, [&](TextAttributes& a) { a = attributes; });
}

void AttributedString::setFont(TextRange range, const Font& font) {
    modifyAttributes(range, [&](TextAttributes& a) { a.font = font; });
}

void AttributedString::setForegroundColor(TextRange range, const Color& color) {
    modifyAttributes(range, [&](TextAttributes& a) { a.foregroundColor = color; });
}

void AttributedString::setKern(TextRange range, double kern) {
    modifyAttributes(range, [&](TextAttributes& a) { a.kern = kern; });
}

void AttributedString::setParagraphStyle(TextRange range, const ParagraphStyle& style) {
    modifyAttributes(range, [&](TextAttributes& a) { a.paragraphStyle = style; });
}

void AttributedString::setCustomAttribute(TextRange range, const QString& key, const QVariant& value) {
    modifyAttributes(range, [&](TextAttributes& a) { a.custom.insert(key, value); });
}

TextAttributes AttributedString::attributesAt(qsizetype index, TextRange* effectiveRange) const {
    qsizetype start = 0;
    for (const auto& run : runs_) {
        if (index >= start && index < start + run.length) {
            // Equal neighbours are merged, so this run is the longest stretch around the index
            // with the same attributes.
            if (effectiveRange) *effectiveRange = {start, run.length};
            return run.attributes;
        }
        start += run.length;
    }
    // An index outside the text, negative ones included, gives default attributes and an empty
    // range at that index.
    if (effectiveRange) *effectiveRange = {index, 0};
    return {};
}

void AttributedString::enumerateRuns(const std::function<bool(TextRange, const TextAttributes&)>& visitor) const {
    qsizetype start = 0;
    for (const auto& run : runs_) {
        // The visitor stops the walk by returning false. It must not change this string, as the
        // loop is still walking its runs.
        if (!visitor({start, run.length}, run.attributes)) return;
        start += run.length;
    }
}

}  // namespace ui
