#pragma once

#include <QString>

#include <optional>

namespace velkaro {

// The first Unicode scalar of a text that is not one of the code points the player counts as emoji;
// none when every scalar is one (the empty text included).
std::optional<char32_t> firstNonEmojiScalar(const QString& text);

// Whether a text is made of emoji alone.
inline bool containsOnlyEmoji(const QString& text) { return !firstNonEmojiScalar(text); }

// The emoji scalars of a text, in order, the others dropped; a text "has an emoji" when this is not
// empty.
QString emojiOnly(const QString& text);

}  // namespace velkaro
