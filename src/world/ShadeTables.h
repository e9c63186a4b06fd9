#pragma once
// Fixed tables of the world's drawing: the shade of a 5-bit channel at each darkness level,
// the same values placed in each channel of a 5-5-5 pixel, and the rows of the 44 x 44 land
// diamond. All are made at compile time.
#include <array>
#include <cstdint>

constexpr int32_t kLightLevels = 32;  // 0 is full light, 31 the darkest

using ShadeTable = std::array<std::array<uint8_t, 32>, kLightLevels>;
using ChannelTable = std::array<std::array<uint32_t, 32>, kLightLevels>;

// shade[level][c] = c * (32 - level) / 32.
constexpr ShadeTable MakeShadeTable() {
    ShadeTable table{};
    for (int32_t level = 0; level < kLightLevels; ++level)
        for (int32_t c = 0; c < 32; ++c)
            table[level][c] = static_cast<uint8_t>(c * (32 - level) / 32);
    return table;
}
inline constexpr ShadeTable kShade = MakeShadeTable();

constexpr ChannelTable MakeChannelTable(int32_t shift) {
    ChannelTable table{};
    for (int32_t level = 0; level < kLightLevels; ++level)
        for (int32_t c = 0; c < 32; ++c) table[level][c] = uint32_t{kShade[level][c]} << shift;
    return table;
}
inline constexpr ChannelTable kRedChannel = MakeChannelTable(10);
inline constexpr ChannelTable kGreenChannel = MakeChannelTable(5);
inline constexpr ChannelTable kBlueChannel = MakeChannelTable(0);

// A 5-5-5 pixel with each channel c shaded to kShade[level][c] (level 0 to 31), worked out
// without a table: red and blue share one product, their bits never meeting, green has its
// own. The light pass and the textured land shade every pixel this way, which keeps them in
// registers and lets the compiler shade many pixels at once.
constexpr uint16_t Shade555(uint32_t p, uint32_t level) {
    const uint32_t k = 32 - level;
    return static_cast<uint16_t>(((p & 0x7C1F) * k >> 5 & 0x7C1F) |
                                 ((p & 0x03E0) * k >> 5 & 0x03E0));
}

// One row of the land diamond: its first column, its pixel count and where it starts in the
// land art's 1012 pixels. The upper half is drawn whole; each row of the lower half one pixel
// narrower at each side (row 43 draws nothing), so neighbouring diamonds never overlap.
struct LandRow {
    int32_t first, count, start;
};
constexpr int32_t kLandRows = 44;

constexpr std::array<LandRow, kLandRows> MakeLandRows() {
    std::array<LandRow, kLandRows> rows{};
    int32_t artStart = 0;  // where art row r starts
    for (int32_t r = 0; r < kLandRows; ++r) {
        if (r <= 21)
            rows[r] = {21 - r, 2 * r + 2, artStart};
        else
            rows[r] = {r - 21, 86 - 2 * r, artStart + 1};
        artStart += r <= 21 ? 2 * r + 2 : 88 - 2 * r;
    }
    return rows;
}
inline constexpr std::array<LandRow, kLandRows> kLandDiamond = MakeLandRows();
