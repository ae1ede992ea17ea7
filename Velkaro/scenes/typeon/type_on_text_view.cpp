#include "Velkaro/scenes/typeon/type_on_text_view.h"

namespace velkaro {

namespace {

// The phone's text views keep 8 pt above and below their text and 5 pt on each side.
constexpr ui::EdgeInsets textContainerInset{8, 5, 8, 5};

}  // namespace

TypeOnTextView::TypeOnTextView() {
    setNumberOfLines(0);
    setVerticalAlignment(ui::LabelVerticalAlignment::Top);
    setTextInsets(textContainerInset);
    setUserInteractionEnabled(false);
    setBackgroundColor(ui::Color::clear());
}

ui::Rect TypeOnTextView::caretRectAtEnd() const {
    const ui::Rect caret = currentLayout().caretRect(text().size());
    const ui::Point origin = textRect().origin;
    return {caret.origin.x + origin.x, caret.origin.y + origin.y, caret.size.width, caret.size.height};
}

}  // namespace velkaro
