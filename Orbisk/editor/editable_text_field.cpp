/*
 * Switches a line edit between its usual look and a white one: a press saves the palette's text
 * colour before changing it, and the end of editing puts it back, with isEditing_ guarding both
 * steps.
 */
#include "Orbisk/editor/editable_text_field.h"

#include "Orbisk/editor/whole_text.h"

#include <QMouseEvent>
#include <QPalette>

namespace orbisk::editor {

EditableTextField::EditableTextField(QWidget* parent) : QLineEdit(parent) {
    holdWholeText(*this);
    connect(this, &QLineEdit::editingFinished, this, &EditableTextField::endEditing);
}

void EditableTextField::beginEditing() {
    // A second start would save white as the former colour, and the text would then stay white
    // after editing.
    if (isEditing_) return;
    currentColor_ = palette().color(QPalette::Text);
    setTextColor(Qt::white);
    isEditing_ = true;
}

void EditableTextField::mousePressEvent(QMouseEvent* event) {
    beginEditing();
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void EditableTextField::endEditing() {
    if (!isEditing_) return;
    if (currentColor_) setTextColor(*currentColor_);
    isEditing_ = false;
}

void EditableTextField::setTextColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Text, color);
    setPalette(colors);
}

}  // namespace orbisk::editor
