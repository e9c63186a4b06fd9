#pragma once
// Row painters: each writes one span of pixels from a span of source colours (copy, skip the
// transparent 0, recolour through a hue, blend 3:1); the two spans never overlap. Every blit and
// every glyph takes one from its caller; the current hue (world/CurrentHue.h) is set just before
// the blits.
//
// Each painter comes in the two layouts of the picture it writes. rgb555 writes the source's
// colours as they are and blends with the 5-5-5 masks: data colours over a 5-5-5 picture (the
// world before its light pass, scratch pictures), or a picture copied onto one of its own
// layout. rgb565 takes 5-5-5 data colours, converts each colour it writes and blends with the
// 5-6-5 masks: data colours over a 5-6-5 picture. Calling a painter calls its rgb555 form.
#include <cstdint>

#include "world/PixelFormat.h"

using RowPaintFn = void (*)(uint16_t* destination, const uint16_t* source, int32_t count);
using HuedGreyPaintFn = void (*)(uint16_t* destination, const uint16_t* source, int32_t count,
                                 int32_t hueIndex);

template <class Fn>
struct RowPainterPair {
    Fn rgb555;
    Fn rgb565;

    Fn For(PixelFormat format) const { return format == PixelFormat::Rgb565 ? rgb565 : rgb555; }
    template <class... Args>
    void operator()(Args... args) const {
        rgb555(args...);
    }
};
using RowPainter = RowPainterPair<RowPaintFn>;
// Takes the hue-table index as a fourth argument instead of the current hue.
using HuedGreyRowPainter = RowPainterPair<HuedGreyPaintFn>;

// Whether the painters use the processor's wide vectors (AVX2) where it has them, as they do
// from the start; the plain loops give the same pixels.
void UseWideRowPainters(bool use);
bool WideRowPainters();

// A pixel is grey when its three channels are equal; the hue colour of a pixel is the colour
// of the ramp that its red channel selects. Opaque painters write every pixel, 0 included;
// the others leave the destination where the source is 0. Grey-only painters copy the other
// pixels unblended.
extern const RowPainter BlitRowCopy;
extern const RowPainter BlitRowHuedOpaque;
extern const RowPainter BlitRowHueGreyOpaque;
extern const RowPainter BlitRowBlendOpaque;
extern const RowPainter BlitRowBlendBehind;  // the destination keeps three quarters
extern const RowPainter BlitRowHuedBlendOpaque;
extern const RowPainter BlitRowHueGreyBlendOpaque;
extern const RowPainter BlitRowTransparent;
extern const RowPainter BlitRowBlend;
extern const RowPainter BlitRowHued;
extern const RowPainter BlitRowHueGrey;
extern const RowPainter BlitRowHuedBlend;
extern const RowPainter BlitRowHueGreyBlend;
extern const HuedGreyRowPainter BlitRowHuedGrey;
