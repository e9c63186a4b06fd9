/*
 * Darkens a rectangle of the back buffer in place, one block at a time. ApplyLightLevels looks for
 * spots whose picture overlaps the block; the first one found fills the level array with the
 * ambient level, and AddSpot then lowers it light by light. A lit block is shaded from that array,
 * an unlit one with a single level. Because each result overwrites its source pixel, a freshly
 * drawn pixel must go through the pass only once.
 */
#include "world/LightPass.h"

#include <algorithm>

#include "world/BackBufferRing.h"
#include "world/LightFiles.h"
#include "world/ShadeTables.h"
#include "world/ShadeVector.h"

namespace {

constexpr int32_t kBlockWidth = 64, kBlockHeight = 48;

using LevelBlock = uint8_t[kBlockHeight][kBlockWidth];

// Lowers the levels under the spot's light; false when the light does not reach the block.
bool AddSpot(LevelBlock& levels, const Rect& block, const LightSpot& spot) {
    const LightPicture light = GetLight(spot.lightId);
    if (!light) return false;
    const int32_t left = std::max(block.left, spot.left);
    const int32_t right = std::min(block.right, spot.left + light.width);
    const int32_t top = std::max(block.top, spot.top);
    const int32_t bottom = std::min(block.bottom, spot.top + light.height);
    if (left >= right || top >= bottom) return false;
    for (int32_t y = top; y < bottom; ++y) {
        // Both pointers start at the overlap's left edge: for a spot at 50 and a block at 64,
        // reading begins 14 columns into the picture and writing at column 0 of the block.
        const int8_t* source = light.levels + (y - spot.top) * light.width + (left - spot.left);
        uint8_t* level = levels[y - block.top] + (left - block.left);
        // The level is clamped after each spot, so with negative bytes the order of spots counts:
        // from 20, a source of 30 and then -5 gives 0 and then 5, while -5 first gives 25 and then
        // 0.
        for (int32_t i = 0; i < right - left; ++i)
            level[i] = static_cast<uint8_t>(std::clamp(level[i] - source[i], 0, 31));
    }
    return true;
}

// n pixels shaded by their levels (one level for all when Even), written in the screen's
// format. A whole block row takes the loop of constant length, which the compiler runs on
// many pixels at a time.
template <PixelFormat format, bool Even>
void ShadeRun(uint16_t* p, const uint8_t* level, int32_t n) {
    // With Even, level points to a single byte, so only index 0 may be read.
    const auto shade = [p, level](int32_t i) {
        const uint16_t shaded = Shade555(p[i], level[Even ? 0 : i]);
        p[i] = format == PixelFormat::Rgb565 ? To565(shaded) : shaded;
    };
    int32_t i = 0;
#if VN_SHADE_VECTOR
    const __m128i even = _mm_set1_epi16(level[0]);
    // Runs only while eight pixels remain, so neither pixels nor levels are touched past n; the
    // scalar loop below finishes the row. A run of 61 takes seven rounds and 5 single pixels.
    for (; i + 8 <= n; i += 8) {
        auto* at = reinterpret_cast<__m128i*>(p + i);
        // Interleaving with zero widens eight level bytes to the 16-bit lanes that match the
        // pixels.
        const __m128i levels =
            Even ? even
                 : _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(level + i)),
                                     _mm_setzero_si128());
        __m128i shaded = Shade555x8(_mm_loadu_si128(at), levels);
        if (format == PixelFormat::Rgb565) shaded = To565x8(shaded);
        _mm_storeu_si128(at, shaded);
    }
#endif
    for (; i < n; ++i) shade(i);
}

template <PixelFormat format>
void ShadeBlock(BackBufferTarget base, const LevelBlock& levels, const Rect& block) {
    for (int32_t y = block.top; y < block.bottom; ++y)
        ShadeRun<format, false>(base.At(block.left, y), levels[y - block.top],
                                block.right - block.left);
}

// A block that no light reaches: one level for all of it.
template <PixelFormat format>
void ShadeBlockEvenly(BackBufferTarget base, uint8_t level, const Rect& block) {
    for (int32_t y = block.top; y < block.bottom; ++y)
        ShadeRun<format, true>(base.At(block.left, y), &level, block.right - block.left);
}

// The run-time flag becomes a template argument here, once per block, so the format is a constant
// inside the pixel loops.
void ShadeBlock(BackBufferTarget base, const LevelBlock& levels, const Rect& block, bool to565) {
    if (to565)
        ShadeBlock<PixelFormat::Rgb565>(base, levels, block);
    else
        ShadeBlock<PixelFormat::Rgb555>(base, levels, block);
}

void ShadeBlockEvenly(BackBufferTarget base, uint8_t level, const Rect& block, bool to565) {
    if (to565)
        ShadeBlockEvenly<PixelFormat::Rgb565>(base, level, block);
    else
        ShadeBlockEvenly<PixelFormat::Rgb555>(base, level, block);
}

}  // namespace

// Personal light beyond the global level stops at full light: 20 less 25 gives 0.
int32_t AmbientLightLevel(int32_t globalLevel, int32_t personalLight) {
    return std::clamp(globalLevel - personalLight, 0, kLightLevels - 1);
}

void ApplyLightLevels(BackBufferTarget base, const Rect& rect, int32_t ambient,
                      const LightSpot* spots, int32_t spotCount, PixelFormat format) {
    const uint8_t start = static_cast<uint8_t>(std::clamp(ambient, 0, kLightLevels - 1));
    const bool to565 = format == PixelFormat::Rgb565;
    // Left unfilled until a spot reaches the block; unlit blocks never read it.
    LevelBlock levels;
    for (int32_t top = rect.top; top < rect.bottom; top += kBlockHeight) {
        for (int32_t left = rect.left; left < rect.right; left += kBlockWidth) {
            // Blocks at the right and bottom are cut to the rectangle: a width of 100 gives 64 and
            // then 36.
            const Rect block{left, top, std::min(left + kBlockWidth, rect.right),
                             std::min(top + kBlockHeight, rect.bottom)};
            bool lit = false;
            for (int32_t i = 0; i < spotCount; ++i) {
                const LightPicture light = GetLight(spots[i].lightId);
                if (!light) continue;
                // Edges are half-open, so a picture that ends exactly where the block starts does
                // not light it.
                if (spots[i].left >= block.right || spots[i].left + light.width <= block.left ||
                    spots[i].top >= block.bottom || spots[i].top + light.height <= block.top)
                    continue;
                if (!lit) {
                    for (auto& row : levels) std::fill(std::begin(row), std::end(row), start);
                    lit = true;
                }
                AddSpot(levels, block, spots[i]);
            }
            if (lit)
                ShadeBlock(base, levels, block, to565);
            else if (start != 0 || to565)  // full light leaves 5-5-5 pixels as they are
                ShadeBlockEvenly(base, start, block, to565);
        }
    }
}
