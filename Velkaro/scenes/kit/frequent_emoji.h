#pragma once

#include <QString>

namespace velkaro {

class KeyboardViewController;

// Each emoji the text types moves to the front of the shared frequently used list, in the text's
// order, so the emoji page offers the ones a scene is about to type.
void recordFrequentEmoji(const QString& text);
// The keyboard's emoji page shows the shared list as it now stands.
void showFrequentEmoji(KeyboardViewController& keyboard);

}  // namespace velkaro
