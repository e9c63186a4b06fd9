#include "world/LightPass.h"

#include <algorithm>

#include "world/BackBufferRing.h"
#include "world/LightFiles.h"
#include "world/ShadeTables.h"

namespace {

constexpr int32_t kBlockWidth = 64, kBlockHeight = 48;

using LevelBlock = uint8_t[kBlockHeight][kBlockWidth];

void AddSpot(LevelBlock& levels, const Rect& block, const LightSpot& spot) {
    const LightPicture light = GetLight(spot.lightId);
    if (!light) return;
    const int32_t left = std::max(block.left, spot.left);
    const int32_t right = std::min(block.right, spot.left + light.width);
    const int32_t top = std::max(block.top, spot.top);
    const int32_t bottom = std::min(block.bottom, spot.top + light.height);
    for (int32_t y = top; y < bottom; ++y) {
        const int8_t* source = light.levels + (y - spot.top) * light.width - spot.left;
        uint8_t* level = levels[y - block.top] - block.left;
        for (int32_t x = left; x < right; ++x)
            level[x] = static_cast<uint8_t>(std::clamp(level[x] - source[x], 0, 31));
    }
}

template <int GreenShift>
void ShadeBlock(uint16_t* base, const LevelBlock& levels, const Rect& block) {
    for (int32_t y = block.top; y < block.bottom; ++y) {
        uint16_t* p = base + y * kViewWidth;
        const uint8_t* level = levels[y - block.top] - block.left;
        for (int32_t x = block.left; x < block.right; ++x) {
            const auto& shade = kShade[level[x]];
            const uint16_t c = p[x];
            p[x] = static_cast<uint16_t>(shade[(c >> 10) & 31] << (GreenShift + 5) |
                                         shade[(c >> 5) & 31] << GreenShift | shade[c & 31]);
        }
    }
}

}  // namespace

int32_t AmbientLightLevel(int32_t globalLevel, int32_t personalLight) {
    return std::clamp(globalLevel - personalLight, 0, kLightLevels - 1);
}

void ApplyLightLevels(uint16_t* base, const Rect& rect, int32_t ambient, const LightSpot* spots,
                      int32_t spotCount, PixelFormat format) {
    const uint8_t start = static_cast<uint8_t>(std::clamp(ambient, 0, kLightLevels - 1));
    LevelBlock levels;
    for (int32_t top = rect.top; top < rect.bottom; top += kBlockHeight) {
        for (int32_t left = rect.left; left < rect.right; left += kBlockWidth) {
            const Rect block{left, top, std::min(left + kBlockWidth, rect.right),
                             std::min(top + kBlockHeight, rect.bottom)};
            for (auto& row : levels) std::fill(std::begin(row), std::end(row), start);
            for (int32_t i = 0; i < spotCount; ++i) AddSpot(levels, block, spots[i]);
            if (format == PixelFormat::Rgb565)
                ShadeBlock<6>(base, levels, block);
            else
                ShadeBlock<5>(base, levels, block);
        }
    }
}
