#pragma once
// Shade555 on eight pixels at once, where the processor has SSE2 (every x86-64 one).
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define VN_SHADE_VECTOR 1

// Eight 5-5-5 pixels, each channel c at its lane's level d (0 to 31) becoming
// c * (32 - d) / 32, as Shade555 gives it; the top bit of each pixel becomes 0.
inline __m128i Shade555x8(__m128i pixels, __m128i levels) {
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(32), levels);
    const __m128i five = _mm_set1_epi16(31);
    const __m128i r = _mm_and_si128(_mm_srli_epi16(pixels, 10), five);
    const __m128i g = _mm_and_si128(_mm_srli_epi16(pixels, 5), five);
    const __m128i b = _mm_and_si128(pixels, five);
    const __m128i rs = _mm_srli_epi16(_mm_mullo_epi16(r, k), 5);
    const __m128i gs = _mm_srli_epi16(_mm_mullo_epi16(g, k), 5);
    const __m128i bs = _mm_srli_epi16(_mm_mullo_epi16(b, k), 5);
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(rs, 10), _mm_slli_epi16(gs, 5)), bs);
}

// Eight 5-5-5 pixels in 5-6-5, as To565 gives them.
inline __m128i To565x8(__m128i pixels) {
    const __m128i redGreen = _mm_and_si128(pixels, _mm_set1_epi16(0x7FE0));
    return _mm_or_si128(_mm_add_epi16(redGreen, redGreen),
                        _mm_and_si128(pixels, _mm_set1_epi16(0x1F)));
}
#else
#define VN_SHADE_VECTOR 0
#endif
