/*
 * Sorts key presses for an editable text view: each one either runs one of the caller's editing
 * callbacks or comes back, in its original order, to be passed on.
 */
#include "platform/ui/views/text_editing_presses.h"

#include "platform/ui/text/text_editing.h"

namespace ui {

std::vector<Press> applyTextEditingPresses(const std::vector<Press>& presses, const TextEditingKeys& keys) {
    std::vector<Press> unhandled;
    for (const auto& press : presses) {
        if (!press.key) {
            unhandled.push_back(press);
            continue;
        }
        const Key& key = *press.key;
        const bool shortcut = key.modifierFlags & (KeyModifierCommand | KeyModifierControl);
        // Delete and return are matched before the shortcut test counts, so Command+Delete still
        // deletes, while Command+A is returned.
        if (key.keyCode == KeyboardHIDUsageDeleteOrBackspace) keys.deleteBackward();
        else if (key.keyCode == KeyboardHIDUsageReturn) keys.pressReturn();
        else if (!shortcut && key.keyCode != KeyboardHIDUsageTab && isTypable(key.characters)) keys.insertText(key.characters);
        else unhandled.push_back(press);
    }
    return unhandled;
}

}  // namespace ui
