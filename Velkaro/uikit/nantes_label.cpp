/*
 * Draws attributed text with links that can be pressed, shadows, run backgrounds and strike-outs,
 * and reports taps to a block or a delegate. Setting a text clears the old links and starts
 * detection on a background queue; the results come back on the main queue and are added as links.
 * Drawing and hit testing both go through textRectForBounds and layoutInRect. A press swaps in a
 * restyled copy of the text and keeps the unpressed one for the release. Accessibility elements
 * are built from the text and links when asked for, and kept.
 */
#include "Velkaro/uikit/nantes_label.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/views/event.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>

namespace velkaro {

namespace {

// One detector per set of kinds for the whole process.
std::shared_ptr<const DataDetector> cachedDetector(TextCheckingTypes types) {
    // The lock is held while a detector is made, so two threads asking for the same kinds cannot
    // both build one.
    static std::mutex mutex;
    static std::map<TextCheckingTypes, std::shared_ptr<const DataDetector>> cache;
    std::lock_guard lock(mutex);
    if (auto found = cache.find(types); found != cache.end()) return found->second;
    auto made = DataDetector::make(types);
    // A failure is not stored, so the next request for these kinds tries again.
    if (!made) return nullptr;
    return cache.emplace(types, *made).first->second;
}

// The settings offered by name; a member's alternative matches the KeyValue alternative of its type.
using KeyedMember = std::variant<double NantesLabel::*, ui::Size NantesLabel::*, std::optional<ui::Color> NantesLabel::*>;
// The name is a view, not a copy. The table below fills it from literals, which live as long as
// the program.
struct KeyedProperty {
    QStringView name;
    KeyedMember member;
};
// The lookup is a linear search, so the order matters only to keyValueNames, which lists the names
// as they stand here.
const KeyedProperty keyedProperties[] = {
    {u"firstLineIndent", &NantesLabel::firstLineIndent},
    {u"highlightedShadowColor", &NantesLabel::highlightedShadowColor},
    {u"highlightedShadowOffset", &NantesLabel::highlightedShadowOffset},
    {u"highlightedShadowRadius", &NantesLabel::highlightedShadowRadius},
    {u"kern", &NantesLabel::kern},
    {u"lineHeightMultiple", &NantesLabel::lineHeightMultiple},
    {u"lineSpacing", &NantesLabel::lineSpacing},
    {u"maximumLineHeight", &NantesLabel::maximumLineHeight},
    {u"minimumLineHeight", &NantesLabel::minimumLineHeight},
    {u"shadowRadius", &NantesLabel::shadowRadius},
};

const KeyedProperty* keyedProperty(QStringView key) {
    auto found = std::ranges::find(keyedProperties, key, &KeyedProperty::name);
    return found == std::end(keyedProperties) ? nullptr : found;
}

// A range may end exactly at the length: location 3 and length 2 fit a text of 5. An empty range
// at the very end fits too.
bool rangeFits(ui::TextRange range, qsizetype length) {
    return range.location >= 0 && range.length >= 0 && range.end() <= length;
}

// A range that neither starts nor ends inside a surrogate pair.
bool rangeMapsOnto(const QString& text, ui::TextRange range) {
    // A character outside the basic plane takes two UTF-16 units. If one sits at 1 and 2, a range
    // from 1 of length 1 ends at 2, between the halves, and is refused; length 2 is accepted.
    if (!rangeFits(range, text.size())) return false;
    auto cuts = [&](qsizetype at) { return at > 0 && at < text.size() && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate(); };
    return !cuts(range.location) && !cuts(range.end());
}

// Reads a custom attribute only if it was stored with the wanted type; a missing key or another
// type gives nothing. Doubles are the exception and also accept float and int, so a corner radius
// stored as the int 4 reads as 4.0.
template <class T>
std::optional<T> customValue(const ui::TextAttributes& attributes, const QString& key) {
    const QVariant value = attributes.custom.value(key);
    if (value.metaType() == QMetaType::fromType<T>()) return value.value<T>();
    if constexpr (std::is_same_v<T, double>) {
        if (value.metaType() == QMetaType::fromType<float>() || value.metaType() == QMetaType::fromType<int>()) return value.toDouble();
    }
    return std::nullopt;
}

// Takes the tallest font among the runs, so one large run sets the height for the whole text. The
// fallback counts only when no run has a font of positive height.
double lineHeightOf(const ui::AttributedString& text, const ui::Font& fallback) {
    double tallest = 0;
    text.enumerateRuns([&](ui::TextRange, const ui::TextAttributes& attributes) {
        if (attributes.font) tallest = std::max(tallest, attributes.font->lineHeight());
        return true;
    });
    return tallest > 0 ? tallest : fallback.lineHeight();
}

bool truncates(ui::LineBreakMode mode) {
    return mode == ui::LineBreakMode::ByTruncatingHead || mode == ui::LineBreakMode::ByTruncatingTail ||
           mode == ui::LineBreakMode::ByTruncatingMiddle;
}

// The part of a line a range covers, in layout coordinates; empty when it covers none of it.
ui::Rect segmentRect(const ui::TextMeasurement& layout, const ui::TextLine& line, ui::TextRange range) {
    // Clips the range to the line: a range of 3 to 13 on a line of 0 to 8 leaves characters 3 to
    // 7.
    const qsizetype from = std::max(range.location, line.range.location);
    const qsizetype to = std::min(range.end(), line.range.end());
    // The limits start reversed, so the first character with a box sets both. If none has one,
    // left stays greater than right and the result is empty.
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    for (qsizetype i = from; i < to; ++i) {
        const ui::Rect box = layout.characterRect(i);
        if (box.size.width <= 0 && box.size.height <= 0) continue;
        left = std::min(left, box.minX());
        right = std::max(right, box.maxX());
    }
    if (left > right) return {};
    // One box runs from the leftmost to the rightmost character and takes its height from the
    // line, not from the characters.
    return {left, line.rect.y(), right - left, line.rect.height()};
}

}  // namespace

// The overlay wins wherever it holds a value, and what it leaves unset stays as it was. So an
// overlay can add or replace an attribute but cannot remove one; an underline or strikethrough
// style of None counts as unset. Custom attributes are merged key by key.
void overlayAttributes(ui::TextAttributes& target, const ui::TextAttributes& overlay) {
    auto take = [](auto& into, const auto& from) {
        if (from) into = from;
    };
    take(target.font, overlay.font);
    take(target.foregroundColor, overlay.foregroundColor);
    take(target.backgroundColor, overlay.backgroundColor);
    take(target.kern, overlay.kern);
    if (overlay.underlineStyle != ui::UnderlineStyle::None) target.underlineStyle = overlay.underlineStyle;
    take(target.underlineColor, overlay.underlineColor);
    if (overlay.strikethroughStyle != ui::UnderlineStyle::None) target.strikethroughStyle = overlay.strikethroughStyle;
    take(target.strokeWidth, overlay.strokeWidth);
    take(target.strokeColor, overlay.strokeColor);
    take(target.paragraphStyle, overlay.paragraphStyle);
    take(target.link, overlay.link);
    if (overlay.attachment) target.attachment = overlay.attachment;
    for (auto it = overlay.custom.begin(); it != overlay.custom.end(); ++it) target.custom.insert(it.key(), it.value());
}

// The rectangle is kept in the view's coordinates and converted at each call, so the answer
// follows a view that has moved. Once the view is gone the result is an empty rectangle.
ui::Rect NantesLabelAccessibilityElement::accessibilityFrame() const {
    auto view = superview.lock();
    return view ? view->convertRect(boundingRect, nullptr) : ui::Rect();
}

// Copies the label's three attribute sets as they are now. A later change to the label's settings
// does not reach links already made.
NantesLabel::Link NantesLabel::Link::fromLabel(const NantesLabel& label, std::optional<TextCheckingResult> result,
                                               std::optional<QString> text) {
    return {label.linkAttributes.value_or(ui::TextAttributes{}), label.activeLinkAttributes.value_or(ui::TextAttributes{}),
            label.inactiveLinkAttributes.value_or(ui::TextAttributes{}), {}, std::move(result), std::move(text)};
}

// Results count as equal when their ranges match; their kind and URL are not compared, nor is the
// tap block. touchesMoved uses this to tell the pressed link from another one.
bool operator==(const NantesLabel::Link& a, const NantesLabel::Link& b) {
    const bool sameResult = a.result.has_value() == b.result.has_value() && (!a.result || a.result->range == b.result->range);
    return a.attributes == b.attributes && a.activeAttributes == b.activeAttributes && a.inactiveAttributes == b.inactiveAttributes &&
           sameResult && a.text == b.text;
}

NantesLabel::NantesLabel() = default;
NantesLabel::NantesLabel(const ui::Rect& frame) : ui::Label(frame) {}

void NantesLabel::setUp() {
    ui::Label::setUp();
    setUserInteractionEnabled(true);
    setEnabledTextCheckingTypes(TextCheckingTypeLink | TextCheckingTypeAddress | TextCheckingTypePhoneNumber);
}

std::shared_ptr<ui::Responder> NantesLabel::nextResponder() const { return ui::responderAfterView(*this); }

std::shared_ptr<ui::Responder> NantesLabel::sharedResponder() {
    // The shared pointer is to the view side of the label, so reaching the responder side takes a
    // dynamic cast. Ownership stays shared with the label.
    return std::dynamic_pointer_cast<ui::Responder>(shared_from_this());
}

void NantesLabel::setEnabledTextCheckingTypes(TextCheckingTypes types) {
    enabledTextCheckingTypes_ = types;
    // With no kinds the detector is left in place, because detectLinks checks the kinds before it
    // uses it. A change of kinds does not scan the present text again; it takes effect when the
    // next text is set.
    if (types == 0) return;
    if (auto detector = cachedDetector(types)) dataDetector_ = std::move(detector);
    else QTextStream(stdout) << detectorFailureMessage << Qt::endl;
}

// Text.

void NantesLabel::setAttributedText(const std::optional<ui::AttributedString>& text) {
    // Setting an equal text changes nothing, so links added by hand stay and no second detection
    // starts.
    if (text == attributedText_) return;
    attributedText_ = text;
    accessibilityElements_.reset();
    // Old links hold ranges of the old text, so they have to go before detection can add new ones.
    linkModels_.clear();
    detectLinks();
    setNeedsDisplay();
    invalidateIntrinsicContentSize();
    ui::Label::setText(text ? text->string() : QString());
}

std::optional<QString> NantesLabel::text() const {
    if (!attributedText_) return std::nullopt;
    return attributedText_->string();
}

// No value removes the text altogether, while an empty string still sets an attributed text of
// length zero.
void NantesLabel::setText(const std::optional<QString>& text) {
    if (!text) {
        setAttributedText(std::nullopt);
        return;
    }
    setAttributedText(ui::AttributedString(*text, inheritedTextAttributes()));
}

ui::TextAttributes NantesLabel::inheritedTextAttributes() const {
    ui::TextAttributes attributes;
    attributes.font = font();
    attributes.foregroundColor = textColor();
    attributes.kern = kern;
    ui::ParagraphStyle style;
    style.alignment = textAlignment();
    style.lineSpacing = lineSpacing;
    // With neither height set, both limits become the same number, which fixes the height of each
    // line. A font line height of 20 and a multiple of 1.2 give 24 for both.
    const double defaultHeight = font().lineHeight() * lineHeightMultiple;
    style.minimumLineHeight = minimumLineHeight > 0 ? minimumLineHeight : defaultHeight;
    style.maximumLineHeight = maximumLineHeight > 0 ? maximumLineHeight : defaultHeight;
    style.lineHeightMultiple = lineHeightMultiple;
    style.firstLineHeadIndent = firstLineIndent;
    // With one line the label's own mode applies. Otherwise the paragraph wraps by words, and
    // layoutInRect decides about truncation later.
    style.lineBreakMode = numberOfLines() == 1 ? lineBreakMode() : ui::LineBreakMode::ByWordWrapping;
    attributes.paragraphStyle = style;
    return attributes;
}

// The label's settings are laid over the attributes of each run and win where both have a value,
// so run fonts and colours are replaced. Attributes the label does not supply, such as links,
// stay. configure runs last and can therefore override the label's settings again.
void NantesLabel::setTextInheritingLabelAttributes(const ui::AttributedString& text,
                                                   const std::function<ui::AttributedString(ui::AttributedString)>& configure) {
    ui::AttributedString m = text;
    const ui::TextAttributes inherited = inheritedTextAttributes();
    m.modifyAttributes({0, m.length()}, [&](ui::TextAttributes& attributes) { overlayAttributes(attributes, inherited); });
    if (configure) m = configure(std::move(m));
    setAttributedText(m);
}

void NantesLabel::setNumberOfLines(int lines) {
    ui::Label::setNumberOfLines(lines);
    // Drops the kept elements, so the next request builds them anew.
    setAccessibilityElements(std::nullopt);
}

// Asks for a redraw only. The links stay and no detection starts, unlike after setAttributedText.
void NantesLabel::textLookChanged() { setNeedsDisplay(); }

// Links.

void NantesLabel::addLinks(const std::vector<Link>& links) {
    if (!attributedText_) return;
    ui::AttributedString m = *attributedText_;
    for (const Link& link : links) {
        // A link without a result, or with a range outside the text, gets no styling here but is
        // still recorded below.
        if (!link.result || !rangeFits(link.result->range, m.length())) continue;
        m.modifyAttributes(link.result->range, [&](ui::TextAttributes& attributes) { overlayAttributes(attributes, link.attributes); });
    }
    linkModels_.insert(linkModels_.end(), links.begin(), links.end());
    // Assigned directly, because setAttributedText would clear the links just recorded and start
    // detection again.
    attributedText_ = std::move(m);
    textLookChanged();
}

std::vector<NantesLabel::Link> NantesLabel::addLinksWithTextCheckingResults(const std::vector<TextCheckingResult>& results,
                                                                            const std::optional<ui::TextAttributes>& attributes) {
    std::vector<Link> links;
    const std::optional<QString> whole = text();
    for (const TextCheckingResult& result : results) {
        // The link's text is the part its range covers. If the range does not fit or cuts a
        // surrogate pair, the whole text is used instead.
        std::optional<QString> linkText = whole;
        if (whole && rangeMapsOnto(*whole, result.range)) linkText = whole->mid(result.range.location, result.range.length);
        Link link = Link::fromLabel(*this, result, linkText);
        // Replaces the normal attributes taken from the label: without the argument the link gets
        // none. The active and inactive sets from the label remain.
        link.attributes = attributes.value_or(ui::TextAttributes{});
        links.push_back(std::move(link));
    }
    addLinks(links);
    return links;
}

std::optional<NantesLabel::Link> NantesLabel::addLinkToURL(const QUrl& url, ui::TextRange range) {
    const auto links = addLinksWithTextCheckingResults({TextCheckingResult::link(range, url)}, linkAttributes);
    if (links.empty()) return std::nullopt;
    return links.front();
}

std::optional<NantesLabel::Link> NantesLabel::linkAtCharacterIndex(qsizetype index) const {
    // Any index outside the text gives no link, which also covers the notFound that linkAtPoint
    // may pass on.
    if (!attributedText_ || index < 0 || index >= attributedText_->length()) return std::nullopt;
    // Links are tried in the order they were added, so where two overlap the earlier one wins. A
    // range at 5 of length 3 covers 5, 6 and 7.
    for (const Link& link : linkModels_)
        if (link.result && link.result->range.location <= index && index < link.result->range.end()) return link;
    return std::nullopt;
}

void NantesLabel::setLinkActive(const std::optional<Link>& link) {
    // The link's own pressed look comes first, and the label's is used when the link's is empty.
    // If that is missing or empty too, the call acts like a release.
    const std::optional<ui::TextAttributes> pressed =
        link && link->activeAttributes != ui::TextAttributes{} ? std::optional(link->activeAttributes) : activeLinkAttributes;
    if (!link || !pressed || *pressed == ui::TextAttributes{}) {
        if (!inactiveAttributedText_) return;
        attributedText_ = std::move(inactiveAttributedText_);
        // A moved-from optional still counts as holding a value. Without the reset, the next press
        // would take it for a kept text and not save the real one.
        inactiveAttributedText_.reset();
        textLookChanged();
        return;
    }
    // Saved only if nothing is saved yet, so a second press without a release does not keep the
    // pressed look as the normal one.
    if (!inactiveAttributedText_) inactiveAttributedText_ = attributedText_;
    if (!attributedText_) return;
    ui::AttributedString m = *attributedText_;
    if (!link->result) return;
    const ui::TextRange range = link->result->range;
    if (range.length <= 0 || range.location < 0 || range.location + range.length - 1 >= m.length()) return;
    m.modifyAttributes(range, [&](ui::TextAttributes& attributes) { overlayAttributes(attributes, *pressed); });
    attributedText_ = std::move(m);
    textLookChanged();
}

// Detection.

void NantesLabel::detectLinks() {
    // The task below needs a weak pointer to the label, so a label with text to scan has to be
    // owned by a shared pointer by now; otherwise shared_from_this throws.
    if (!attributedText_ || enabledTextCheckingTypes_ == 0 || !dataDetector_) return;
    // The task holds the detector and the text of this moment; the label itself is only touched
    // again on the main queue, so a label released meanwhile is never used or destroyed off it.
    foundation::DispatchQueue::global().async(
        [weak = std::weak_ptr(std::static_pointer_cast<NantesLabel>(shared_from_this())), text = *attributedText_, detector = dataDetector_] {
            std::vector<TextCheckingResult> all = detector->matches(text.string());
            // Runs that already carry a link attribute become results as well, next to what the
            // detector found in the plain characters. Returning true goes on to the next run.
            text.enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
                if (!attributes.link || attributes.link->isEmpty()) return true;
                // Strict parsing: a link attribute that is not a well-formed URL is passed over
                // without a message.
                QUrl url(*attributes.link, QUrl::StrictMode);
                if (!url.isValid()) return true;
                auto result = TextCheckingResult::link(range, std::move(url));
                // A link that the detector found too is kept once, provided the two results
                // compare equal.
                if (std::find(all.begin(), all.end(), result) == all.end()) all.push_back(std::move(result));
                return true;
            });
            if (all.empty()) return;
            foundation::DispatchQueue::main().async(
                [weak, text, all = std::move(all)]() mutable { applyDetectedLinks(weak, text, std::move(all)); });
        });
}

