/*
 * Matches a key input and its modifiers against a command and runs the command's action.
 */
#include "platform/ui/views/key_command.h"

namespace ui {

KeyCommand::KeyCommand(QString input, unsigned modifierFlags, Action action, QString title)
    : input_(std::move(input)), modifierFlags_(modifierFlags), action_(std::move(action)), title_(std::move(title)) {}

unsigned KeyCommand::significantModifiers(unsigned modifierFlags) {
    return modifierFlags & (KeyModifierShift | KeyModifierControl | KeyModifierAlternate | KeyModifierCommand);
}

bool KeyCommand::matches(const QString& input, unsigned modifierFlags) const {
    return input == input_ && significantModifiers(modifierFlags) == significantModifiers(modifierFlags_);
}

void KeyCommand::perform() const {
    // A command may hold an empty action, and calling an empty std::function would throw
    // std::bad_function_call.
    if (action_) action_(*this);
}

}  // namespace ui
