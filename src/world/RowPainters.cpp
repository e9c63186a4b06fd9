#include "world/RowPainters.h"

#include <cstring>

#include "world/CurrentHue.h"

namespace {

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

struct NoHue {
    uint16_t operator()(uint16_t p) const { return p; }
};
struct RampHue {
    const uint16_t* ramp;
    // Masked, so that a pixel with bit 15 set stays inside the ramp.
    uint16_t operator()(uint16_t p) const { return ramp[(p >> 10) & 31]; }
};

// One loop for every painter: the choices are compile-time, so each painter's loop tests only
// its own pixels. Every value is computed and then chosen, and the destination is always
// stored, which keeps the loops free of branches and lets them vectorise.
template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G, class Hue>
inline void PaintPixels(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, Hue hue) {
    constexpr const BlendMasks& masks = BlendMasksOf(F);
    for (int32_t i = 0; i < n; ++i) {
        uint16_t p = s[i], old = d[i];
        uint16_t c = Out<F>(hue(p));
        uint16_t mixed = M == Mix::Over     ? Blend3To1(c, old, masks)
                         : M == Mix::Behind ? Blend3To1(old, c, masks)
                                            : c;
        uint16_t out = GreyOnly && !IsGrey<G>(p) ? Out<F>(p) : mixed;
        d[i] = SkipZero && p == 0 ? old : out;
    }
}

// In blocks of a fixed count, which the compiler vectorises without a run-time check.
template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G = Grey::Packed, class Hue>
void PaintRow(uint16_t* d, const uint16_t* s, int32_t n, Hue hue) {
    constexpr int32_t kBlock = 16;
    int32_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        PaintPixels<F, SkipZero, GreyOnly, M, G>(d + i, s + i, kBlock, hue);
    PaintPixels<F, SkipZero, GreyOnly, M, G>(d + i, s + i, n - i, hue);
}

template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M, Grey G = Grey::Packed>
void PaintHued(uint16_t* d, const uint16_t* s, int32_t n, const uint16_t* ramp) {
    if (ramp)
        PaintRow<F, SkipZero, GreyOnly, M, G>(d, s, n, RampHue{ramp});
    else
        PaintRow<F, SkipZero, GreyOnly, M, G>(d, s, n, NoHue{});
}

template <PixelFormat F, bool SkipZero, bool GreyOnly, Mix M>
void PaintCurrentHue(uint16_t* d, const uint16_t* s, int32_t n) {
    PaintHued<F, SkipZero, GreyOnly, M>(d, s, n, CurrentHueRamp());
}

template <PixelFormat F, bool SkipZero, Mix M>
void PaintUnhued(uint16_t* d, const uint16_t* s, int32_t n) {
    PaintRow<F, SkipZero, false, M>(d, s, n, NoHue{});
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