// Runs on the main queue after detection. Only the characters are compared with the present text,
// since the results are ranges into them, so a text that was merely restyled meanwhile still gets
// its links.
void NantesLabel::applyDetectedLinks(const std::weak_ptr<NantesLabel>& weak, const ui::AttributedString& text,
                                     std::vector<TextCheckingResult> results) {
    foundation::ifLive(weak, [&](NantesLabel& label) {
        // The text changed while detection ran: the results belong to another string.
        if (!label.attributedText_ || label.attributedText_->string() != text.string()) return;
        label.addLinksWithTextCheckingResults(results, label.linkAttributes);
    });
}

// Layout.

ui::Rect NantesLabel::textRectForBounds(const ui::Rect& bounds, int limitedToNumberOfLines) const {
    if (!attributedText_) return bounds;
    const double lineHeight = lineHeightOf(*attributedText_, font());
    // Room for at least two lines, or for the line limit if larger, and no less than the bounds. A
    // limit of 3 with lines of 20 in bounds 50 high gives 60.
    const double height = std::max(std::max(2, limitedToNumberOfLines) * lineHeight, bounds.size.height);
    double used = 0;
    ui::TextLayoutOptions options;
    options.width = bounds.size.width;
    options.defaultFont = font();
    const ui::TextMeasurement unlimited(*attributedText_, options);
    for (const ui::TextLine& line : unlimited.lines()) {
        // Counts whole lines only. The small tolerance keeps a line that ends exactly at the edge
        // from being lost to rounding.
        if (line.rect.maxY() > height + 1e-6) break;
        used = line.rect.maxY();
    }
    used = std::ceil(used);
    double y = bounds.y();
    // Only spare room moves the text. In bounds 100 high with 40 used, centring moves it down by
    // 30 and bottom alignment by 60; top alignment leaves it where it is.
    if (bounds.size.height > used) {
        if (verticalAlignment == VerticalAlignment::center) y = bounds.y() + std::floor((bounds.size.height - used) * 0.5);
        else if (verticalAlignment == VerticalAlignment::bottom) y = bounds.y() + bounds.size.height - used;
    }
    // Only the top edge follows the alignment; the height returned is the full room worked out
    // above, not the height used.
    return {bounds.x(), y, bounds.size.width, height};
}

