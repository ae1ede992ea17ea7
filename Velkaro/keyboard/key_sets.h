#pragma once

#include "Velkaro/keyboard/key.h"
#include "Velkaro/keyboard/keyboard_environment.h"
#include "Velkaro/model/language.h"

#include <memory>

namespace velkaro {

// The key sets: three pages (letters, numbers, symbols) of four rows. Every call builds new keys.
// The look and the language's return word are read from the environment when the set is built.
std::shared_ptr<Keyboard> defaultKeyboard(const KeyboardEnvironment& environment);
std::shared_ptr<Keyboard> defaultKeyboardX(const KeyboardEnvironment& environment, bool withEmojiKey);
std::shared_ptr<Keyboard> frenchKeyboard(const KeyboardEnvironment& environment, bool withEmojiKey);
std::shared_ptr<Keyboard> spanishKeyboard(const KeyboardEnvironment& environment, bool withEmojiKey);
std::shared_ptr<Keyboard> germanKeyboard(const KeyboardEnvironment& environment, bool withEmojiKey);
std::shared_ptr<Keyboard> iPadKeyboard();

// The set a language's choice names.
std::shared_ptr<Keyboard> keyboardForChoice(const KeyboardChoice& choice, const KeyboardEnvironment& environment);

}  // namespace velkaro
