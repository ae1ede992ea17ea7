/*
 * Keeps a height constraint in step with the text and centres a placeholder in the field. A text
 * change places the placeholder, measures the content at the current width and hands the result to
 * contentHeightDidChange(), which updates the top inset and, if the height differs, the
 * constraint, the superview's layout and the callback. A layout pass only places the placeholder
 * again; it does not measure the text.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_composer_text_view2.h"

#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <algorithm>

namespace velkaro {

KvtMessagesComposerTextView2::KvtMessagesComposerTextView2(Appearance look) : look_(look) {}

KvtMessagesComposerTextView2::Sizing KvtMessagesComposerTextView2::sizingForContentHeight(double contentHeight, double defaultHeight) {
    const double wanted = contentHeight + contentHeightPadding;
    // A content height of 20 with a minimum of 33 wants 24, so it gets 33 and an inset of (33 -
    // 20) / 2 = 6.5. At 29 it wants exactly 33, and both branches give an inset of 2, so the text
    // does not jump as it starts to grow.
    if (wanted < defaultHeight) return {defaultHeight, (defaultHeight - contentHeight) * 0.5};
    return {std::min(wanted, maximumHeight), grownTopInset};
}

void KvtMessagesComposerTextView2::setUp() {
    ui::TextView::setUp();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(ui::Color::clear());
    setTextContainerInset(composerTextContainerInset);
    setFont(ui::Font::systemFont(17));
    setTextColor(ui::Color::black());
    placeholderLabel_ = ui::make<ui::Label>();
    placeholderLabel_->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    placeholderLabel_->setTextColor(placeHolderTextColor_);
    placeholderLabel_->setUserInteractionEnabled(false);
    addSubview(placeholderLabel_);
    // Comes after the setters above, which may already report a content change. shared_from_this()
    // needs an owning shared_ptr, so this cannot move to the constructor.
    heightAttribute_ = ui::anchors(std::static_pointer_cast<ui::View>(shared_from_this())).height.constraintEqualToConstant(defaultHeight());
    heightAttribute_->setActive(true);
}

void KvtMessagesComposerTextView2::setPlaceHolder(const QString& text) {
    if (text == placeHolder_) return;
    placeHolder_ = text;
    placeholderLabel_->setText(text);
    setNeedsLayout();
}

void KvtMessagesComposerTextView2::setPlaceHolderTextColor(const ui::Color& color) {
    if (color == placeHolderTextColor_) return;
    placeHolderTextColor_ = color;
    placeholderLabel_->setTextColor(color);
}

bool KvtMessagesComposerTextView2::hasBlankFreeText() const { return !kvt_stringByTrimingWhitespace(text()).isEmpty(); }

double KvtMessagesComposerTextView2::measuredContentHeight() const {
    // Before a frame is set the width is 0; the text is then measured at a width of 1.
    const double width = bounds().width() > 0 ? bounds().width() : 1;
    return sizeThatFits({width, 0}).height;
}

void KvtMessagesComposerTextView2::textViewContentDidChange() {
    // The set-up's own changes come before the height constraint exists.
    if (!heightAttribute_) return;
    placePlaceholder();
    contentHeightDidChange(measuredContentHeight());
}

void KvtMessagesComposerTextView2::contentHeightDidChange(double newHeight) {
    contentHeight_ = newHeight;
    const Sizing sizing = sizingForContentHeight(newHeight, defaultHeight());
    ui::EdgeInsets insets = contentInset();
    insets.top = sizing.topInset;
    // Set before the early return because the inset can change while the height stays: with a
    // minimum of 33, content going from 20 to 24 moves it from 6.5 to 4.5.
    setContentInset(insets);
    if (sizing.height == heightAttribute_->constant()) return;
    heightAttribute_->setConstant(sizing.height);
    if (const auto parent = superview()) {
        parent->setNeedsLayout();
        parent->layoutIfNeeded();
    }
    if (didUpdateHeight) didUpdateHeight();
}

void KvtMessagesComposerTextView2::layoutSubviews() {
    ui::TextView::layoutSubviews();
    placePlaceholder();
}

void KvtMessagesComposerTextView2::placePlaceholder() {
    if (!placeholderLabel_) return;
    const bool showing = !placeHolder_.isEmpty() && (text().isEmpty() || text() == QStringLiteral(" "));
    placeholderLabel_->setHidden(!showing);
    placeholderLabel_->setFont(font());
    const double height = placeholderLabel_->sizeThatFits({}).height;
    const double dy = (frame().height() - height) * 0.5;
    const double dx = placeHolderLeftPadding + textContainerInset().left;
    // dx is kept free on both sides: with the defaults it is 7 + 2 = 9, so a 250 point field
    // leaves 232 for the label.
    placeholderLabel_->setFrame(ui::Rect(dx, dy, std::max(0.0, bounds().width() - 2 * dx), height));
}

}  // namespace velkaro