ui::TextMeasurement NantesLabel::layoutInRect(const ui::AttributedString& text, const ui::Rect& textRect) const {
    ui::TextLayoutOptions options;
    options.width = textRect.size.width;
    options.defaultFont = font();
    options.defaultColor = textColor();
    options.lineBreakMode = ui::LineBreakMode::ByWordWrapping;
    // A first layout without a line limit counts the whole lines the rectangle can hold. The
    // second layout, which is the one returned, is then given a limit based on that count.
    int fitting = 0;
    const ui::TextMeasurement unlimited(text, options);
    for (const ui::TextLine& line : unlimited.lines()) {
        if (line.rect.maxY() > textRect.size.height + 1e-6) break;
        ++fitting;
    }
    // Zero or less means no limit. With 5 lines fitting, a limit of 3 lays out 3 and may truncate
    // the last. With 2 fitting, the same limit lays out 2 and sets no token.
    const int limit = numberOfLines();
    // Only a line limit the frame can hold gets a truncation token; a frame cut by its height does not.
    if (limit > 0 && limit <= fitting && truncates(lineBreakMode())) {
        // The head and middle modes apply to a single line; with more lines the cut is made at the
        // tail of the last one.
        options.lineBreakMode = limit == 1 ? lineBreakMode() : ui::LineBreakMode::ByTruncatingTail;
        options.truncationToken = attributedTruncationToken;
        options.numberOfLines = limit;
    } else {
        options.numberOfLines = std::max(1, limit > 0 ? std::min(limit, fitting) : fitting);
        if (fitting == 0) options.numberOfLines = 0;
    }
    // Not even one line fits, so an empty string is laid out in place of the text.
    if (fitting == 0) return ui::TextMeasurement(ui::AttributedString(), options);
    return ui::TextMeasurement(text, options);
}

