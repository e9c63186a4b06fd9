#include "world/LightPass.h"

#include <algorithm>

#include "world/BackBufferRing.h"
#include "world/LightFiles.h"
#include "world/ShadeTables.h"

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
        const int8_t* source = light.levels + (y - spot.top) * light.width + (left - spot.left);
        uint8_t* level = levels[y - block.top] + (left - block.left);
        for (int32_t i = 0; i < right - left; ++i)
            level[i] = static_cast<uint8_t>(std::clamp(level[i] - source[i], 0, 31));
    }
    return true;
}

void ShadeBlock(uint16_t* base, const LevelBlock& levels, const Rect& block,
                const ShadeHighTable& high) {
    for (int32_t y = block.top; y < block.bottom; ++y) {
        uint16_t* p = base + y * kViewWidth + block.left;
        const uint8_t* level = levels[y - block.top];
        for (int32_t i = 0; i < block.right - block.left; ++i) {
            const uint16_t c = p[i];
            const uint8_t d = level[i];
            p[i] = static_cast<uint16_t>(high[d][(c >> 5) & 1023] | kShade[d][c & 31]);
        }
    }
}

// A block that no light reaches: one level for all of it.
void ShadeBlockEvenly(uint16_t* base, uint8_t level, const Rect& block,
                      const ShadeHighTable& high) {
    const auto& hi = high[level];
    const auto& lo = kShade[level];
    for (int32_t y = block.top; y < block.bottom; ++y) {
        uint16_t* p = base + y * kViewWidth;
        for (int32_t x = block.left; x < block.right; ++x)
            p[x] = static_cast<uint16_t>(hi[(p[x] >> 5) & 1023] | lo[p[x] & 31]);
    }
}

}  // namespace

int32_t AmbientLightLevel(int32_t globalLevel, int32_t personalLight) {
    return std::clamp(globalLevel - personalLight, 0, kLightLevels - 1);
}

void ApplyLightLevels(uint16_t* base, const Rect& rect, int32_t ambient, const LightSpot* spots,
                      int32_t spotCount, PixelFormat format) {
    const uint8_t start = static_cast<uint8_t>(std::clamp(ambient, 0, kLightLevels - 1));
    const bool to565 = format == PixelFormat::Rgb565;
    const ShadeHighTable& high = to565 ? kShadeHigh565 : kShadeHigh555;
    LevelBlock levels;
    for (int32_t top = rect.top; top < rect.bottom; top += kBlockHeight) {
        for (int32_t left = rect.left; left < rect.right; left += kBlockWidth) {
            const Rect block{left, top, std::min(left + kBlockWidth, rect.right),
                             std::min(top + kBlockHeight, rect.bottom)};
            bool lit = false;
            for (int32_t i = 0; i < spotCount; ++i) {
                const LightPicture light = GetLight(spots[i].lightId);
                if (!light) continue;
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
                ShadeBlock(base, levels, block, high);
            else if (start != 0 || to565)  // full light leaves 5-5-5 pixels as they are
                ShadeBlockEvenly(base, start, block, high);
        }
    }
}
