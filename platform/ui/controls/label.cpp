/*
 * Holds a label's text and style and turns them into text layouts that sizing, baselines and
 * drawing share. Setters store the new value and ask for a redraw, and those that can change the
 * size also go through textChanged(). They drop no kept layout: keptLayout() compares the text and
 * a key of options, traits and shrink limit on the next use, so whatever affects a layout must be
 * in that comparison. Measuring and drawing keep separate slots. These slots are mutable, so even
 * const calls such as sizeThatFits() write to the label.
 */
#include "platform/ui/controls/label.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

Label::Label() { setUserInteractionEnabled(false); }

Label::Label(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

// Setting what the label already shows keeps its drawing: screens set their fonts on every layout.
void Label::setText(const QString& text) {
    AttributedString plain(text);
    // Equal characters are not enough: after an attributed text, plain_ must turn true again,
    // because options() chooses the alignment by it.
    if (plain_ && plain == text_) return;
    text_ = std::move(plain);
    plain_ = true;
    textChanged();
}

void Label::setAttributedText(const AttributedString& text) {
    if (!plain_ && text == text_) return;
    text_ = text;
    plain_ = false;
    textChanged();
}

void Label::setFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    textChanged();
}

void Label::setTextColor(const Color& color) {
    // Identity is compared rather than the present look, so a dynamic colour replaces a plain one
    // that it matches only in light mode.
    if (color.isIdenticalTo(textColor_)) return;
    textColor_ = color;
    setNeedsDisplay();
}

void Label::setHighlightedTextColor(std::optional<Color> color) {
    if (Color::identical(color, highlightedTextColor_)) return;
    highlightedTextColor_ = std::move(color);
    // options() reads this colour only while highlighted, so otherwise nothing on screen changes.
    if (highlighted_) setNeedsDisplay();
}

// Subclasses draw the highlight their own way too (without a shadow), so it always redraws.
void Label::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines) {
    // Negative counts become 0, which means unlimited.
    numberOfLines_ = std::max(0, lines);
    textChanged();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    lineBreakMode_ = mode;
    textChanged();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    adjustsFontSize_ = adjusts;
    setNeedsDisplay();
}

void Label::setMinimumScaleFactor(double factor) {
    minimumScaleFactor_ = std::clamp(factor, 0.0, 1.0);
    setNeedsDisplay();
}

void Label::setPreferredMaxLayoutWidth(double width) {
    preferredMaxLayoutWidth_ = std::max(0.0, width);
    textChanged();
}

void Label::setTruncationToken(std::optional<AttributedString> token) {
    truncationToken_ = std::move(token);
    setNeedsDisplay();
}

void Label::setTextInsets(const EdgeInsets& insets) {
    if (insets == insets_) return;
    insets_ = insets;
    textChanged();
}

void Label::setVerticalAlignment(LabelVerticalAlignment alignment) {
    if (alignment == verticalAlignment_) return;
    verticalAlignment_ = alignment;
    setNeedsDisplay();
}

void Label::textChanged() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

TextLayoutOptions Label::options(double width) const {
    TextLayoutOptions options;
    options.width = width;
    options.numberOfLines = numberOfLines_;
    options.lineBreakMode = lineBreakMode_;
    // An attributed text whose first character has a paragraph style leaves the option at its
    // default instead of taking the label's alignment.
    if (plain_ || !text_.attributesAt(0).paragraphStyle) options.alignment = alignment_;
    options.defaultFont = font_;
    const Color& color = highlighted_ && highlightedTextColor_ ? *highlightedTextColor_ : textColor_;
    // Resolving here puts the concrete colour into the layout key, so a switch between light and
    // dark no longer matches the kept layout.
    options.defaultColor = color.resolved(traitCollection());
    options.truncationToken = truncationToken_;
    return options;
}

// The width text lays out at: the bounds less the insets.
double Label::wrapWidth() const { return std::max(0.0, bounds().width() - insets_.left - insets_.right); }

Size Label::withInsets(Size text) const {
    // Empty text takes no room at all, not even its insets.
    if (text.width == 0 && text.height == 0) return text;
    return {text.width + insets_.left + insets_.right, text.height + insets_.top + insets_.bottom};
}

