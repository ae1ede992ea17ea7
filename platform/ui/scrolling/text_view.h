#pragma once

#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/text/attributed_string.h"
#include "platform/ui/text/text_measurement.h"
#include "platform/ui/values/font.h"
#include "platform/ui/views/responder.h"

#include <memory>
#include <optional>

namespace ui {

// Multi-line text in a scroll view. Editable text views start editing on a tap and type at the end
// of the text from key presses (return makes a new line); every change typed posts
// textDidChangeNotification to the default notification centre with the view as its object. Text
// set in code posts nothing.
class TextView : public ScrollView, public Responder {
public:
    static inline const QString textDidChangeNotification = QStringLiteral("UITextViewTextDidChangeNotification");
    // Room the platform leaves around the text: the container inset, and the padding of the line.
    static constexpr EdgeInsets defaultTextContainerInset{8, 0, 8, 0};
    static constexpr double lineFragmentPadding = 5;
    static constexpr double caretWidth = 2;

    TextView();
    explicit TextView(const Rect& frame);
    ~TextView() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    bool hasText() const { return !text_.isEmpty(); }
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    const EdgeInsets& textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const EdgeInsets& insets);

    bool isEditable() const { return editable_; }
    // Not editable ends editing.
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool isEditing() const { return isFirstResponder() && editable_; }

    // Typing as the keyboard does it, at the end of the text.
    void insertText(const QString& text);
    void deleteBackward();

    // The text as laid out inside the container, and where that layout's top-left sits in the content.
    TextMeasurement currentLayout() const;
    Point textOrigin() const;

    bool canBecomeFirstResponder() const override { return editable_ || selectable_; }
    // Always lets go; the caret goes with it.
    bool canResignFirstResponder() const override;
    std::shared_ptr<Responder> nextResponder() const override { return responderAfterView(*this); }
    void pressesBegan(const std::vector<Press>& presses, const Event& event) override;
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;
    std::shared_ptr<Responder> sharedResponder() override {
        return std::dynamic_pointer_cast<Responder>(shared_from_this());
    }
    // After every change of the text or its look, typed or set in code; the base does nothing.
    virtual void textViewContentDidChange() {}

private:
    class ContainerView;
    void handleTap(GestureRecognizer& recognizer);
    AttributedString attributedText() const;
    double containerWidth(double boundsWidth) const;
    void contentChanged();
    void typed();

    QString text_;
    Font font_ = Font::systemFont(12);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Natural;
    EdgeInsets textContainerInset_ = defaultTextContainerInset;
    bool editable_ = true;
    bool selectable_ = true;
    std::shared_ptr<ContainerView> container_;
};

}  // namespace ui
