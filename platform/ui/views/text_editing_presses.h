#pragma once

#include "platform/ui/views/event.h"

#include <QString>

#include <functional>
#include <vector>

namespace ui {

// What an editable text view does with the keys that edit it.
struct TextEditingKeys {
    std::function<void()> deleteBackward;
    std::function<void()> pressReturn;
    std::function<void(const QString&)> insertText;
};

// Applies the presses that edit text (delete, return, typable characters without a shortcut modifier) and
// returns the others, for the responder chain.
std::vector<Press> applyTextEditingPresses(const std::vector<Press>& presses, const TextEditingKeys& keys);

}  // namespace ui
