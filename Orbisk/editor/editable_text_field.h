#pragma once

#include <QColor>
#include <QLineEdit>

#include <optional>

namespace orbisk::editor {

// A text field edited in place inside a list row: from the click that starts editing until editing ends
// its text is white, then it takes its former colour back.
class EditableTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit EditableTextField(QWidget* parent = nullptr);

    const std::optional<QColor>& currentColor() const { return currentColor_; }
    bool isEditing() const { return isEditing_; }
    // The white look of editing, kept by a second start.
    void beginEditing();

protected:
    // Takes the focus and starts editing; the press goes no further, so a row under the field stays as it is.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void endEditing();
    void setTextColor(const QColor& color);

    std::optional<QColor> currentColor_;
    bool isEditing_ = false;
};

}  // namespace orbisk::editor
