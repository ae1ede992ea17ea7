#pragma once

#include "platform/ui/controls/label.h"

namespace velkaro {

// The text area of the type-on page: wrapped text from the top-left, inset like the phone's text
// views, with the caret's place at the end of the text.
class TypeOnTextView : public ui::Label {
public:
    TypeOnTextView();
    // The caret's rectangle after the last character, in the view's own coordinates.
    ui::Rect caretRectAtEnd() const;
};

}  // namespace velkaro
