#include "platform/ui/controls/text_field.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/views/event.h"
#include "platform/ui/views/text_editing_presses.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/text/text_editing.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui {

namespace {

constexpr double roundedRectCornerRadius = 5;
constexpr double roundedRectPadding = 7;
constexpr double linePadding = 2;
constexpr double sideViewSpacing = 6;
constexpr double clearButtonMargin = 6;

const Color labelColor = Color::dynamic(Color::black(), Color::whiteColor());
const Color placeholderColor =
    Color::dynamic(Color(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.3), Color(235 / 255.0, 235 / 255.0, 245 / 255.0, 0.3));
const Color clearButtonColor = Color::dynamic(Color::white(0.7), Color::white(0.45));

// A grey disc with a white cross, as the platform draws its clear button.
Image clearButtonImage() {
    const double side = TextField::clearButtonSide;
    return Image::drawn({side, side}, 3, false, [side](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(clearButtonColor.toQt());
        painter.drawEllipse(QRectF(0, 0, side, side));
        QPen cross(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(cross);
        const double inset = side * 0.32;
        painter.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
        painter.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));
    });
}

}  // namespace

TextField::TextField() : TextField(Rect(0, 0, 0, defaultHeight)) {}

TextField::TextField(const Rect& frame) : Control(frame), textColor_(labelColor) {
    textLabel_ = ui::make<Label>();
    placeholderLabel_ = ui::make<Label>();
    textLabel_->setUserInteractionEnabled(false);
    placeholderLabel_->setUserInteractionEnabled(false);
    clearButton_ = ui::make<Button>(ButtonType::Custom);
    clearButton_->setImage(clearButtonImage(), ControlStateNormal);
}

void TextField::setUp() {
    Control::setUp();
    addSubview(placeholderLabel_);
    addSubview(textLabel_);
    addSubview(clearButton_);
    std::weak_ptr<TextField> weak = std::static_pointer_cast<TextField>(shared_from_this());
    clearButton_->addAction(
        [weak](Control&) {
            if (auto field = weak.lock()) field->clear();
        },
        ControlEventTouchUpInside);
    refresh();
}

void TextField::refresh() {
    const TraitCollection traits = traitCollection();
    QString shown = text_;
    if (secure_) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_);
        qsizetype graphemes = 0;
        while (finder.toNextBoundary() > 0) ++graphemes;
        shown = QString(graphemes, secureBullet);
    }
    textLabel_->setText(shown);
    textLabel_->setFont(font_);
    textLabel_->setTextColor(textColor_.resolved(traits));
    textLabel_->setTextAlignment(alignment_);
    placeholderLabel_->setText(placeholder_);
    placeholderLabel_->setFont(font_);
    placeholderLabel_->setTextColor(placeholderColor.resolved(traits));
    placeholderLabel_->setTextAlignment(alignment_);
    placeholderLabel_->setHidden(hasText());
    clearButton_->setHidden(!showsClearButton());
    if (leftView_) leftView_->setHidden(!isShown(leftViewMode_));
    if (rightView_) rightView_->setHidden(!isShown(rightViewMode_));
    setNeedsLayout();
}

void TextField::setText(const QString& text) {
    setNeedsDisplay();
    text_ = text;
    refresh();
}

void TextField::setPlaceholder(const QString& placeholder) {
    setNeedsDisplay();
    placeholder_ = placeholder;
    refresh();
}

void TextField::setFont(const Font& font) {
    setNeedsDisplay();
    font_ = font;
    refresh();
    invalidateIntrinsicContentSize();
}

void TextField::setTextColor(const Color& color) {
    setNeedsDisplay();
    textColor_ = color;
    refresh();
}

void TextField::setTextAlignment(TextAlignment alignment) {
    setNeedsDisplay();
    alignment_ = alignment;
    refresh();
}

void TextField::setBorderStyle(TextBorderStyle style) {
    setNeedsDisplay();
    borderStyle_ = style;
    refresh();
}

void TextField::setSecureTextEntry(bool secure) {
    setNeedsDisplay();
    secure_ = secure;
    refresh();
}

void TextField::setClearButtonMode(TextFieldViewMode mode) {
    setNeedsDisplay();
    clearButtonMode_ = mode;
    refresh();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    setNeedsDisplay();
    if (leftView_ && leftView_->superview().get() == this) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_) addSubview(leftView_);
    refresh();
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    setNeedsDisplay();
    leftViewMode_ = mode;
    refresh();
}

