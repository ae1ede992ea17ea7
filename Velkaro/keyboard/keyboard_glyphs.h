#pragma once

#include "platform/ui/images/image.h"

#include <QString>

namespace velkaro {

// The keyboard's pictures drawn in code (delete, shift, return, dictation, emoji, globe and the bar
// icons), by the names the keys ask for. Key pictures are drawn black and tinted by the key; bar
// icons carry their own colours. An unknown name gives an empty image.
ui::Image drawnKeyboardGlyph(const QString& name);
// The app's asset of that name, else the keyboard's own drawing; a name neither has is counted with the
// player's unresolved assets.
ui::Image keyboardImage(const QString& name);

}  // namespace velkaro
