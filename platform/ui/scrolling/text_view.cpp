/*
 * Shows, measures and edits plain text inside a scroll view. A change to the text or its look,
 * typed or set in code, ends in contentChanged, which asks for a redraw and a layout pass.
 * layoutSubviews then measures the text and sizes the content and the container, while the
 * container draws from the same currentLayout and textOrigin, so drawing and scrolling agree. Key
 * presses arrive in pressesBegan, edit the end of the text and go through typed, which also posts
 * the notification. The container is created in setUp, so methods that may run earlier test it for
 * null.
 */
#include "platform/ui/scrolling/text_view.h"

#include "platform/foundation/notification_center.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/text/text_editing.h"
#include "platform/ui/views/event.h"
#include "platform/ui/views/text_editing_presses.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

// The content that scrolls: the text, and the caret at its end while editing.
class TextView::ContainerView : public View {
public:
    // Held weakly because the text view owns the container through a shared pointer; a strong
    // pointer back would keep both alive for ever.
    explicit ContainerView(std::weak_ptr<TextView> owner) : owner_(std::move(owner)) {}

    void draw(QPainter& painter, const Rect&) override {
        auto owner = owner_.lock();
        if (!owner) return;
        const TextMeasurement layout = owner->currentLayout();
        const Point origin = owner->textOrigin();
        layout.draw(painter, origin);
        if (!owner->isEditing()) return;
        Rect caret = layout.caretRect(owner->text().size(), caretWidth);
        // A layout that gives the caret no height still has to show one, so a caret one line high
        // is put at the text origin instead.
        if (caret.height() <= 0) caret = {0, 0, caretWidth, std::ceil(owner->font().lineHeight())};
        painter.fillRect(QRectF(origin.x + caret.minX(), origin.y + caret.minY(), caret.width(), caret.height()),
                         owner->tintColor().resolved(owner->traitCollection()).toQt());
    }

private:
    std::weak_ptr<TextView> owner_;
};

TextView::TextView() : TextView(Rect()) {}

TextView::TextView(const Rect& frame) : ScrollView(frame) {}

TextView::~TextView() = default;

void TextView::setUp() {
    ScrollView::setUp();
    // shared_from_this needs a shared pointer that already owns the view, so this cannot move into
    // the constructor.
    container_ = ui::make<ContainerView>(std::static_pointer_cast<TextView>(shared_from_this()));
    container_->setUserInteractionEnabled(false);
    addSubview(container_);
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->addTarget(std::static_pointer_cast<TextView>(shared_from_this()), &TextView::handleTap);
    GestureRecognizer::add(shared_from_this(), tap);
    // This also runs the subclass hook, so an override is called before the subclass's own setUp
    // gets past its call to this one.
    contentChanged();
}

void TextView::handleTap(GestureRecognizer& recognizer) {
    if (recognizer.state() != GestureRecognizerState::Ended || !editable_) return;
    becomeFirstResponder();
    // Gaining focus changes no text, only whether the caret is drawn, so a redraw is enough and no
    // layout is asked for.
    container_->setNeedsDisplay();
}

AttributedString TextView::attributedText() const { return AttributedString(text_); }

double TextView::containerWidth(double boundsWidth) const {
    // With the default insets a 200 wide view leaves 200 - 0 - 0 - 2 * 5 = 190 for text; a view
    // narrower than its margins gives 0, not a negative width.
    return std::max(0.0, boundsWidth - textContainerInset_.left - textContainerInset_.right - 2 * lineFragmentPadding);
}

TextMeasurement TextView::currentLayout() const {
    TextLayoutOptions options;
    // A view not yet laid out has no room to wrap in: nothing is laid out unbounded.
    options.width = std::max(containerWidth(bounds().width()), 1.0);
    options.lineBreakMode = LineBreakMode::ByWordWrapping;
    options.alignment = alignment_;
    options.defaultFont = font_;
    options.defaultColor = textColor_.resolved(traitCollection());
    return TextMeasurement(attributedText(), options);
}

Point TextView::textOrigin() const {
    return {textContainerInset_.left + lineFragmentPadding, textContainerInset_.top};
}

void TextView::layoutSubviews() {
    ScrollView::layoutSubviews();
    const double height =
        textContainerInset_.top + std::ceil(currentLayout().size().height) + textContainerInset_.bottom;
    const Size content{bounds().width(), height};
    if (contentSize() != content) setContentSize(content);
    // The content is as wide as the view, so text only overflows downwards; the container is at
    // least as tall as the view even when the text is short.
    const Rect containerFrame{0, 0, content.width, std::max(content.height, bounds().height())};
    if (container_->frame() != containerFrame) container_->setFrame(containerFrame);
}

Size TextView::sizeThatFits(Size size) const {
    TextLayoutOptions options;
    // Only the width of the request counts, its height is ignored. With no positive width the
    // answer is the measured text width plus padding and insets.
    options.width = size.width > 0 ? containerWidth(size.width) : 0;
    options.defaultFont = font_;
    const Size text = boundingSize(attributedText(), options);
    const double width = size.width > 0 ? size.width
                                        : text.width + 2 * lineFragmentPadding + textContainerInset_.left + textContainerInset_.right;
    return {width, text.height + textContainerInset_.top + textContainerInset_.bottom};
}

void TextView::contentChanged() {
    if (container_) container_->setNeedsDisplay();
    setNeedsLayout();
    textViewContentDidChange();
}

void TextView::setText(const QString& text) {
    text_ = text;
    contentChanged();
}

void TextView::setFont(const Font& font) {
    font_ = font;
    contentChanged();
}

void TextView::setTextColor(const Color& color) {
    textColor_ = color;
    contentChanged();
}

void TextView::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    contentChanged();
}

void TextView::setTextContainerInset(const EdgeInsets& insets) {
    textContainerInset_ = insets;
    contentChanged();
}

void TextView::setEditable(bool editable) {
    editable_ = editable;
    // editable_ is already false here, so isEditing answers false while focus is being given up.
    if (!editable && isFirstResponder()) resignFirstResponder();
    if (container_) container_->setNeedsDisplay();
}

bool TextView::canResignFirstResponder() const {
    if (container_) container_->setNeedsDisplay();
    return true;
}

void TextView::typed() {
    // The hook or an observer may drop the last outside reference to the view; this one keeps it
    // alive until the post returns.
    auto keepAlive = shared_from_this();
    contentChanged();
    foundation::NotificationCenter::defaultCenter().post(textDidChangeNotification, this);
}

void TextView::insertText(const QString& text) {
    if (text.isEmpty()) return;
    text_ += text;
    typed();
}

void TextView::deleteBackward() {
    if (text_.isEmpty()) return;
    // Cuts at the start of the last whole character, not the last code unit: an emoji joined from
    // 2 + 1 + 2 units goes in one step, as five units.
    text_.truncate(lastGraphemeStart(text_));
    typed();
}

void TextView::pressesBegan(const std::vector<Press>& presses, const Event& event) {
    if (!isEditing()) {
        Responder::pressesBegan(presses, event);
        return;
    }
    const auto unhandled = applyTextEditingPresses(presses, {
        .deleteBackward = [this] { deleteBackward(); },
        .pressReturn = [this] { insertText(QStringLiteral("\n")); },
        .insertText = [this](const QString& text) { insertText(text); },
    });
    // Presses that editing did not use go on up the responder chain, so other responders still see
    // them.
    if (!unhandled.empty()) Responder::pressesBegan(unhandled, event);
}

}  // namespace ui