void TextField::setRightView(std::shared_ptr<View> view) {
    setNeedsDisplay();
    if (rightView_ && rightView_->superview().get() == this) rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    if (rightView_) addSubview(rightView_);
    refresh();
}

void TextField::setRightViewMode(TextFieldViewMode mode) {
    setNeedsDisplay();
    rightViewMode_ = mode;
    refresh();
}

bool TextField::isShown(TextFieldViewMode mode) const {
    switch (mode) {
    case TextFieldViewMode::Never: return false;
    case TextFieldViewMode::WhileEditing: return editing_;
    case TextFieldViewMode::UnlessEditing: return !editing_;
    case TextFieldViewMode::Always: return true;
    }
    return false;
}

bool TextField::showsClearButton() const { return hasText() && isShown(clearButtonMode_); }

bool TextField::becomeFirstResponder() {
    if (editing_) return true;
    if (!canBecomeFirstResponder()) return false;
    auto keepAlive = shared_from_this();
    if (auto watcher = delegate(); watcher && !watcher->textFieldShouldBeginEditing(*this)) return false;
    if (!Responder::becomeFirstResponder()) return false;
    editing_ = true;
    setNeedsDisplay();
    refresh();
    if (auto watcher = delegate()) watcher->textFieldDidBeginEditing(*this);
    sendActions(ControlEventEditingDidBegin);
    return true;
}

bool TextField::canResignFirstResponder() const {
    if (!editing_ || ending_) return true;
    // The field is never const where it lives; resigning is when editing ends.
    auto& self = const_cast<TextField&>(*this);
    if (auto watcher = delegate(); watcher && !watcher->textFieldShouldEndEditing(self)) return false;
    self.finishEditing();
    return true;
}

void TextField::finishEditing() {
    auto keepAlive = shared_from_this();
    ending_ = true;
    editing_ = false;
    setNeedsDisplay();
    refresh();
    if (auto watcher = delegate()) watcher->textFieldDidEndEditing(*this);
    sendActions(ControlEventEditingDidEnd);
    ending_ = false;
}

bool TextField::replace(TextRange range, const QString& replacement) {
    auto keepAlive = shared_from_this();
    if (auto watcher = delegate(); watcher && !watcher->textFieldShouldChangeCharacters(*this, range, replacement))
        return false;
    text_.replace(range.location, range.length, replacement);
    refresh();
    sendActions(ControlEventEditingChanged);
    return true;
}

void TextField::insertText(const QString& text) {
    if (text.isEmpty()) return;
    replace({text_.size(), 0}, text);
}

void TextField::deleteBackward() {
    if (text_.isEmpty()) return;
    qsizetype start = lastGraphemeStart(text_);
    replace({start, text_.size() - start}, {});
}

void TextField::clear() {
    auto keepAlive = shared_from_this();
    if (auto watcher = delegate(); watcher && !watcher->textFieldShouldClear(*this)) return;
    if (!editing_ && !becomeFirstResponder()) return;
    if (text_.isEmpty()) return;
    text_.clear();
    refresh();
    sendActions(ControlEventEditingChanged);
}

void TextField::handleReturn() {
    auto keepAlive = shared_from_this();
    if (auto watcher = delegate(); watcher && !watcher->textFieldShouldReturn(*this)) return;
    // Listening for "did end on exit" is what asks for the keyboard to go away.
    bool exits = allControlEvents() & ControlEventEditingDidEndOnExit;
    sendActions(ControlEventEditingDidEndOnExit);
    if (exits && editing_) resignFirstResponder();
}

void TextField::pressesBegan(const std::vector<Press>& presses, const Event& event) {
    if (!editing_) {
        Control::pressesBegan(presses, event);
        return;
    }
    const auto unhandled = applyTextEditingPresses(presses, {
        .deleteBackward = [this] { deleteBackward(); },
        .pressReturn = [this] { handleReturn(); },
        .insertText = [this](const QString& text) { insertText(text); },
    });
    if (!unhandled.empty()) Control::pressesBegan(unhandled, event);
}

void TextField::endTracking(const Touch* touch, const Event* event) {
    Control::endTracking(touch, event);
    if (touch && isTouchInside()) becomeFirstResponder();
}

double TextField::horizontalPadding() const {
    switch (borderStyle_) {
    case TextBorderStyle::None: return 0;
    case TextBorderStyle::Line:
    case TextBorderStyle::Bezel: return linePadding;
    case TextBorderStyle::RoundedRect: return roundedRectPadding;
    }
    return 0;
}

