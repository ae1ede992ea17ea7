#include "Velkaro/engine/emoji_text.h"

#include <QList>
#include <QStringView>

#include <cstddef>
#include <utility>

namespace velkaro {

namespace {

// Inclusive ranges; whole blocks count, so skin tones and regional indicators pass.
constexpr std::pair<char32_t, char32_t> emojiRanges[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x200D, 0x200D}, {0x2100, 0x27BF}, {0x3030, 0x3030},
    {0xFE00, 0xFE0F}, {0x1D000, 0x1F77F}, {0x1F900, 0x1F9FF}, {0x1FA00, 0x1FAFF},
};

// The filter keeps the same blocks but not the zero-width joiner, which draws nothing of its own.
constexpr std::pair<char32_t, char32_t> keptEmojiRanges[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x2100, 0x27BF}, {0x3030, 0x3030},
    {0xFE00, 0xFE0F}, {0x1D000, 0x1F77F}, {0x1F900, 0x1F9FF}, {0x1FA00, 0x1FAFF},
};

template <std::size_t N>
bool inRanges(const std::pair<char32_t, char32_t> (&ranges)[N], char32_t scalar) {
    for (const auto& [first, last] : ranges) {
        if (scalar >= first && scalar <= last) return true;
    }
    return false;
}

bool isEmojiScalar(char32_t scalar) { return inRanges(emojiRanges, scalar); }

}  // namespace

std::optional<char32_t> firstNonEmojiScalar(const QString& text) {
    for (const char32_t scalar : QStringView(text).toUcs4()) {
        if (!isEmojiScalar(scalar)) return scalar;
    }
    return std::nullopt;
}

QString emojiOnly(const QString& text) {
    QList<char32_t> kept;
    for (const char32_t scalar : QStringView(text).toUcs4()) {
        if (inRanges(keptEmojiRanges, scalar)) kept.append(scalar);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

}  // namespace velkaro
