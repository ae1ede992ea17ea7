#pragma once

#include <QString>

namespace ui {

// Where the last whole character (grapheme) of text starts: deleting backwards removes from here.
qsizetype lastGraphemeStart(const QString& text);
// Whether key characters are text to type rather than a control key.
bool isTypable(const QString& characters);

}  // namespace ui
