#pragma once

#include <immintrin.h>

#include <cstdint>

namespace imaging {

// Sixteen 16-bit channels, each a sum of products of levels out of 255 that adds up to 255 at most,
// brought back to levels as `divideBy255` rounds them; for code built for AVX2.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i channelsDividedBy255(__m256i products) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(products, _mm256_srli_epi16(products, 8)), _mm256_set1_epi16(0x80)), 8);
}

// Eight levels, a byte each, spread over the 16-bit channels of eight pixels as unpacking their bytes against
// zero widens them: `first` for pixels 0, 1, 4 and 5 (the low halves of the lanes), `second` for 2, 3, 6 and 7.
struct SpreadLevels {
    __m256i first, second;
};
[[gnu::target("avx2"), gnu::always_inline]] inline SpreadLevels spreadLevels(std::uint64_t eight) {
    const __m256i firstHalf = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
    const __m256i secondHalf =
        _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1);
    // Each level in the low byte of its pixel's 32 bits, the pixels in order.
    const __m256i spreadOut = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(eight)));
    return {_mm256_shuffle_epi8(spreadOut, firstHalf), _mm256_shuffle_epi8(spreadOut, secondHalf)};
}

}  // namespace imaging