ui::Size NantesLabel::sizeThatFits(ui::Size size) const {
    if (!attributedText_) return ui::Label::sizeThatFits(size);
    const double width = size.width > 0 ? size.width : 0;
    const int lines = numberOfLines();
    // Keeps the latest answer only. Text, width and line count are the whole key, because the
    // measuring function reads nothing else: it is given a height but does not use it.
    if (keptSize_ && keptSize_->width == width && keptSize_->numberOfLines == lines && keptSize_->text == *attributedText_) {
        return keptSize_->size;
    }
    const ui::Size measured = sizeThatFitsAttributedString(attributedText_, {width, size.height}, lines);
    keptSize_ = KeptSize{*attributedText_, width, lines, measured};
    return measured;
}

// Lays out the whole text by width, then measures only the lines that are shown. With a limit of 2
// and 5 lines, the text is cut at the end of the second line and that part is measured again. A
// limit below 1 shows them all.
ui::Size NantesLabel::sizeThatFitsAttributedString(const std::optional<ui::AttributedString>& text, ui::Size size, int numberOfLines) {
    if (!text || text->isEmpty()) return {};
    ui::TextLayoutOptions options;
    options.width = size.width > 0 ? size.width : 0;
    const ui::TextMeasurement layout(*text, options);
    const auto& lines = layout.lines();
    qsizetype end = text->length();
    if (!lines.empty()) {
        const int count = static_cast<int>(lines.size());
        const int k = numberOfLines < 1 || count < numberOfLines ? count : numberOfLines;
        end = lines[k - 1].range.end();
    }
    // All the lines shown: the layout made is the one to measure.
    const ui::Size needed = end == text->length() ? ui::boundingSize(layout) : ui::boundingSize(text->substring({0, end}), options);
    // Rounded up, so a view given this size is not a fraction too small for its text.
    return {std::ceil(needed.width), std::ceil(needed.height)};
}

