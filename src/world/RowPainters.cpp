#include "world/RowPainters.h"

#include <cstring>
#include <type_traits>

#include "world/CurrentHue.h"

// The wide forms are built for AVX2 beside the plain ones and chosen at run time, so that the
// program still runs on any x86-64 processor.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VN_WIDE_PAINTERS 1
#define VN_WIDE __attribute__((target("avx2")))
#else
#define VN_WIDE_PAINTERS 0
#endif
#define VN_ALWAYS_INLINE inline __attribute__((always_inline))

namespace {

bool ProcessorHasWideVectors() {
#if VN_WIDE_PAINTERS
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool g_wide = ProcessorHasWideVectors();

enum class Mix { None, Over, Behind };
constexpr PixelFormat k555 = PixelFormat::Rgb555;
constexpr PixelFormat k565 = PixelFormat::Rgb565;

template <PixelFormat F>
uint16_t Out(uint16_t colour) {
    if constexpr (F == k565)
        return To565(colour);
    else
        return colour;
}

// Grey by the packed test, in which a set top bit makes no pixel grey, or by comparing the
// three five-bit channels, which ignores that bit: the glyph painter over 5-6-5 pictures does so.
enum class Grey { Packed, Channels };

template <Grey G>
bool IsGrey(uint16_t p) {
    if constexpr (G == Grey::Channels)
        return ((p >> 10) & 31) == ((p >> 5) & 31) && ((p >> 5) & 31) == (p & 31);
    else
        return (p >> 5) == (p & 0x3FF);
}

constexpr int32_t kBlock = 16;

struct NoHue {
    uint16_t operator()(uint16_t p) const { return p; }
};
struct RampHue {
    const uint16_t* ramp;
    // Masked, so that a pixel with bit 15 set stays inside the ramp.
    uint16_t operator()(uint16_t p) const { return ramp[(p >> 10) & 31]; }
    void Block(const uint16_t* s, uint16_t* h) const {
        for (int32_t k = 0; k < kBlock; ++k) h[k] = (*this)(s[k]);
    }
};

// One loop for every painter: the choices are compile-time, so each painter's loop tests only
// its own pixels. Every value is computed and then chosen, and the destination is always
// stored, which keeps the loops free of branches and lets them vectorise. h holds the hue
// colour of each source pixel.
template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G>
VN_ALWAYS_INLINE void PaintPixels(uint16_t* __restrict d, const uint16_t* __restrict s,
                                  const uint16_t* __restrict h, int32_t n) {
    constexpr const BlendMasks& masks = BlendMasksOf(F);
    for (int32_t i = 0; i < n; ++i) {
        uint16_t p = s[i], old = d[i];
        uint16_t c = Out<F>(h[i]);
        uint16_t mixed = M == Mix::Over     ? Blend3To1(c, old, masks)
                         : M == Mix::Behind ? Blend3To1(old, c, masks)
                                            : c;
        uint16_t out = GreyOnly && !IsGrey<G>(p) ? Out<F>(p) : mixed;
        d[i] = SkipZero && p == 0 ? old : out;
    }
}

// In blocks of a fixed count, which the compiler vectorises without a run-time check; a hued
// block looks its ramp colours up first, into h.
template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G, class Hue>
VN_ALWAYS_INLINE void PaintRowWith(uint16_t* d, const uint16_t* s, int32_t n, const Hue& hue) {
    int32_t i = 0;
    if constexpr (std::is_same_v<Hue, NoHue>) {
        for (; i + kBlock <= n; i += kBlock)
            PaintPixels<F, SkipZero, GreyOnly, M, G>(d + i, s + i, s + i, kBlock);
        PaintPixels<F, SkipZero, GreyOnly, M, G>(d + i, s + i, s + i, n - i);
    } else {
        uint16_t h[kBlock];
        for (; i + kBlock <= n; i += kBlock) {
            hue.Block(s + i, h);
            PaintPixels<F, SkipZero, GreyOnly, M, G>(d + i, s + i, h, kBlock);
        }
        for (int32_t k = 0; k < n - i; ++k) h[k] = hue.ramp[(s[i + k] >> 10) & 31];
        PaintPixels<F, SkipZero, GreyOnly, M, G>(d + i, s + i, h, n - i);
    }
}

template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G>
void PaintHuedPlain(uint16_t* d, const uint16_t* s, int32_t n, const uint16_t* ramp) {
    if (ramp)
        PaintRowWith<F, SkipZero, GreyOnly, M, G>(d, s, n, RampHue{ramp});
    else
        PaintRowWith<F, SkipZero, GreyOnly, M, G>(d, s, n, NoHue{});
}

#if VN_WIDE_PAINTERS
// The ramp's 32 colours as four byte tables, low and high bytes of colours 0-15 and 16-31,
// each in both halves of a register, so that one byte shuffle looks up 16 pixels.
struct WideRampHue {
    const uint16_t* ramp;
    __m256i lowA, lowB, highA, highB;

    VN_WIDE explicit WideRampHue(const uint16_t* r) : ramp(r) {
        const __m256i bytes = _mm256_set1_epi16(0xFF);
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + 16));
        // Quarters: colours 0-7, 16-23, 8-15, 24-31.
        const __m256i low =
            _mm256_packus_epi16(_mm256_and_si256(first, bytes), _mm256_and_si256(second, bytes));
        const __m256i high =
            _mm256_packus_epi16(_mm256_srli_epi16(first, 8), _mm256_srli_epi16(second, 8));
        lowA = _mm256_permute4x64_epi64(low, 0x88);  // quarters 0, 2, 0, 2
        lowB = _mm256_permute4x64_epi64(low, 0xDD);  // quarters 1, 3, 1, 3
        highA = _mm256_permute4x64_epi64(high, 0x88);
        highB = _mm256_permute4x64_epi64(high, 0xDD);
    }
    VN_WIDE void Block(const uint16_t* s, uint16_t* h) const {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i index = _mm256_and_si256(_mm256_srli_epi16(p, 10), _mm256_set1_epi16(31));
        // Each half's first eight bytes: the indexes of its eight pixels.
        const __m256i bytes = _mm256_packus_epi16(index, index);
        const __m256i upper = _mm256_cmpgt_epi8(bytes, _mm256_set1_epi8(15));
        const __m256i low = _mm256_blendv_epi8(_mm256_shuffle_epi8(lowA, bytes),
                                               _mm256_shuffle_epi8(lowB, bytes), upper);
        const __m256i high = _mm256_blendv_epi8(_mm256_shuffle_epi8(highA, bytes),
                                                _mm256_shuffle_epi8(highB, bytes), upper);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(h), _mm256_unpacklo_epi8(low, high));
    }
};

