/*
 * Paints the world's art in code: land tiles, items, cursors and land textures. The item and
 * cursor painters return a Canvas, Entry packs it as static art, and WorldArt gathers the results
 * in one map, with land at its own id and items at 0x4000 plus their graphic. Land skips the
 * canvas: LandColour gives the colour of a point, and both the diamonds of WorldArt and the
 * squares of Textures are built from it, so a land kind looks alike in either form.
 */
#include "WorldArt.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Canvas.h"
#include "Clothes.h"
#include "HouseArt.h"
#include "LettersArt.h"
#include "MagicArt.h"
#include "TradeArt.h"
#include "demoworld/DemoWorld.h"

namespace mkdata {
namespace {

using demoworld::LandKind;

// The colour of a land kind at a point of its surface: a base colour with its own pattern.
uint16_t LandColour(uint16_t id, int32_t x, int32_t y) {
    // The remainders of n lift each channel a few steps above its base, so grass has a green of 13
    // to 17. A new kind must stay within the 0 to 31 of a 5-bit channel.
    const int32_t n = Noise(x, y, id);
    switch (id) {
        case demoworld::kLandGrass:
            return Rgb(5 + n % 3, 13 + n % 5, 4 + (n >> 5) % 2);
        case demoworld::kLandSand:
            return Rgb(26 + n % 3, 23 + n % 3, 15 + n % 2);
        case demoworld::kLandDirt:
            return Rgb(16 + n % 3, 11 + n % 3, 6 + n % 2);
        case demoworld::kLandWater: {
            // Crests are slanted bands: x + 2y is cut into steps of 3 and one step in seven is
            // lit. In row 0, x 0 to 2 and 21 to 23 are crest, x 3 to 20 are not.
            const int32_t wave = ((x + 2 * y) / 3) % 7 == 0 ? 4 : 0;
            return Rgb(2 + wave / 2, 7 + wave, 19 + wave + n % 2);
        }
        default:
            return Rgb(14 + n % 4, 14 + n % 4, 15 + n % 4);
    }
}

// The 1012 pixels of a land diamond, row by row: rows 0 to 21 of widths 2, 4, ..., 44, then
// rows 22 to 43 of widths 44, ..., 2.
Bytes LandTileArt(uint16_t id) {
    std::vector<uint16_t> pixels;
    for (int32_t row = 0; row < 44; ++row) {
        // Half the row's width: row 0 gives 1, so x 21 and 22; rows 21 and 22 give 22, so x 0 to
        // 43. The pixels are stored without positions, so their order alone places them.
        const int32_t half = row < 22 ? row + 1 : 44 - row;
        for (int32_t x = 22 - half; x < 22 + half; ++x) pixels.push_back(LandColour(id, x, row));
    }
    return LandArtEntry(pixels);
}

PictureEntry Entry(const Canvas& c) {
    return PictureEntry{StaticArtFromPixels(static_cast<uint16_t>(c.Width()),
                                            static_cast<uint16_t>(c.Height()), c.Pixels()),
                        0};
}

// The footprint diamond at the bottom of an item picture of width 44.
void Diamond(Canvas& c, uint16_t colour, bool planks) {
    // The diamond takes the canvas's last 44 rows; a canvas lower than 44 would make top negative.
    const int32_t top = c.Height() - 44;
    for (int32_t row = 0; row < 44; ++row) {
        const int32_t half = row < 22 ? row + 1 : 44 - row;
        for (int32_t x = 22 - half; x < 22 + half; ++x) {
            // x + row stays constant along a 45 degree line, so one such line in eight becomes a
            // seam, parallel to a side of the diamond.
            const bool seam = planks && ((x + row) % 8 == 0);
            c.Put(x, top + row, seam ? Shade(colour, -5) : Shade(colour, Noise(x, row, 9) % 3));
        }
    }
}

// A wall strip along the line (x0, y0) to (x1, y1) (its foot), rising height pixels.
void WallStrip(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t height,
               uint16_t stone) {
    const int32_t n = std::abs(x1 - x0);
    for (int32_t i = 0; i <= n; ++i) {
        // Walks one column per step and interpolates the foot: from (33, 67) to (11, 89), step 11
        // stands at (22, 78). The divisor falls back to 1 so that a strip with x0 equal to x1 does
        // not divide by zero.
        const int32_t x = x0 + (x1 > x0 ? i : -i), foot = y0 + (y1 - y0) * i / (n ? n : 1);
        // Each step paints three columns and the next step paints over two of them. Walking right,
        // the column left showing is mostly t 0 with its Shade of 4; walking left it is t 2 in
        // plain stone, so the two wall directions differ in tone.
        for (int32_t t = 0; t < 3; ++t)
            for (int32_t y = foot - height; y <= foot; ++y) {
                // Joints of the masonry: a level one every 8 rows up from the foot, and upright
                // ones every 12 steps, shifted by 6 in alternate courses. The lowest course has
                // them at i 0 and 12, the next at 6 and 18.
                const bool course =
                    (y - foot) % 8 == 0 || (((y - foot) / 8 + i / 6) % 2 == 0 && i % 6 == 0);
                const uint16_t base = t == 0 ? Shade(stone, 4) : stone;
                c.Put(x + t - 1, y, course ? Shade(base, -6) : Shade(base, Noise(x, y, 4) % 3 - 1));
            }
    }
}

Canvas Tree() {
    Canvas c(64, 110);
    c.FillRect(29, 60, 7, 48, Rgb(10, 6, 3));
    c.FillRect(30, 60, 2, 48, Rgb(13, 8, 4));
    const int32_t blobs[][3] = {{32, 38, 22}, {20, 48, 14}, {44, 48, 14}, {32, 20, 15}};
    // This exact green marks the leaves for the pass below, which repaints matching pixels with
    // noise and takes 2 off the green right of x 36. The trunk must not use the same colour, or it
    // would be repainted as well.
    for (const auto& b : blobs) c.Disc(b[0], b[1], b[2], Rgb(3, 11, 3));
    for (int32_t y = 0; y < 110; ++y)
        for (int32_t x = 0; x < 64; ++x)
            if (c.At(x, y) == Rgb(3, 11, 3))
                c.Put(x, y,
                      Rgb(3 + Noise(x, y, 1) % 3, 10 + Noise(x, y, 2) % 7 - (x > 36 ? 2 : 0), 3));
    return c;
}

Canvas Bush() {
    Canvas c(40, 30);
    c.Disc(14, 18, 10, Rgb(4, 14, 4));
    c.Disc(26, 17, 11, Rgb(5, 15, 4));
    c.Disc(20, 11, 8, Rgb(6, 17, 5));
    c.Grain(0, 0, 40, 30, 5, 3);
    return c;
}

Canvas Rock() {
    Canvas c(34, 24);
    c.Disc(15, 15, 9, Rgb(15, 15, 15));
    c.Disc(21, 14, 8, Rgb(17, 17, 16));
    c.Disc(18, 11, 6, Rgb(20, 20, 19));
    c.Grain(0, 0, 34, 24, 4, 5);
    return c;
}

// The height is added above a 44-row footprint, and both strips cross its centre at (22, h - 22).
// A height of 56 gives 100 rows with feet from y 67 to 89; the highest stones start at y 11
// whatever the height.
Canvas Wall(bool alongY, bool alongX, int32_t height, uint16_t stone) {
    Canvas c(44, 44 + height);
    const int32_t h = c.Height();
    if (alongY) WallStrip(c, 33, h - 33, 11, h - 11, height, stone);
    if (alongX) WallStrip(c, 11, h - 33, 33, h - 11, height, Shade(stone, -2));
    return c;
}

Canvas Floor() {
    Canvas c(44, 44);
    Diamond(c, Rgb(17, 11, 6), true);
    return c;
}

Canvas Sign() {
    Canvas c(30, 50);
    c.FillRect(14, 10, 3, 40, Rgb(10, 6, 3));
    c.FillRect(2, 8, 26, 16, Rgb(18, 12, 6));
    c.Bevel(2, 8, 26, 16, Rgb(22, 16, 8), Rgb(8, 5, 2));
    c.Text(6, 12, "INN", Rgb(30, 26, 12));
    return c;
}

Canvas Chest() {
    Canvas c(32, 26);
    c.VerticalGradient(2, 8, 28, 16, Rgb(17, 10, 4), Rgb(10, 6, 2));
    c.VerticalGradient(2, 2, 28, 7, Rgb(20, 12, 5), Rgb(15, 9, 4));
    c.Bevel(2, 2, 28, 22, Rgb(28, 23, 10), Rgb(8, 5, 2));
    c.FillRect(14, 8, 4, 5, Rgb(30, 26, 10));
    return c;
}

Canvas Barrel() {
    Canvas c(26, 34);
    for (int32_t y = 2; y < 32; ++y) {
        // Half the width of the row: 11 for y 9 to 25, otherwise 10. Rows 10, 20 and 30 lose 5 of
        // red and read as hoops.
        const int32_t bulge = 9 + (y > 8 && y < 26 ? 2 : 1);
        c.FillRect(13 - bulge, y, 2 * bulge, 1, Rgb(15 - (y % 10 == 0 ? 5 : 0), 9, 4));
    }
    c.Grain(0, 0, 26, 34, 4, 8);
    return c;
}

Canvas Lantern() {
    Canvas c(12, 22);
    c.FillRect(3, 4, 6, 14, Rgb(8, 8, 9));
    c.FillRect(4, 6, 4, 10, Rgb(31, 25, 8));
    c.FillRect(5, 0, 2, 4, Rgb(8, 8, 9));
    return c;
}

// A pile of coins: one, a few, or a heap.
Canvas Coins(int32_t coins) {
    Canvas c(22, 14);
    // Three coins to a layer, each layer 2 pixels higher: coins 0 to 2 lie at x 4, 9 and 14 on y
    // 10, and coin 3 starts the next at x 5, y 8.
    for (int32_t i = 0; i < coins; ++i)
        c.Disc(4 + (i * 5) % 14, 10 - (i / 3) * 2, 3, Rgb(30, 24 - i % 3, 6 + i % 4));
    return c;
}

Canvas Apple() {
    Canvas c(10, 10);
    c.Disc(5, 5, 4, Rgb(26, 4, 3));
    c.Put(6, 3, Rgb(31, 20, 18));
    c.FillRect(5, 0, 1, 2, Rgb(8, 6, 2));
    return c;
}

Canvas Book() {
    Canvas c(16, 12);
    c.FillRect(1, 2, 14, 9, Rgb(6, 6, 18));
    c.FillRect(2, 3, 12, 1, Rgb(28, 26, 20));
    c.Bevel(1, 2, 14, 9, Rgb(10, 10, 24), Rgb(2, 2, 8));
    return c;
}

Canvas Roof() {
    Canvas c(44, 44);
    Diamond(c, Rgb(16, 5, 4), true);
    return c;
}

// Cursor pictures. The hot spot is marked with colour 0x03E0: in the top row at the hot
// column, and as the first pixel of the hot row.
constexpr uint16_t kHotMarker = 0x03E0;

Canvas Pointer(uint16_t colour) {
    Canvas c(18, 24);
    // The body is shifted by one pixel so that row 0 and column 0 stay free for the markers; its
    // tip, at (1, 1), is the hot spot.
    for (int32_t y = 0; y < 17; ++y)
        for (int32_t x = 0; x <= y / 2 + 1 && x < 10; ++x)
            c.Put(1 + x, 1 + y, (x == 0 || x == y / 2 + 1 || y == 16) ? Rgb(1, 1, 1) : colour);
    for (int32_t t = 0; t < 7; ++t) c.FillRect(5 + t / 2, 15 + t, 3, 1, colour);
    c.Put(1, 0, kHotMarker);
    c.Put(0, 1, kHotMarker);
    return c;
}

// An arrow for screen direction d (0 up, clockwise), hot spot at the centre.
Canvas Arrow(int32_t d, uint16_t colour) {
    Canvas c(31, 31);
    const double angle = d * 3.14159265 / 4.0, ux = std::sin(angle), uy = -std::cos(angle);
    for (int32_t y = 0; y < 31; ++y)
        for (int32_t x = 0; x < 31; ++x) {
            const double vx = x - 15, vy = y - 15;
            // along is the distance from the centre in the arrow's direction, across the distance
            // from its axis. The head narrows from 7 either side at 4 to a point at 14, so the
            // arrow never touches the marker row or column. The dark edge falls on the head alone,
            // as the shaft is too thin to reach it.
            const double along = vx * ux + vy * uy, across = std::fabs(vx * -uy + vy * ux);
            const bool head = along >= 4 && along <= 14 && across <= (14 - along) * 0.7;
            const bool shaft = along >= -1 && along < 4 && across <= 1.6;
            if (head || shaft)
                c.Put(x, y,
                      along > 12.5 || across > (14 - along) * 0.7 - 1.2 ? Rgb(1, 1, 1) : colour);
        }
    c.Put(15, 0, kHotMarker);
    c.Put(0, 15, kHotMarker);
    return c;
}

Canvas Target(uint16_t colour) {
    Canvas c(25, 25);
    for (int32_t a = 0; a < 360; a += 4) {
        const double r = a * 3.14159265 / 180.0;
        c.Put(12 + static_cast<int32_t>(8 * std::cos(r)),
              12 + static_cast<int32_t>(8 * std::sin(r)), colour);
    }
    // The four bars stop short of the middle, leaving the point aimed at uncovered, and start at 1
    // to keep clear of the markers.
    c.FillRect(12, 1, 1, 8, colour);
    c.FillRect(12, 16, 1, 8, colour);
    c.FillRect(1, 12, 8, 1, colour);
    c.FillRect(16, 12, 8, 1, colour);
    c.Put(12, 0, kHotMarker);
    c.Put(0, 12, kHotMarker);
    return c;
}

void AddCursors(std::map<uint32_t, PictureEntry>& art) {
    for (int32_t mode = 0; mode < 2; ++mode) {
        const uint32_t base = mode == 0 ? 24659 : 24682;
        const uint16_t colour = mode == 0 ? Rgb(29, 6, 4) : Rgb(30, 25, 10);
        for (int32_t d = 0; d < 8; ++d)
            art[base + static_cast<uint32_t>(d)] = Entry(Arrow(d, colour));
        art[base + 8] = Entry(Pointer(colour));
        art[base + 9] = Entry(Pointer(colour));
        art[base + 10] = Entry(Pointer(colour));
        // Kind 19, the target cursor; the kinds the program never asks for show a dim pointer.
        art[base + 12] = Entry(Target(colour));
        for (uint32_t k : {11u, 13u, 14u, 15u}) art[base + k] = Entry(Pointer(Shade(colour, -6)));
    }
    // The pictures between the two sets belong to no cursor type but are prepared with them.
    for (uint32_t id = 24675; id <= 24681; ++id) art[id] = Entry(Pointer(Rgb(20, 20, 20)));
}

}  // namespace

std::map<uint32_t, PictureEntry> WorldArt() {
    std::map<uint32_t, PictureEntry> art;
    art[0] = PictureEntry{LandTileArt(demoworld::kLandGrass), 0};
    for (const LandKind& land : demoworld::LandKinds())
        art[land.id] = PictureEntry{LandTileArt(land.id), 0};
    // The painters take no arguments, so lambdas fix the size and colour where one needs them. If
    // a graphic were listed twice, the map would keep the first entry.
    const std::map<uint16_t, std::function<Canvas()>> items = {
        {demoworld::kGraphicTree, Tree},
        {demoworld::kGraphicBush, Bush},
        {demoworld::kGraphicRock, Rock},
        {demoworld::kGraphicWall, [] { return Wall(false, true, 22, Rgb(15, 15, 14)); }},
        {demoworld::kGraphicHouseWallNS, [] { return Wall(true, false, 56, Rgb(20, 17, 12)); }},
        {demoworld::kGraphicHouseWallEW, [] { return Wall(false, true, 56, Rgb(20, 17, 12)); }},
        {demoworld::kGraphicHouseCorner, [] { return Wall(true, true, 56, Rgb(20, 17, 12)); }},
        {demoworld::kGraphicFloor, Floor},
        {demoworld::kGraphicRoof, Roof},
        {demoworld::kGraphicSign, Sign},
        {demoworld::kGraphicChest, Chest},
        {demoworld::kGraphicLantern, Lantern},
        {demoworld::kGraphicBarrel, Barrel},
        {demoworld::kGraphicGold, [] { return Coins(1); }},
        {demoworld::kGraphicGold + 1, [] { return Coins(4); }},
        {demoworld::kGraphicGold + 2, [] { return Coins(9); }},
        {demoworld::kGraphicApple, Apple},
        {demoworld::kGraphicBook, Book},
        {demoworld::kGraphicDeed, Deed},
    };
    for (uint16_t graphic :
         {demoworld::kGraphicShirt, demoworld::kGraphicTrousers, demoworld::kGraphicShoes,
          demoworld::kGraphicBackpack, demoworld::kGraphicBag})
        art[0x4000u + graphic] = Entry(ClothesIcon(graphic));
    for (const auto& [graphic, draw] : items) art[0x4000u + graphic] = Entry(draw());
    AddTradeItemArt(art);
    AddLettersItems(art);
    // Cursor and magic pictures come with complete art ids, so 0x4000 is not added again. These
    // assignments replace a picture already stored under the same id, which makes the order of the
    // steps matter.
    AddCursors(art);
    for (const auto& [id, picture] : MagicItemArt()) art[id] = Entry(picture);
    return art;
}

std::map<int32_t, fixtures::TextureFixture> Textures() {
    std::map<int32_t, fixtures::TextureFixture> textures;
    for (const LandKind& land : demoworld::LandKinds()) {
        fixtures::TextureFixture t;
        for (int32_t y = 0; y < 64; ++y)
            for (int32_t x = 0; x < 64; ++x) t.pixels.push_back(LandColour(land.id, x, y));
        // Stored by texture id, not land id: if two kinds named the same texture, the later one
        // would win.
        textures[land.texture] = t;
    }
    return textures;
}

}  // namespace mkdata