ui::Size NantesLabel::intrinsicContentSize() const {
    if (!attributedText_) return ui::Label::intrinsicContentSize();
    // The height of 0 has no effect on the result; only the width and the line count do.
    return sizeThatFits({preferredMaxLayoutWidth(), 0});
}

// Drawing.

std::optional<ui::AttributedString> NantesLabel::shrunkAttributedText(const ui::AttributedString& text) const {
    const int lines = numberOfLines();
    const double huge = std::numeric_limits<double>::max();
    double width = sizeThatFits(lines >= 2 ? ui::Size{huge, huge} : ui::Size{0, 0}).width;
    // Treats the lines as one long strip: two lines in a frame 150 wide offer 300.
    const double available = frame().size.width * lines;
    // Wrapped lines waste room at their ends that one long line does not.
    if (lines >= 2 && lineBreakMode() == ui::LineBreakMode::ByWordWrapping) width *= 1.1557273497909217;
    // Text that already fits, or has no width, is left at its own size.
    if (width <= available || width <= 0) return std::nullopt;
    // A text 200 wide with 150 available gives 0.75, and a minimum factor of 0.8 would raise that
    // to 0.8. In the latter case the text may still be too wide.
    const double scale = std::max(available / width, minimumScaleFactor());
    ui::AttributedString shrunk = text;
    shrunk.modifyAttributes({0, shrunk.length()}, [&](ui::TextAttributes& attributes) {
        // Sizes are rounded down to whole points: 17 at 0.75 is 12.75 and becomes 12. Runs without
        // a font of their own are not changed.
        if (attributes.font) attributes.font = attributes.font->withSize(std::floor(scale * attributes.font->pointSize()));
    });
    return shrunk;
}