template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G>
VN_WIDE void PaintHuedWide(uint16_t* d, const uint16_t* s, int32_t n, const uint16_t* ramp) {
    if (ramp && n >= 2 * kBlock)
        PaintRowWith<F, SkipZero, GreyOnly, M, G>(d, s, n, WideRampHue(ramp));
    else if (ramp)
        PaintRowWith<F, SkipZero, GreyOnly, M, G>(d, s, n, RampHue{ramp});
    else
        PaintRowWith<F, SkipZero, GreyOnly, M, G>(d, s, n, NoHue{});
}
#endif

template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G = Grey::Packed>
void PaintHued(uint16_t* d, const uint16_t* s, int32_t n, const uint16_t* ramp) {
#if VN_WIDE_PAINTERS
    if (WideRowPainters()) return PaintHuedWide<F, SkipZero, GreyOnly, M, G>(d, s, n, ramp);
#endif
    PaintHuedPlain<F, SkipZero, GreyOnly, M, G>(d, s, n, ramp);
}

template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M>
void PaintCurrentHue(uint16_t* d, const uint16_t* s, int32_t n) {
    PaintHued<F, SkipZero, GreyOnly, M>(d, s, n, CurrentHueRamp());
}

template <PixelFormat F, bool SkipZero, Mix M>
void PaintUnhued(uint16_t* d, const uint16_t* s, int32_t n) {
    PaintHued<F, SkipZero, false, M>(d, s, n, nullptr);
}

template <PixelFormat F>
void PaintHuedGrey(uint16_t* d, const uint16_t* s, int32_t n, int32_t hueIndex) {
    constexpr Grey kGrey = F == k565 ? Grey::Channels : Grey::Packed;
    PaintHued<F, true, true, Mix::None, kGrey>(d, s, n, HueRampAt(hueIndex));
}

void Copy555(uint16_t* d, const uint16_t* s, int32_t n) {
    if (n > 0) std::memcpy(d, s, static_cast<size_t>(n) * sizeof *d);
}

template <bool SkipZero, Mix M>
constexpr RowPainter Unhued() {
    return {PaintUnhued<k555, SkipZero, M>, PaintUnhued<k565, SkipZero, M>};
}

template <bool SkipZero, bool GreyOnly, Mix M>
constexpr RowPainter Hued() {
    return {PaintCurrentHue<k555, SkipZero, GreyOnly, M>,
            PaintCurrentHue<k565, SkipZero, GreyOnly, M>};
}

}  // namespace

void UseWideRowPainters(bool use) {
    g_wide = use && ProcessorHasWideVectors();
}

bool WideRowPainters() {
    return g_wide;
}

const RowPainter BlitRowCopy{Copy555, PaintUnhued<k565, false, Mix::None>};
const RowPainter BlitRowHuedOpaque = Hued<false, false, Mix::None>();
const RowPainter BlitRowHueGreyOpaque = Hued<false, true, Mix::None>();
const RowPainter BlitRowBlendOpaque = Unhued<false, Mix::Over>();
const RowPainter BlitRowBlendBehind = Unhued<false, Mix::Behind>();
const RowPainter BlitRowHuedBlendOpaque = Hued<false, false, Mix::Over>();
const RowPainter BlitRowHueGreyBlendOpaque = Hued<false, true, Mix::Over>();
const RowPainter BlitRowTransparent = Unhued<true, Mix::None>();
const RowPainter BlitRowBlend = Unhued<true, Mix::Over>();
const RowPainter BlitRowHued = Hued<true, false, Mix::None>();
const RowPainter BlitRowHueGrey = Hued<true, true, Mix::None>();
const RowPainter BlitRowHuedBlend = Hued<true, false, Mix::Over>();
const RowPainter BlitRowHueGreyBlend = Hued<true, true, Mix::Over>();
const HuedGreyRowPainter BlitRowHuedGrey{PaintHuedGrey<k555>, PaintHuedGrey<k565>};
