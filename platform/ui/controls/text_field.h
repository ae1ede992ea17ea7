#pragma once

#include "platform/ui/text/attributed_string.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/values/font.h"

#include <memory>

namespace ui {

class Button;
class Label;
class TextField;

enum class TextBorderStyle { None, Line, Bezel, RoundedRect };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

// Asked before and told after the field's editing steps; every answer defaults to yes.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField& field) { return true; }
    virtual void textFieldDidBeginEditing(TextField& field) {}
    virtual bool textFieldShouldEndEditing(TextField& field) { return true; }
    virtual void textFieldDidEndEditing(TextField& field) {}
    // range is in the present text; replacement is empty for a deletion.
    virtual bool textFieldShouldChangeCharacters(TextField& field, TextRange range, const QString& replacement) { return true; }
    virtual bool textFieldShouldClear(TextField& field) { return true; }
    virtual bool textFieldShouldReturn(TextField& field) { return true; }
};

// One line of editable text. A tap makes it the first responder and starts editing; key presses that
// reach it type at the end, delete backwards, or return. Editing sends the editing control events
// (did begin, changed, did end on exit, did end); text set in code sends none.
class TextField : public Control {
public:
    static constexpr double clearButtonSide = 19;
    static constexpr double defaultHeight = 34;
    static constexpr double caretWidth = 2;
    static inline const QChar secureBullet{0x2022};

    TextField();
    explicit TextField(const Rect& frame);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    bool hasText() const { return !text_.isEmpty(); }
    const QString& placeholder() const { return placeholder_; }
    void setPlaceholder(const QString& placeholder);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    TextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TextBorderStyle style);
    // Shows bullets instead of the characters.
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);

    TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode);
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode);
    const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    TextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(TextFieldViewMode mode);

    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    // Starts editing when the delegate agrees. Hides the base call so that editing begins with it.
    bool becomeFirstResponder();
    // Asked by every resignation (also when another responder takes over): the delegate may keep
    // the field editing; when it lets go, editing ends here.
    bool canResignFirstResponder() const override;

    // Typing as the keyboard does it, at the end of the text, through the delegate.
    void insertText(const QString& text);
    void deleteBackward();
    // The clear button's tap.
    void clear();

    // Where things go inside bounds; overridable for custom placement.
    virtual Rect textRect(const Rect& bounds) const;
    virtual Rect leftViewRect(const Rect& bounds) const;
    virtual Rect rightViewRect(const Rect& bounds) const;
    virtual Rect clearButtonRect(const Rect& bounds) const;

    const std::shared_ptr<Button>& clearButton() const { return clearButton_; }
    // The label showing the text (or the placeholder while there is none).
    const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<Label>& placeholderLabel() const { return placeholderLabel_; }

    void pressesBegan(const std::vector<Press>& presses, const Event& event) override;
    void endTracking(const Touch* touch, const Event* event) override;
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;
    void traitCollectionDidChange(const TraitCollection&) override { refresh(); }

protected:
    void setUp() override;

private:
    bool isShown(TextFieldViewMode mode) const;
    bool showsClearButton() const;
    double horizontalPadding() const;
    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    // Replaces range through the delegate and tells the targets; false when refused.
    bool replace(TextRange range, const QString& replacement);
    void finishEditing();
    void handleReturn();
    void refresh();

    QString text_;
    QString placeholder_;
    Font font_ = Font::systemFont(17);
    Color textColor_;
    TextAlignment alignment_ = TextAlignment::Natural;
    TextBorderStyle borderStyle_ = TextBorderStyle::None;
    bool secure_ = false;
    TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
    std::shared_ptr<View> leftView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
    std::shared_ptr<View> rightView_;
    TextFieldViewMode rightViewMode_ = TextFieldViewMode::Never;
    std::weak_ptr<TextFieldDelegate> delegate_;
    bool editing_ = false;
    bool ending_ = false;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> placeholderLabel_;
    std::shared_ptr<Button> clearButton_;
};

}  // namespace ui
