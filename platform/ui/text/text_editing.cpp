/*
 * Finds where backward deletion cuts and tells typed text from control keys.
 */
#include "platform/ui/text/text_editing.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui {

qsizetype lastGraphemeStart(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype start = finder.toPreviousBoundary();
    // Empty text has no previous boundary and gives -1, which becomes 0.
    return start < 0 ? 0 : start;
}

bool isTypable(const QString& characters) {
    if (characters.isEmpty()) return false;
    return std::ranges::none_of(characters, [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace ui
