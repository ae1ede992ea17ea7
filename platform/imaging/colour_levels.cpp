#include "platform/imaging/colour_levels.h"

#include "platform/imaging/pixel_arithmetic.h"
#include "platform/imaging/pixel_vectors.h"

#include <cstdint>
#include <cstring>

namespace imaging {

namespace {

constexpr int levelCount = 256;

// Pixels laid over at once, where the machine can.
constexpr int lanes = 8;

// Each 16-bit channel of x times a plus y times b, levels out of 255 adding up to 255 at most, rounded as
// `interpolated` rounds them.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256i mixedChannels(__m256i x, __m256i a, __m256i y, __m256i b) {
    return channelsDividedBy255(_mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_mullo_epi16(y, b)));
}

// `count` pixels of a row, `colour` opaque at each one's level over it, a pixel at a time.
void levelsOverPixels(QRgb* line, const uchar* levels, int count, QRgb colour) {
    for (int column = 0; column < count; ++column) {
        if (levels[column] != 0) line[column] = interpolated(colour, levels[column], line[column], 255 - levels[column]);
    }
}

// The same, eight at a time; eight clear levels leave their pixels as they are, untouched.
[[gnu::target("avx2,fma")]] void levelsOverAvx2(QRgb* line, const uchar* levels, int count, QRgb colour) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    const __m256i ink = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    const int grouped = count / lanes * lanes;
    for (int column = 0; column < grouped; column += lanes) {
        std::uint64_t eight;
        std::memcpy(&eight, levels + column, sizeof eight);
        if (eight == 0) continue;
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + column));
        const auto [first, second] = spreadLevels(eight);
        const __m256i low = mixedChannels(ink, first, _mm256_unpacklo_epi8(pixels, zero), _mm256_sub_epi16(full, first));
        const __m256i high = mixedChannels(ink, second, _mm256_unpackhi_epi8(pixels, zero), _mm256_sub_epi16(full, second));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + column), _mm256_packus_epi16(low, high));
    }
    levelsOverPixels(line + grouped, levels + grouped, count - grouped, colour);
}

}  // namespace

void setLevelsColour(QImage& levels, QRgb colour) {
    QList<QRgb> table(levelCount);
    for (int level = 0; level < levelCount; ++level) table[level] = (colour & RGB_MASK) | static_cast<QRgb>(level) << 24;
    levels.setColorTable(table);
}

std::optional<QRgb> levelsColour(const QImage& picture) {
    if (picture.format() != levelsFormat || picture.colorCount() != levelCount) return std::nullopt;
    const QList<QRgb> table = picture.colorTable();
    const QRgb colour = table.back() | 0xff000000u;
    for (int level = 0; level < levelCount; ++level) {
        if (table[level] != ((colour & RGB_MASK) | static_cast<QRgb>(level) << 24)) return std::nullopt;
    }
    return colour;
}

bool levelsOver(QImage& target, const QRect& area, const QImage& levels, QPoint at) {
    const std::optional<QRgb> colour = levelsColour(levels);
    if (!colour || target.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const QRect reach = area & target.rect() & levels.rect().translated(at);
    if (reach.isEmpty()) return true;
    uchar* const rows = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const bool widest = hasAvx2AndFma();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(rows + y * stride) + reach.left();
        const uchar* row = levels.constScanLine(y - at.y()) + (reach.left() - at.x());
        if (widest)
            levelsOverAvx2(line, row, reach.width(), *colour);
        else
            levelsOverPixels(line, row, reach.width(), *colour);
    }
    return true;
}

}  // namespace imaging
