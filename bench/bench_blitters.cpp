// The blitters against memcpy of the same pixels: a full-screen gump, a 44 x 88 static, each
// row painter over a 640-pixel row, and a line of text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FontsFile.h"
#include "fixtures/PictureEntries.h"
#include "ingame/CHues.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "support/TempFolder.h"
#include "world/CFontTable.h"
#include "world/CurrentHue.h"
#include "world/GumpBlitter.h"
#include "world/RowPainters.h"
#include "world/SpriteBlitter.h"

namespace {

// Times single drawing calls and sets their bytes per second beside memcpy loops that move the
// same number of bytes. The drawing benchmarks first call TheWorld, which builds the global app,
// hue and font objects once and keeps them until the program ends. Pixels, entries and files are
// prepared before the timed loop, so only the drawing is measured. ClobberMemory in the loops
// makes the compiler treat the written buffers as read, or it could drop the writes. The pixel
// format, blit target and current hue are globals too, so a benchmark sets what it depends on.
constexpr int32_t kScreenW = 640, kScreenH = 480;
// 640 * 480 * 2 = 614,400 bytes. The cast on the first factor makes the whole product a size_t.
constexpr size_t kScreenBytes = size_t{kScreenW} * kScreenH * sizeof(uint16_t);

// A program folder with a blank hue table and a font of 8 x 12 glyphs.
struct World {
    TempFolder folder;
    // The order matters: g_App holds the folder path, so it comes first, and fonts.mul is on disk
    // before g_FontTable is constructed.
    World() {
        g_App.Construct();
        std::strcpy(g_App->installFolder, folder.Path().c_str());
        g_Hues.Construct();
        FixtureFont font;
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not
        // end. Each glyph gets its own colour: 'A' (65) is filled with 0x4210 + 0x41 = 0x4251.
        for (int c = 32; c < 256; ++c)
            font[static_cast<uint8_t>(c)] = SolidGlyph(8, 12, 2, static_cast<uint16_t>(0x4210 + c));
        folder.Write("fonts.mul", FontsFile({font}));
        g_FontTable.Construct();
    }
    // Tears down in the reverse order of construction, so g_App outlives the objects built after
    // it.
    ~World() {
        g_FontTable.Destroy();
        g_Hues.Destroy();
        g_App.Destroy();
    }
};

// The local static is built on the first call, so a run filtered down to the memcpy benchmarks
// never pays for it.
World& TheWorld() {
    static World world;
    return world;
}

// Pixels in stretches of 16: colours, and every fourth stretch transparent.
std::vector<uint16_t> Striped(int32_t w, int32_t h) {
    std::vector<uint16_t> p(size_t(w) * h);
    // In row 0 the pixels 48 to 63 are the first transparent stretch; each row down moves it one
    // pixel left. The colour factor runs from 1 to 31, giving 0x0421 to 0x7FFF, so a coloured
    // pixel is never 0 and cannot be taken for a transparent one.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            p[y * w + x] =
                ((x + y) / 16) % 4 == 3 ? 0 : static_cast<uint16_t>(0x0421 * ((x / 16) % 31 + 1));
    return p;
}

void SetFormat(benchmark::State& state) {
    g_Config.use565 = state.range(0) != 0;
}

// Through the data files, as the program draws its backgrounds.
void BM_DrawGump(benchmark::State& state, const RowPainter* painter) {
    TheWorld();
    SetFormat(state);
    fixtures::DataFilesEnvironment files;
    fixtures::WriteMinimalDataFiles(files.ProgramFolder());
    WriteGumpFiles(files.ProgramFolder(),
                   {{1, GumpEntryFromPixels(kScreenW, kScreenH, Striped(kScreenW, kScreenH))}});
    // Opened only after both the minimal files and the gump pair are written.
    files.Open();
    std::vector<uint16_t> screen(size_t{kScreenW} * kScreenH);
    for (auto _ : state) {
        DrawGump(*painter, 1, 0, 0, screen.data(), kScreenW, kScreenH);
        benchmark::ClobberMemory();
    }
    // The flag is global, so it is put back for benchmarks that run later and do not set it, such
    // as BM_BlitRleSprite.
    g_Config.use565 = false;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenBytes));
}
BENCHMARK_CAPTURE(BM_DrawGump, Copy, &BlitRowCopy)->ArgName("use565")->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(BM_DrawGump, Transparent, &BlitRowTransparent)->ArgName("use565")->Arg(0)->Arg(1);

void BM_MemcpyScreen(benchmark::State& state) {
    // source has to be declared first, since screen takes its size from it.
    std::vector<uint16_t> source(size_t{kScreenW} * kScreenH, 0x1234), screen(source.size());
    for (auto _ : state) {
        std::memcpy(screen.data(), source.data(), kScreenBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenBytes));
}
BENCHMARK(BM_MemcpyScreen);