Rect TextField::leftViewRect(const Rect& bounds) const {
    if (!leftView_ || leftView_->isHidden()) return {bounds.minX(), bounds.minY(), 0, 0};
    Size size = leftView_->bounds().size;
    return {bounds.minX() + horizontalPadding(), bounds.midY() - size.height / 2, size.width, size.height};
}

Rect TextField::rightViewRect(const Rect& bounds) const {
    if (!rightView_ || rightView_->isHidden()) return {bounds.maxX(), bounds.minY(), 0, 0};
    Size size = rightView_->bounds().size;
    return {bounds.maxX() - horizontalPadding() - size.width, bounds.midY() - size.height / 2, size.width, size.height};
}

Rect TextField::clearButtonRect(const Rect& bounds) const {
    double right = rightView_ && !rightView_->isHidden() ? rightViewRect(bounds).minX() : bounds.maxX();
    return {right - clearButtonMargin - clearButtonSide, bounds.midY() - clearButtonSide / 2, clearButtonSide,
            clearButtonSide};
}

Rect TextField::textRect(const Rect& bounds) const {
    double left = bounds.minX() + horizontalPadding();
    if (leftView_ && !leftView_->isHidden()) left = leftViewRect(bounds).maxX() + sideViewSpacing;
    double right = bounds.maxX() - horizontalPadding();
    if (rightView_ && !rightView_->isHidden()) right = rightViewRect(bounds).minX() - sideViewSpacing;
    if (showsClearButton()) right = clearButtonRect(bounds).minX() - sideViewSpacing;
    return {left, bounds.minY(), std::max(0.0, right - left), bounds.height()};
}

void TextField::layoutSubviews() {
    Control::layoutSubviews();
    const Rect area = bounds();
    // A hidden side view keeps its frame: its size is where it comes back.
    if (leftView_ && !leftView_->isHidden()) leftView_->setFrame(leftViewRect(area));
    if (rightView_ && !rightView_->isHidden()) rightView_->setFrame(rightViewRect(area));
    clearButton_->setFrame(clearButtonRect(area));
    Rect text = textRect(area);
    textLabel_->setFrame(text);
    placeholderLabel_->setFrame(text);
}

Size TextField::intrinsicContentSize() const {
    double height = std::ceil(font_.lineHeight());
    if (borderStyle_ == TextBorderStyle::RoundedRect) height = std::max(height, defaultHeight - 4);
    return {noIntrinsicMetric, height + 4};
}

Size TextField::sizeThatFits(Size size) const {
    Size text = textLabel_->sizeThatFits({0, 0});
    double width = size.width > 0 ? size.width : std::ceil(text.width) + 2 * horizontalPadding();
    return {width, intrinsicContentSize().height};
}

void TextField::draw(QPainter& painter, const Rect&) {
    const Rect area = bounds();
    const TraitCollection traits = traitCollection();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (borderStyle_) {
    case TextBorderStyle::None: break;
    case TextBorderStyle::Line:
        painter.setPen(QPen(Color::black().toQt(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.toQt().adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case TextBorderStyle::Bezel:
        painter.setPen(QPen(Color::white(0.55).toQt(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.toQt().adjusted(0.5, 0.5, -0.5, -0.5));
        painter.fillRect(QRectF(area.minX(), area.minY(), area.width(), 1), Color::white(0.35).toQt());
        break;
    case TextBorderStyle::RoundedRect:
        painter.setPen(QPen(Color::white(0, 0.2).toQt(), 0.5));
        painter.setBrush(Color::dynamic(Color::whiteColor(), Color::white(0.11)).resolved(traits).toQt());
        painter.drawRoundedRect(area.toQt().adjusted(0.25, 0.25, -0.25, -0.25), roundedRectCornerRadius,
                                roundedRectCornerRadius);
        break;
    }
    if (!editing_) return;
    // The caret sits at the end of the text, where typing goes.
    Rect text = textRect(area);
    double width = std::min(std::ceil(textLabel_->sizeThatFits({0, 0}).width), text.width());
    double x = text.minX() + width;
    if (alignment_ == TextAlignment::Center) x = text.midX() + width / 2;
    else if (alignment_ == TextAlignment::Right) x = text.maxX();
    double height = std::ceil(font_.lineHeight());
    painter.fillRect(QRectF(std::min(x, text.maxX() - caretWidth), text.midY() - height / 2, caretWidth, height),
                     tintColor().resolved(traits).toQt());
}

}  // namespace ui