void NantesLabel::draw(QPainter& painter, const ui::Rect&) {
    if (!attributedText_) {
        ui::Label::draw(painter, bounds());
        return;
    }
    const ui::AttributedString saved = *attributedText_;
    // Shrinking and highlighting work on this copy, so neither reaches the stored text.
    ui::AttributedString drawn = saved;
    if (adjustsFontSizeToFitWidth() && numberOfLines() > 0)
        if (auto shrunk = shrunkAttributedText(saved)) drawn = std::move(*shrunk);
    // Colours the whole text, link runs included, and comes after shrinking so that it applies to
    // the text really drawn.
    if (highlightedTextColor() && isHighlighted()) drawn.setForegroundColor({0, drawn.length()}, *highlightedTextColor());
    const ui::Rect textRect = textRectForBounds(bounds(), numberOfLines());

    struct Shadow {
        ui::Color color;
        ui::Size offset;
        double radius;
    };
    std::optional<Shadow> shadow;
    if (shadowColor && !isHighlighted()) shadow = Shadow{*shadowColor, shadowOffset, shadowRadius};
    else if (highlightedShadowColor) shadow = Shadow{*highlightedShadowColor, highlightedShadowOffset, highlightedShadowRadius};

    if (shadow) {
        // The whole drawing, as one picture, tinted and blurred under itself.
        const double scale = std::max(1.0, painter.deviceTransform().m11());
        // The picture is made in device pixels to stay sharp: at a scale of 2, a label of 100 by
        // 30 needs 200 by 60.
        const ui::Size size = bounds().size;
        QImage layer(QSize(std::ceil(size.width * scale), std::ceil(size.height * scale)), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // The block ends this painter before the image is copied; Qt wants painting on an
            // image finished before it is used elsewhere.
            QPainter inner(&layer);
            inner.scale(scale, scale);
            drawLines(inner, drawn, textRect);
        }
        QImage tinted = layer;
        {
            QPainter tint(&tinted);
            // SourceIn keeps the transparency of the drawing and replaces its colours, which
            // leaves a silhouette in the shadow colour.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(tinted.rect(), shadow->color.toQt());
        }
        // The radius is given in points and the blur works on pixels: 4 at a scale of 2 gives 4 *
        // 2 / 2 = 4.
        if (shadow->radius > 0) tinted = imaging::gaussianBlur(tinted, shadow->radius * scale / 2);
        const QRectF target(0, 0, size.width, size.height);
        // The shadow goes first so that the text lies over it. Both pictures are scaled back from
        // pixels to points by the target rectangle.
        painter.drawImage(target.translated(shadow->offset.width, shadow->offset.height), tinted);
        painter.drawImage(target, layer);
    } else {
        drawLines(painter, drawn, textRect);
    }
    attributedText_ = saved;
}

void NantesLabel::drawLines(QPainter& painter, const ui::AttributedString& text, const ui::Rect& textRect) {
    const ui::TextMeasurement layout = layoutInRect(text, textRect);
    if (layout.lines().empty()) return;
    // The token takes the look of the last character, so the text must not be empty. The layout
    // above is already made; the token first counts in the next one.
    if (layout.isTruncated() && !attributedTruncationToken && text.length() > 0) {
        // Made once, from the first truncated text, and kept.
        attributedTruncationToken =
            ui::AttributedString(QStringLiteral("\u2026"), text.attributesAt(text.length() - 1));
    }
    // The order sets what covers what: backgrounds lie under the letters and strike-outs over
    // them.
    drawRunBackgrounds(painter, text, layout, textRect.origin);
    ui::Point textOrigin = textRect.origin;
    if (usesLegacyVerticalAlignment) {
        // Lines moved down by their descent less the label font's: the placement of old layouts.
        const ui::TextLine& first = layout.lines().front();
        textOrigin.y += (first.rect.maxY() - first.baseline) + font().descender();
    }
    layout.draw(painter, textOrigin);
    drawStrikeOut(painter, text, layout, textRect.origin);
}

void NantesLabel::drawRunBackgrounds(QPainter& painter, const ui::AttributedString& text, const ui::TextMeasurement& layout,
                                     ui::Point origin) const {
    text.enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
        const auto stroke = customValue<ui::Color>(attributes, nantes_attribute::backgroundStrokeColor);
        const auto fill = customValue<ui::Color>(attributes, nantes_attribute::backgroundFillColor);
        // Padding, radius or line width alone draw nothing; a run needs a fill or a stroke colour.
        if (!stroke && !fill) return true;
        const ui::EdgeInsets padding = customValue<ui::EdgeInsets>(attributes, nantes_attribute::backgroundFillPadding).value_or(ui::EdgeInsets{});
        const double radius = customValue<double>(attributes, nantes_attribute::backgroundCornerRadius).value_or(0);
        const double lineWidth = customValue<double>(attributes, nantes_attribute::backgroundLineWidth).value_or(0);
        const ui::Font runFont = attributes.font.value_or(font());
        const double ascent = runFont.ascender(), descent = -runFont.descender();
        // A run that wraps gets a separate box on each line it touches.
        for (const ui::TextLine& line : layout.lines()) {
            const ui::Rect segment = segmentRect(layout, line, range);
            if (segment.size.width <= 0) continue;
            // The height comes from the run's font, not from the line, so extra line spacing does
            // not stretch the box. With baseline 20, ascent 15, descent 5 and padding 2 all round,
            // it starts at 3 and is 24 high.
            ui::Rect box{segment.x() - padding.left, line.baseline - ascent - padding.top, segment.size.width + padding.left + padding.right,
                         ascent + descent + padding.top + padding.bottom};
            // Padding may not make the box wider than its line.
            box.size.width = std::min(box.size.width, line.rect.size.width);
            box = box.insetBy(linkBackgroundEdgeInset);
            box = box.insetBy(lineWidth, lineWidth);
            QPainterPath path;
            path.addRoundedRect(QRectF(origin.x + box.x(), origin.y + box.y(), box.size.width, box.size.height), radius, radius);
            // Saved and restored around each box, so the antialiasing hint does not carry over to
            // the text drawn afterwards.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            if (fill) painter.fillPath(path, fill->toQt());
            if (stroke) {
                QPen pen(stroke->toQt(), 1);
                pen.setJoinStyle(Qt::RoundJoin);
                painter.strokePath(path, pen);
            }
            painter.restore();
        }
        return true;
    });
}