// A static of 44 x 88 with a narrow top and a wide foot, as trees and walls have.
void BM_BlitRleSprite(benchmark::State& state, bool clipped) {
    TheWorld();
    std::vector<uint16_t> pixels(44 * 88);
    // Row 0 has 7 coloured pixels, x = 19 to 25, and the shape widens by one on each side every
    // four rows until it fills all 44 columns from row 76 on. The other pixels stay 0.
    for (int32_t y = 0; y < 88; ++y)
        for (int32_t x = 0; x < 44; ++x)
            if (std::abs(x - 22) < 4 + y / 4)
                pixels[y * 44 + x] = static_cast<uint16_t>(0x4210 + x);
    Bytes entry = StaticArtFromPixels(44, 88, pixels);
    ArtPicture art = ArtPicture::FromStaticEntry(entry.data(), static_cast<uint32_t>(entry.size()));
    std::vector<uint16_t> screen(size_t{kScreenW} * kScreenH);
    // The sprite blitters take no destination argument; they draw into this global target.
    SetBlitTarget(screen.data(), kScreenW);
    for (auto _ : state) {
        // At (300, 200) the picture is far from the screen's edges, so clipping cuts nothing off
        // and the two variants differ only in the cost of the clipping work.
        if (clipped)
            BlitRleSprite(BlitRowCopy, art, {0, 0, kScreenW, kScreenH}, 300, 200);
        else
            BlitRleSpriteUnclipped(BlitRowCopy, art, 300, 200);
        benchmark::ClobberMemory();
    }
    // screen is freed on return, so the global target must not keep pointing at it.
    SetBlitTarget(nullptr, 0);
    // Counts the whole rectangle, 7,744 bytes, transparent pixels included, to match
    // BM_MemcpySprite.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 44 * 88 * 2));
}
BENCHMARK_CAPTURE(BM_BlitRleSprite, Clipped, true);
BENCHMARK_CAPTURE(BM_BlitRleSprite, Unclipped, false);

// memcpy of the same 44 x 88 pixels, row by row into the screen.
void BM_MemcpySprite(benchmark::State& state) {
    std::vector<uint16_t> source(44 * 88, 0x1234), screen(size_t{kScreenW} * kScreenH);
    for (auto _ : state) {
        for (int32_t y = 0; y < 88; ++y)
            std::memcpy(&screen[(200 + y) * kScreenW + 300], &source[y * 44], 44 * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 44 * 88 * 2));
}
BENCHMARK(BM_MemcpySprite);

void BM_RowPainter(benchmark::State& state, const RowPainter* painter) {
    TheWorld();
    SetCurrentHue(0);
    std::vector<uint16_t> source = Striped(kScreenW, 1), row(kScreenW, 0x7FFF);
    // The format's function is looked up once here, so the loop times only the painting of the
    // row.
    RowPaintFn paint = painter->For(state.range(0) ? PixelFormat::Rgb565 : PixelFormat::Rgb555);
    for (auto _ : state) {
        paint(row.data(), source.data(), kScreenW);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenW * 2));
}
// The name is pasted onto BlitRow: VN_PAINTER(Hued) registers BM_RowPainter/Hued with
// &BlitRowHued, once for each pixel format.
#define VN_PAINTER(name) \
    BENCHMARK_CAPTURE(BM_RowPainter, name, &BlitRow##name)->ArgName("use565")->Arg(0)->Arg(1)
VN_PAINTER(Copy);
VN_PAINTER(HuedOpaque);
VN_PAINTER(HueGreyOpaque);
VN_PAINTER(BlendOpaque);
VN_PAINTER(BlendBehind);
VN_PAINTER(HuedBlendOpaque);
VN_PAINTER(HueGreyBlendOpaque);
VN_PAINTER(Transparent);
VN_PAINTER(Blend);
VN_PAINTER(Hued);
VN_PAINTER(HueGrey);
VN_PAINTER(HuedBlend);
VN_PAINTER(HueGreyBlend);

void BM_RowPainterHuedGrey(benchmark::State& state) {
    TheWorld();
    std::vector<uint16_t> source = Striped(kScreenW, 1), row(kScreenW, 0x7FFF);
    for (auto _ : state) {
        // This painter takes a fourth argument, so it does not fit the three-argument call in
        // BM_RowPainter and has a benchmark of its own.
        BlitRowHuedGrey(row.data(), source.data(), kScreenW, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenW * 2));
}
BENCHMARK(BM_RowPainterHuedGrey);

void BM_MemcpyRow(benchmark::State& state) {
    std::vector<uint16_t> source(kScreenW, 0x1234), row(kScreenW);
    for (auto _ : state) {
        std::memcpy(row.data(), source.data(), kScreenW * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenW * 2));
}
BENCHMARK(BM_MemcpyRow);

constexpr char kLine[] = "The quick brown fox jumps over the lazy dog, again and again";
// sizeof counts the closing zero, hence the - 1: 60 characters * 8 * 12 pixels * 2 bytes = 11,520.
// Spaces count as well, because the fixture font gives character 32 a solid glyph.
constexpr int64_t kLineBytes = (sizeof kLine - 1) * 8 * 12 * 2;

void BM_DrawText(benchmark::State& state) {
    World& world = TheWorld();
    (void)world;
    std::vector<uint16_t> screen(size_t{kScreenW} * kScreenH);
    for (auto _ : state) {
        g_FontTable->DrawText(4, 40, 0, static_cast<uint16_t>(state.range(0)), kLine, screen.data(),
                              kScreenW, {0, 0, kScreenW, kScreenH});
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLineBytes));
}
BENCHMARK(BM_DrawText)->ArgName("hue")->Arg(0)->Arg(5);

// memcpy of the glyphs' pixels, one row of a glyph at a time.
void BM_MemcpyText(benchmark::State& state) {
    std::vector<uint16_t> glyph(8 * 12, 0x1234), screen(size_t{kScreenW} * kScreenH);
    for (auto _ : state) {
        // Character c starts at column 4 + 8 * c, so the last one, c = 59, covers columns 476 to
        // 483 and the line stays inside the 640-pixel row.
        for (size_t c = 0; c < sizeof kLine - 1; ++c)
            for (int32_t y = 0; y < 12; ++y)
                std::memcpy(&screen[(30 + y) * kScreenW + 4 + 8 * c], &glyph[y * 8], 16);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLineBytes));
}
BENCHMARK(BM_MemcpyText);

}  // namespace
