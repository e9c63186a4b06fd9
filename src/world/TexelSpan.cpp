/*
 * Draws one lit, textured row eight pixels at a time when vector shading is compiled in, and
 * otherwise hands the span to the one-pixel template with a texel function that changes nothing.
 * In the vector form, texels are fetched one by one and light levels computed together before both
 * meet in Shade555x8.
 */
#include "world/TexelSpan.h"

#include "world/ShadeVector.h"

void PaintTexelSpan(uint16_t* out, int32_t n, const TexelSpan& s) {
#if VN_SHADE_VECTOR
    const uint32_t sizeShift = 6 + s.sizeCode;
    // With sizeCode 1 the shift is 7 and the mask 127, so u and v wrap within 128 texels.
    const int32_t mask = (1 << sizeShift) - 1;
    int32_t u = s.u, v = s.v, l = s.light;
    // The next texel along the span; past the span's end it still lies inside the texture.
    const auto next = [&] {
        const int texel = s.texels[((u >> 12) & mask) + (((v >> 12) & mask) << sizeShift)];
        u += s.du;
        v += s.dv;
        return texel;
    };
    const bool clamp = !LightStaysAboveZero(s, n);
    const int32_t dl = s.dlight;
    // Offsets of 0 to 7 light steps, split over two vectors, turn one base light into eight
    // consecutive levels.
    const __m128i lightLow = _mm_setr_epi32(0, dl, 2 * dl, 3 * dl);
    const __m128i lightHigh = _mm_add_epi32(lightLow, _mm_set1_epi32(4 * dl));
    for (int32_t i = 0; i < n; i += 8) {
        __m128i texels = _mm_cvtsi32_si128(next());
        texels = _mm_insert_epi16(texels, next(), 1);
        texels = _mm_insert_epi16(texels, next(), 2);
        texels = _mm_insert_epi16(texels, next(), 3);
        texels = _mm_insert_epi16(texels, next(), 4);
        texels = _mm_insert_epi16(texels, next(), 5);
        texels = _mm_insert_epi16(texels, next(), 6);
        texels = _mm_insert_epi16(texels, next(), 7);
        const __m128i base = _mm_set1_epi32(l);
        __m128i levels = _mm_packs_epi32(_mm_srai_epi32(_mm_add_epi32(base, lightLow), 12),
                                         _mm_srai_epi32(_mm_add_epi32(base, lightHigh), 12));
        if (clamp)
            levels = _mm_min_epi16(_mm_max_epi16(levels, _mm_setzero_si128()), _mm_set1_epi16(31));
        const __m128i shaded = Shade555x8(texels, levels);
        if (i + 8 <= n) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), shaded);
        } else {
            // A span of 11 pixels stores eight directly and its last 3 through this buffer, so
            // nothing past out + n is written.
            alignas(16) uint16_t last[8];
            _mm_store_si128(reinterpret_cast<__m128i*>(last), shaded);
            for (int32_t j = 0; j < n - i; ++j) out[i + j] = last[j];
        }
        l += 8 * dl;
    }
#else
    PaintTexelSpanWith(out, n, s, [](uint16_t c) { return c; });
#endif
}