AttributedString Label::shrunkText() const {
    const double width = wrapWidth();
    if (!adjustsFontSize_ || numberOfLines_ != 1 || !(width > 0)) return text_;
    const double natural = TextMeasurement(text_, options(0)).size().width;
    if (natural <= width) return text_;
    const double smallest = minimumScaleFactor_ > 0 ? minimumScaleFactor_ : 0.05;
    // Text 250 wide in 100 starts at scale 0.4. With a minimum of 0.8 it starts there, returns on
    // the first pass still too wide, and is left to truncation.
    double scale = std::max(smallest, width / natural);
    AttributedString shrunk;
    // Text widths do not scale exactly with the size: step down until the line fits.
    while (true) {
        // Each pass starts from the full-size text, so the scales do not multiply up. From 0.4 the
        // next tries are 0.388 and 0.37636, and the floor at smallest ends the loop.
        shrunk = text_;
        shrunk.modifyAttributes({0, shrunk.length()}, [&](TextAttributes& attributes) {
            const Font font = attributes.font.value_or(font_);
            attributes.font = font.withSize(font.pointSize() * scale);
        });
        constexpr double step = 0.97;
        if (scale <= smallest || TextMeasurement(shrunk, options(0)).size().width <= width) return shrunk;
        scale = std::max(smallest, scale * step);
    }
}

// Slots are ordered by last use. A hit moves to the front, while a miss pushes the others back one
// place, drops the last and counts a new generation. With a single slot nothing is moved and the
// new layout simply replaces the old.
TextMeasurement Label::keptLayout(std::span<std::optional<KeptLayout>> layouts, LayoutKey key) const {
    const auto kept = std::ranges::find_if(layouts, [&](const std::optional<KeptLayout>& slot) {
        return slot && slot->key == key && slot->text == text_;
    });
    if (kept != layouts.end()) {
        std::rotate(layouts.begin(), kept, kept + 1);
        return layouts.front()->layout;
    }
    const bool shrinking = key.shrinkDownTo.has_value();
    TextMeasurement layout(shrinking ? shrunkText() : text_, key.options);
    std::move_backward(layouts.begin(), layouts.end() - 1, layouts.end());
    // The unshrunk text is stored, since that is what the lookup compares with; storing the shrunk
    // one would miss on each draw.
    layouts.front().emplace(KeptLayout{text_, std::move(key), layout});
    ++layoutGeneration_;
    return layout;
}

// Shrinking is left out, so sizes are reported at the full font size.
TextMeasurement Label::measuredLayout(double width) const {
    return keptLayout(measuredLayouts_, {options(width), traitCollection(), std::nullopt});
}

TextMeasurement Label::currentLayout() const {
    const std::optional<double> shrink = adjustsFontSize_ ? std::optional(minimumScaleFactor_) : std::nullopt;
    return keptLayout(std::span(&drawnLayout_, 1), {options(wrapWidth()), traitCollection(), shrink});
}

Rect Label::textRect() const {
    const double height = std::ceil(currentLayout().size().height);
    const double room = bounds().height() - insets_.top - insets_.bottom;
    double top = insets_.top;
    // With bounds 80 high, insets of 4 and 6 and text 21 high, the room is 70 and the top is 4 +
    // 24 = 28. Text taller than the room starts at the top inset and runs over below.
    if (verticalAlignment_ == LabelVerticalAlignment::Center) top += std::max(0.0, std::floor((room - height) / 2));
    else if (verticalAlignment_ == LabelVerticalAlignment::Bottom) top += std::max(0.0, room - height);
    return Rect(insets_.left, top, wrapWidth(), height);
}

Size Label::sizeThatFits(Size size) const {
    const double width = size.width > 0 ? std::max(0.0, size.width - insets_.left - insets_.right) : 0;
    return withInsets(boundingSize(measuredLayout(width)));
}

Size Label::intrinsicContentSize() const {
    double width = preferredMaxLayoutWidth_;
    if (!(width > 0) && numberOfLines_ != 1) width = wrapWidth();
    // Remembered so that layoutSubviews() can tell whether this size was wrapped at the final
    // width.
    intrinsicWrapWidth_ = width;
    return withInsets(boundingSize(measuredLayout(width)));
}

void Label::layoutSubviews() {
    View::layoutSubviews();
    // Once the size is measured again at the new width the two are equal, which stops further
    // invalidation.
    if (numberOfLines_ != 1 && !(preferredMaxLayoutWidth_ > 0) && wrapWidth() != intrinsicWrapWidth_) invalidateIntrinsicContentSize();
}

void Label::draw(QPainter& painter, const Rect&) {
    if (text_.isEmpty()) return;
    currentLayout().draw(painter, textRect().origin);
}

// Baselines as in the intrinsic layout: text at the top inset.
double Label::firstBaselineFromTop() const {
    const double width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : wrapWidth();
    return insets_.top + measuredLayout(numberOfLines_ == 1 ? 0 : width).firstBaseline();
}

double Label::lastBaselineFromBottom() const {
    const double width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : wrapWidth();
    const TextMeasurement layout = measuredLayout(numberOfLines_ == 1 ? 0 : width);
    // The height is rounded up as in the intrinsic size: a height of 20.3 with the last baseline
    // at 16 gives 21 - 16 = 5 above the bottom inset.
    return insets_.bottom + std::ceil(layout.size().height) - layout.lastBaseline();
}

}  // namespace ui
