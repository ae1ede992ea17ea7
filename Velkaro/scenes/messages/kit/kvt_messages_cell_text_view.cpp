/*
 * Measures and draws a bubble's text with the same options, so the wrapping agrees at equal
 * widths. Setters that bring a new value drop the kept layout and ask for a redraw; equal values
 * change nothing.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_cell_text_view.h"

#include <algorithm>

namespace velkaro {

void KvtMessagesCellTextView::setAttributedText(const ui::AttributedString& text) {
    if (text == text_) return;
    text_ = text;
    forgetLayout();
    setNeedsDisplay();
}

void KvtMessagesCellTextView::setTextContainerInset(const ui::EdgeInsets& inset) {
    if (inset == inset_) return;
    inset_ = inset;
    forgetLayout();
    setNeedsDisplay();
}

void KvtMessagesCellTextView::setTextColor(const ui::Color& color) {
    if (color == textColor_) return;
    textColor_ = color;
    forgetLayout();
    setNeedsDisplay();
}

void KvtMessagesCellTextView::setFont(const ui::Font& font) {
    if (font == font_) return;
    font_ = font;
    forgetLayout();
    setNeedsDisplay();
}

ui::TextLayoutOptions KvtMessagesCellTextView::options(double width) const {
    ui::TextLayoutOptions options;
    // A width of 300 with 14 on both sides leaves 300 - 28 - 10 = 262 for the text. The floor of 1
    // matters because 0 means unbounded: a very narrow view must not end up with one endless line.
    options.width = width > 0 ? std::max(1.0, width - inset_.left - inset_.right - 2 * lineFragmentPadding) : 0;
    options.lineBreakMode = ui::LineBreakMode::ByWordWrapping;
    options.defaultFont = font_;
    options.defaultColor = textColor_;
    // Bubbles are sized and drawn from the same kept emoji advances; a conversation measures many.
    options.keepsEmojiAdvances = true;
    return options;
}

ui::Size KvtMessagesCellTextView::sizeThatFits(ui::Size size) const {
    const ui::Size text = ui::TextMeasurement(text_, options(size.width)).size();
    return {text.width + 2 * lineFragmentPadding + inset_.left + inset_.right, text.height + inset_.top + inset_.bottom};
}

const ui::TextMeasurement& KvtMessagesCellTextView::layout(double width) {
    // Only the width is compared here, so whatever else feeds options() must call forgetLayout()
    // when it changes, the colour included.
    if (!layout_ || layoutWidth_ != width) {
        layout_.emplace(text_, options(width));
        layoutWidth_ = width;
    }
    return *layout_;
}

void KvtMessagesCellTextView::draw(QPainter& painter, const ui::Rect&) {
    layout(bounds().width()).draw(painter, ui::Point(inset_.left + lineFragmentPadding, inset_.top));
}

}  // namespace velkaro
