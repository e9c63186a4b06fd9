#include "gump/BlitRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void BlitRow(uint16_t* to, const uint16_t* from, int32_t count) {
    int32_t i = 0;
#if defined(__SSE2__)
    // Eight pixels at a time: where the source is 0 the destination stays.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= count; i += 8) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        __m128i hole = _mm_cmpeq_epi16(p, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_and_si128(hole, d), _mm_andnot_si128(hole, p)));
    }
#endif
    for (; i < count; ++i)
        if (from[i]) to[i] = from[i];
}

}  // namespace

void BlitRows(int32_t rows, int32_t count, uint16_t* destination, const uint16_t* source,
              int32_t destinationPitch, int32_t sourcePitch) {
    for (int32_t r = 0; r < rows; ++r) {
        BlitRow(destination, source, count);
        destination += destinationPitch;
        source += sourcePitch;
    }
}
