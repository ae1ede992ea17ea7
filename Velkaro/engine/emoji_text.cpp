#include "Velkaro/engine/emoji_text.h"

#include <QList>
#include <QStringView>

#include <utility>

namespace velkaro {

namespace {

// Inclusive ranges; whole blocks count, so skin tones and regional indicators pass.
constexpr std::pair<char32_t, char32_t> emojiRanges[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x200D, 0x200D}, {0x2100, 0x27BF}, {0x3030, 0x3030},
    {0xFE00, 0xFE0F}, {0x1D000, 0x1F77F}, {0x1F900, 0x1F9FF}, {0x1FA00, 0x1FAFF},
};

bool isEmojiScalar(char32_t scalar) {
    for (const auto& [first, last] : emojiRanges) {
        if (scalar >= first && scalar <= last) return true;
    }
    return false;
}

}  // namespace

std::optional<char32_t> firstNonEmojiScalar(const QString& text) {
    for (const char32_t scalar : QStringView(text).toUcs4()) {
        if (!isEmojiScalar(scalar)) return scalar;
    }
    return std::nullopt;
}

}  // namespace velkaro