void NantesLabel::drawStrikeOut(QPainter& painter, const ui::AttributedString& text, const ui::TextMeasurement& layout,
                                ui::Point origin) const {
    text.enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
        // A missing value, or one not stored as a bool, means no strike-out.
        if (!customValue<bool>(attributes, nantes_attribute::strikeOut).value_or(false)) return true;
        const ui::Font runFont = attributes.font.value_or(font());
        const double ascent = runFont.ascender(), descent = -runFont.descender();
        // The thickness follows the label's font, not the run's, and is at least half a point.
        const double thickness = std::max(0.5, QFontMetricsF(font().qFont()).lineWidth());
        const QColor color = attributes.foregroundColor ? attributes.foregroundColor->toQt() : QColor(Qt::black);
        for (const ui::TextLine& line : layout.lines()) {
            const ui::Rect segment = segmentRect(layout, line, range);
            if (segment.size.width <= 0) continue;
            const double width = std::min(segment.size.width, line.rect.size.width);
            // Halfway between the top of the ascent and the bottom of the descent: with baseline
            // 20, ascent 15 and descent 5 the line is at 20 + 5 - 10 = 15. Rounded to a whole
            // number to sit at an even height.
            const double y = std::round(line.baseline + descent - (ascent + descent) * 0.5);
            painter.save();
            painter.setPen(QPen(color, thickness));
            painter.drawLine(QPointF(origin.x + segment.x(), origin.y + y), QPointF(origin.x + segment.x() + width, origin.y + y));
            painter.restore();
        }
        return true;
    });
}

// Hit testing and touches.

qsizetype NantesLabel::characterIndexAtPoint(ui::Point point) const {
    if (!bounds().contains(point) || !attributedText_) return notFound;
    // The same two steps that drawing uses, so vertical alignment and the line limit count for
    // touches too.
    const ui::Rect textRect = textRectForBounds(bounds(), numberOfLines());
    if (!textRect.contains(point)) return notFound;
    const ui::TextMeasurement layout = layoutInRect(*attributedText_, textRect);
    const auto& lines = layout.lines();
    const int count = static_cast<int>(lines.size());
    const int k = numberOfLines() > 0 ? std::min(count, numberOfLines()) : count;
    // The layout has its own origin at the top left of the text rectangle, so the point is shifted
    // into it.
    const ui::Point q{point.x - textRect.x(), point.y - textRect.y()};
    for (int i = 0; i < k; ++i) {
        const ui::TextLine& line = lines[i];
        // Above this line means above every later one.
        if (q.y < std::floor(line.rect.y())) return notFound;
        if (q.y > std::ceil(line.rect.maxY())) continue;
        // Beside the text of this line there is no character, even though the point is level with
        // it.
        if (q.x < line.rect.x() || q.x > line.rect.maxX()) continue;
        // A point on the right or bottom edge is pulled just inside: on a line from 0 to 80, an x
        // of 80 becomes 79.99.
        const ui::Point inside{std::min(q.x, line.rect.maxX() - 0.01), std::clamp(q.y, line.rect.y(), line.rect.maxY() - 0.01)};
        if (auto index = layout.characterIndexAt(inside)) return *index;
        // Falls back to the last character of the line. For an empty line at 5, end - 1 would be
        // 4, before the line, so its start is used.
        return std::max<qsizetype>(line.range.location, line.range.end() - 1);
    }
    return notFound;
}

std::optional<NantesLabel::Link> NantesLabel::linkAtPoint(ui::Point point) const {
    // Without links the layout work below is not done at all.
    if (linkModels_.empty() || !bounds().insetBy(-linkTouchOutset, -linkTouchOutset).contains(point)) return std::nullopt;
    return linkAtCharacterIndex(characterIndexAtPoint(point));
}

std::shared_ptr<ui::View> NantesLabel::hitTest(ui::Point point, const ui::Event* event) {
    // Over a link the label claims the touch itself, before the usual search gets to look at
    // subviews. The checks before it keep a hidden, fully transparent or disabled label from doing
    // so.
    if (isUserInteractionEnabled() && !isHidden() && alpha() > 0 && linkAtPoint(point)) return shared_from_this();
    return ui::Label::hitTest(point, event);
}

std::optional<NantesLabel::Link> NantesLabel::linkUnderTouch(const ui::Touches& touches) const {
    // Only the first touch is looked at; further fingers have no effect on links.
    if (touches.empty()) return std::nullopt;
    return linkAtPoint(touches.front()->location(this));
}

void NantesLabel::touchesBegan(const ui::Touches& touches, const ui::Event& event) {
    // A touch on a link is handled here and not passed on to ui::Responder. The link is
    // remembered, because the later touch methods act on it.
    if (auto link = linkUnderTouch(touches)) {
        activeLink_ = link;
        setLinkActive(activeLink_);
        return;
    }
    // The tap block will take this touch when it ends, so it is not passed on either.
    if (labelTappedBlock) return;
    ui::Responder::touchesBegan(touches, event);
}

void NantesLabel::touchesMoved(const ui::Touches& touches, const ui::Event& event) {
    if (!activeLink_) {
        ui::Responder::touchesMoved(touches, event);
        return;
    }
    // Over plain text or outside the pressed link stays pressed; only another link releases it.
    if (auto link = linkUnderTouch(touches); link && !(*link == *activeLink_)) {
        // After this the label has no pressed link, so going back to the first one does not press
        // it again.
        activeLink_.reset();
        setLinkActive(std::nullopt);
    }
}

void NantesLabel::touchesEnded(const ui::Touches& touches, const ui::Event& event) {
    if (activeLink_) {
        handleLinkTapped(*activeLink_);
        return;
    }
    ui::Responder::touchesEnded(touches, event);
    if (labelTappedBlock) labelTappedBlock();
}

void NantesLabel::touchesCancelled(const ui::Touches& touches, const ui::Event& event) {
    // A cancelled press restores the normal look and reports no tap.
    if (activeLink_) {
        activeLink_.reset();
        setLinkActive(std::nullopt);
        return;
    }
    ui::Responder::touchesCancelled(touches, event);
}

