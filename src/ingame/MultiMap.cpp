/*
 * Turns a run-length coded world picture into a density image of a chosen world rectangle.
 * LoadWorldPicture maps the file and has CountMultiMapLand walk its runs, adding up land pixels
 * per picture cell. DrawWorldPicture then shades those cells through a hue ramp, scaled by the
 * highest count. The counts carry no size of their own, so loading and drawing need an area of the
 * same width and height.
 */
#include "ingame/MultiMap.h"

#include "ingame/CHues.h"
#include "shell/CApp.h"
#include "shell/CMappedFile.h"
#include "world/LittleEndian.h"
#include "world/PixelFormat.h"

namespace {

constexpr int64_t kWorldWidth = 5120, kWorldHeight = 4096;
constexpr uint32_t kHeaderBytes = 8;
constexpr int32_t kWorldPictureHueEntry = 348;
constexpr int32_t kRampTop = 31;

// The span of file pixels that a world span covers; a span of 0 counts as 1 for the scale.
struct Span {
    int64_t from, to, scale;
};
// Maps world coordinates a and b to file pixels and gives picture pixels per file pixel in 1/256
// steps. With a file 2560 wide, world columns 0 to 5120 become 0 to 2560; for 320 picture pixels
// the scale is 320 * 256 / 2560 = 32, so file column 100 lands in picture column 100 * 32 >> 8 =
// 12.
Span SourceSpan(uint32_t a, uint32_t b, int64_t fileSize, int64_t worldSize, int32_t pixels) {
    Span s{a * fileSize / worldSize, b * fileSize / worldSize, 0};
    // Keeps the division below from dividing by zero. The span itself stays empty, so no pixel
    // passes the range test of the walk.
    const int64_t length = s.to - s.from == 0 ? 1 : s.to - s.from;
    s.scale = int64_t{pixels} * 256 / length;
    return s;
}

}  // namespace

LandCounts CountMultiMapLand(const uint8_t* file, uint64_t size, const WorldPictureArea& area) {
    LandCounts out;
    if (area.width <= 0 || area.height <= 0) return out;
    const int64_t w = area.width, h = area.height;
    out.counts.assign(static_cast<size_t>(w * h), 0);
    // Without a full header the counts stay all 0 but keep their full size, so DrawWorldPicture
    // accepts them and draws nothing.
    if (!file || size < kHeaderBytes) return out;
    const int64_t fw = ReadLE32(file), fh = ReadLE32(file + 4);
    const Span sx = SourceSpan(area.mapX1, area.mapX2, fw, kWorldWidth, area.width);
    const Span sy = SourceSpan(area.mapY1, area.mapY2, fh, kWorldHeight, area.height);
    // Both sizes are u32: their product needs every bit of a u64.
    const uint64_t total = static_cast<uint64_t>(fw) * static_cast<uint64_t>(fh);
    uint64_t covered = 0;
    int64_t x = 0, y = 0;
    // A width or height of 0 makes total 0, and the walk never starts.
    for (uint64_t at = kHeaderBytes; at < size && covered < total; ++at) {
        const uint8_t b = file[at];
        const int64_t count = b & 0x7F;
        covered += static_cast<uint64_t>(count);
        if (b < 0x80) {
            x += count;
            if (x >= fw) {
                x -= fw;
                ++y;
            }
            continue;
        }
        for (int64_t i = 0; i < count; ++i) {
            if (x >= sx.from && x < sx.to && y >= sy.from && y < sy.to) {
                const int64_t column = (x - sx.from) * sx.scale >> 8;
                const int64_t row = (y * sy.scale - sy.from * sy.scale) >> 8;
                if (column >= 0 && column < w && row >= 0 && row < h) {
                    uint8_t& cell = out.counts[static_cast<size_t>(row * w + column)];
                    // Cells stop at 255 because one more would wrap the byte to 0 and turn the
                    // densest land into empty cells.
                    if (cell != 255) {
                        // Keeps max right without a second pass: with cell and max both 1, max
                        // goes to 2 just before the cell does. A first hit leaves max at its
                        // starting 1.
                        if (cell == out.max) ++out.max;
                        ++cell;
                    }
                }
            }
            if (++x == fw) {
                x = 0;
                ++y;
            }
        }
    }
    return out;
}

bool LoadWorldPicture(const WorldPictureArea& area, LandCounts& land) {
    CMappedFile file(g_App->GetDataPath("multimap.rle"));
    const uint8_t* view = file.Open();
    if (!view) {
        land = LandCounts{};
        return false;
    }
    // The view is read before Close unmaps it. True means that the file was opened, not that it
    // held any land.
    land = CountMultiMapLand(view, file.Size(), area);
    file.Close();
    return true;
}

void DrawWorldPicture(Bitmap16& picture, int32_t left, int32_t top, const WorldPictureArea& area,
                      const LandCounts& land) {
    const HueEntry* hue = g_Hues.Exists() ? g_Hues->Entry(kWorldPictureHueEntry) : nullptr;
    // The cell index below is built from the area, so counts made for another size are refused
    // before they could be read out of bounds.
    if (!hue || land.counts.size() != static_cast<size_t>(area.width) * area.height) return;
    const bool rgb565 = ScreenPixelFormat() == PixelFormat::Rgb565;
    for (int32_t row = 0; row < area.height; ++row) {
        const int32_t py = top + row;
        if (py < 0 || py >= picture.height) continue;
        for (int32_t column = 0; column < area.width; ++column) {
            const int32_t px = left + column;
            const int32_t c = land.counts[static_cast<size_t>(row) * area.width + column];
            if (c == 0 || px < 0 || px >= picture.width) continue;
            // Denser cells take lower ramp entries: with max 4, a count of 4 gives entry 0 and a
            // count of 1 gives 31 * 3 / 4 = 23. max starts at 1, so the division holds.
            const uint16_t colour = hue->colours[kRampTop * (land.max - c) / land.max];
            picture.Pixels()[py * picture.width + px] = rgb565 ? To565(colour) : colour;
        }
    }
}
