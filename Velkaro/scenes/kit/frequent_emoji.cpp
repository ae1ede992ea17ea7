#include "Velkaro/scenes/kit/frequent_emoji.h"

#include "Velkaro/engine/emoji_text.h"
#include "Velkaro/keyboard/emoji/frequently_used_emoji.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_view.h"
#include "Velkaro/keyboard/keyboard_emoji_page.h"
#include "Velkaro/keyboard/keyboard_view_controller.h"
#include "Velkaro/keyboard/typing/typing_characters.h"

#include <algorithm>

namespace velkaro {

void recordFrequentEmoji(const QString& text) {
    for (const QString& character : splitIntoTypingCharacters(false, text)) {
        const auto scalars = character.toUcs4();
        const bool hasEmoji = std::ranges::any_of(scalars, [](char32_t scalar) { return containsOnlyEmoji(QString::fromUcs4(&scalar, 1)); });
        if (hasEmoji) FrequentlyUsedEmoji::shared().add(character);
    }
}

void showFrequentEmoji(KeyboardViewController& keyboard) {
    const auto page = std::dynamic_pointer_cast<LinkedEmojiPage>(keyboard.emojiView);
    if (!page) return;
    page->page()->frequentlyUsed = FrequentlyUsedEmoji::shared().list();
    page->page()->scrollView->reloadData();
}

}  // namespace velkaro