void NantesLabel::handleLinkTapped(const Link& tapped) {
    const Link link = tapped;  // the pressed link is cleared below
    // A link's own block comes before the delegate, which is then not told. The block runs while
    // the link still looks pressed; the release follows it.
    if (link.linkTappedBlock) {
        link.linkTappedBlock(*this, link);
        activeLink_.reset();
        setLinkActive(std::nullopt);
        return;
    }
    if (!link.result) return;
    // Here the release comes first, so the delegate already sees the label in its normal state.
    activeLink_.reset();
    setLinkActive(std::nullopt);
    foundation::ifLive(delegate, [&](NantesLabelDelegate& receiver) {
        const TextCheckingResult& result = *link.result;
        // Each kind is reported only if the result holds the matching value; a date result without
        // a date reports nothing. A missing time zone is replaced by the system's. Kinds without a
        // case of their own hand over the whole result.
        switch (result.resultType) {
        case TextCheckingTypeDate:
            if (result.date) receiver.labelDidSelectDate(*this, *result.date, result.timeZone.value_or(QTimeZone::systemTimeZone()), result.duration);
            break;
        case TextCheckingTypeAddress:
            if (result.addressComponents) receiver.labelDidSelectAddress(*this, *result.addressComponents);
            break;
        case TextCheckingTypeLink:
            if (result.url) receiver.labelDidSelectLink(*this, *result.url);
            break;
        case TextCheckingTypePhoneNumber:
            if (result.phoneNumber) receiver.labelDidSelectPhoneNumber(*this, *result.phoneNumber);
            break;
        case TextCheckingTypeTransitInformation:
            if (result.components) receiver.labelDidSelectTransitInformation(*this, *result.components);
            break;
        default: receiver.labelDidSelectTextCheckingResult(*this, result);
        }
    });
}

// Accessibility.

std::optional<std::vector<std::shared_ptr<NantesLabelAccessibilityElement>>> NantesLabel::accessibilityElements() {
    // The lock covers both the check and the building, so two callers cannot build the elements
    // twice.
    std::lock_guard lock(accessibilityLock_);
    if (!accessibilityElements_ && attributedText_) {
        const ui::AccessibilityProperties& own = ui::accessibility(*this);
        auto element = std::make_shared<NantesLabelAccessibilityElement>();
        // A label set by the owner is read out in place of the text.
        element->label = own.label.isEmpty() ? attributedText_->string() : own.label;
        element->hint = own.hint;
        element->value = own.value;
        element->traits = own.traits | ui::AccessibilityTraitStaticText;
        element->boundingRect = bounds();
        element->superview = weak_from_this();
        std::vector<ui::AccessibilityCustomAction> actions;
        // Each link with text becomes an action named by that text, and the name is what leads
        // back to the link when the action is used.
        for (const Link& link : linkModels_) {
            if (!link.text || link.text->isEmpty()) continue;
            actions.push_back({*link.text, foundation::guard(std::static_pointer_cast<NantesLabel>(shared_from_this()),
                                                             [](NantesLabel& label, const ui::AccessibilityCustomAction& action) {
                                                                 label.handleAccessibilityActivate(action.name);
                                                             })});
        }
        accessibilityElements_ = std::vector{element};
        // The actions are put on the label itself, not on the element made above.
        ui::accessibility(*this).customActions = std::move(actions);
    }
    return accessibilityElements_;
}

// Passing no value discards the kept elements, and the next request builds them again from the
// present text.
void NantesLabel::setAccessibilityElements(std::optional<std::vector<std::shared_ptr<NantesLabelAccessibilityElement>>> elements) {
    std::lock_guard lock(accessibilityLock_);
    accessibilityElements_ = std::move(elements);
}

void NantesLabel::handleAccessibilityActivate(const QString& actionName) {
    for (const Link& link : linkModels_) {
        // The action carries only a name, so the first link with that text is taken. It then goes
        // the same way as a tap by touch.
        if (link.text && *link.text == actionName) {
            handleLinkTapped(link);
            return;
        }
    }
}

const QStringList& NantesLabel::keyValueNames() {
    // Built on the first call and shared from then on, since the table does not change.
    static const QStringList names = [] {
        QStringList all;
        for (const auto& property : keyedProperties) all << property.name.toString();
        return all;
    }();
    return names;
}

std::optional<NantesLabel::KeyValue> NantesLabel::valueForKey(QStringView key) const {
    const KeyedProperty* property = keyedProperty(key);
    if (!property) return std::nullopt;
    // The member pointer says which field to read, and the value is wrapped in the KeyValue
    // alternative of that field's type. An unknown key has already returned nothing.
    return std::visit([this](auto field) { return KeyValue(this->*field); }, property->member);
}

std::expected<void, QString> NantesLabel::setValueForKey(QStringView key, const KeyValue& value) {
    const KeyedProperty* property = keyedProperty(key);
    if (!property) return std::unexpected(QStringLiteral("No label setting named %1").arg(key));
    // The types are compared by their position in the two variants, so both have to list their
    // alternatives in the same order.
    if (property->member.index() != value.index())
        return std::unexpected(QStringLiteral("The label setting %1 takes another type of value").arg(key));
    std::visit(
        [&](auto field) {
            using Value = std::remove_cvref_t<decltype(this->*field)>;
            // The check above has made sure that the value holds this type, so std::get does not
            // throw.
            this->*field = std::get<Value>(value);
        },
        property->member);
    return {};
}

}  // namespace velkaro
