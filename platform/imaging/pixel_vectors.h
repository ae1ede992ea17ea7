#pragma once

#include <immintrin.h>

namespace imaging {

// Sixteen 16-bit channels, each a sum of products of levels out of 255 that adds up to 255 at most,
// brought back to levels as `divideBy255` rounds them; for code built for AVX2.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i channelsDividedBy255(__m256i products) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(products, _mm256_srli_epi16(products, 8)), _mm256_set1_epi16(0x80)), 8);
}

}  // namespace imaging
