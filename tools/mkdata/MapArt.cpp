#include "MapArt.h"

#include <cstdlib>
#include <vector>

#include "demoworld/DemoWorld.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/RadarFiles.h"
#include "ingame/Macros.h"
#include "platform/KeyNames.h"

namespace mkdata {
namespace {

using namespace demoworld;

constexpr int32_t kWorldWidth = 5120, kWorldHeight = 4096;
// The radar draws its map where its frame holds this colour.
constexpr uint16_t kRadarKey = 0x0421;

const uint16_t kParchment = Rgb(27, 24, 17);
const uint16_t kBrown = Rgb(13, 8, 4);
const uint16_t kInk = Rgb(2, 2, 3);

// The nine pieces of the course map's parchment (5170 to 5178): corners and edges of a brown
// rim, a plain middle.
void Parchment(std::map<uint32_t, Canvas>& gumps) {
    constexpr int32_t kRim = 12, kMiddle = 16;
    for (uint32_t i = 0; i < 9; ++i) {
        const int32_t w = i % 3 == 1 ? kMiddle : kRim, h = i / 3 == 1 ? kMiddle : kRim;
        Canvas piece(w, h, kParchment);
        piece.Grain(0, 0, w, h, 2, 5170 + i);
        const bool top = i < 3, bottom = i >= 6, left = i % 3 == 0, right = i % 3 == 2;
        if (top) piece.FillRect(0, 0, w, 4, kBrown);
        if (bottom) piece.FillRect(0, h - 4, w, 4, kBrown);
        if (left) piece.FillRect(0, 0, 4, h, kBrown);
        if (right) piece.FillRect(w - 4, 0, 4, h, kBrown);
        if (top) piece.FillRect(0, 4, w, 1, Shade(kBrown, 8));
        if (left) piece.FillRect(4, 0, 1, h, Shade(kBrown, 8));
        gumps.emplace(5170 + i, piece);
    }
}

Canvas MapButton(int32_t w, int32_t h, const std::string& label, bool on) {
    Canvas c(w, h);
    const uint16_t face = on ? Rgb(22, 16, 6) : Rgb(16, 11, 5);
    c.VerticalGradient(0, 0, w, h, Shade(face, 4), Shade(face, -4));
    c.Bevel(0, 0, w, h, kInk, kInk);
    c.Bevel(1, 1, w - 2, h - 2, Shade(face, on ? -6 : 7), Shade(face, on ? 5 : -7));
    c.TextCentred(w / 2, (h - 7) / 2, label, on ? Rgb(31, 31, 24) : Rgb(31, 28, 18), 1, true);
    return c;
}

// The pin (5020): a red head on a needle whose point is the pin's place.
Canvas Pin() {
    Canvas c(11, 15);
    c.Line(5, 6, 5, 14, Rgb(6, 6, 7));
    c.Disc(5, 4, 4, Rgb(26, 3, 3));
    c.Put(4, 2, Rgb(31, 20, 20));
    return c;
}

// The compass (5021) at the map's lower right corner.
Canvas Compass() {
    Canvas c(33, 33);
    for (int32_t i = 0; i <= 10; ++i) {
        c.FillRect(16 - (10 - i) / 3, 6 + i, 2 * ((10 - i) / 3) + 1, 1, kBrown);
        c.FillRect(16 - (10 - i) / 3, 26 - i, 2 * ((10 - i) / 3) + 1, 1, kBrown);
        c.FillRect(6 + i, 16 - (10 - i) / 3, 1, 2 * ((10 - i) / 3) + 1, kBrown);
        c.FillRect(26 - i, 16 - (10 - i) / 3, 1, 2 * ((10 - i) / 3) + 1, kBrown);
    }
    c.Disc(16, 16, 2, Rgb(26, 3, 3));
    c.TextCentred(16, 0, "N", kInk);
    return c;
}

// A radar frame of size n: the key colour in the diamond that the map fills, a bronze rim
// along its edges, nothing in the corners.
Canvas RadarFrame(int32_t n) {
    Canvas c(n, n);
    const uint16_t bronze = Rgb(17, 11, 5);
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x) {
            const int32_t d = std::abs(2 * x - (n - 1)) + std::abs(2 * y - (n - 1));
            if (d <= n - 5)
                c.Put(x, y, kRadarKey);
            else if (d <= n + 1)
                c.Put(x, y, d <= n - 2 ? Shade(bronze, 6) : Shade(bronze, -4));
        }
    return c;
}

bool IsLand(int32_t x, int32_t y) {
    return InArea(x, y) && LandTile(x, y) != kLandWater;
}

// multimap.rle: land where the area's land is not water, kWorldPictureScale pixels a tile.
std::string WorldPicture() {
    const int32_t w = kWorldWidth * kWorldPictureScale, h = kWorldHeight * kWorldPictureScale;
    std::vector<uint8_t> runs;
    bool land = false;
    int64_t count = 0;
    auto flush = [&] {
        for (; count > 0; count -= 127)
            runs.push_back(static_cast<uint8_t>((land ? 0x80 : 0) | std::min<int64_t>(count, 127)));
        count = 0;
    };
    auto add = [&](bool isLand, int64_t n) {
        if (isLand != land) {
            flush();
            land = isLand;
        }
        count += n;
    };
    for (int32_t py = 0; py < h; ++py) {
        const int32_t ty = py / kWorldPictureScale;
        if (ty < kAreaY0 || ty >= kAreaY0 + kAreaSize) {
            add(false, w);
            continue;
        }
        // Sea west of the area, the area's tiles, sea east of it.
        add(false, int64_t{kWorldPictureScale} * kAreaX0);
        for (int32_t tx = kAreaX0; tx < kAreaX0 + kAreaSize; ++tx)
            add(IsLand(tx, ty), kWorldPictureScale);
        add(false, int64_t{kWorldPictureScale} * (kWorldWidth - kAreaX0 - kAreaSize));
    }
    flush();
    return fixtures::MultiMapFile(static_cast<uint32_t>(w), static_cast<uint32_t>(h), runs);
}

// radarcol.mul: the land kinds by land id, the statics, house parts and items by 0x4000 +
// graphic.
std::string RadarColours() {
    std::map<uint32_t, uint16_t> colours = {
        {kLandGrass, Rgb(6, 15, 4)}, {kLandDirt, Rgb(18, 12, 6)},   {kLandSand, Rgb(27, 24, 15)},
        {kLandWater, Rgb(3, 7, 20)}, {kLandStone, Rgb(17, 17, 16)},
    };
    const std::map<uint16_t, uint16_t> items = {
        {kGraphicTree, Rgb(1, 8, 2)},           {kGraphicBush, Rgb(4, 11, 3)},
        {kGraphicRock, Rgb(12, 12, 13)},        {kGraphicWall, Rgb(22, 22, 21)},
        {kGraphicHouseWallNS, Rgb(24, 18, 10)}, {kGraphicHouseWallEW, Rgb(24, 18, 10)},
        {kGraphicHouseCorner, Rgb(24, 18, 10)}, {kGraphicFloor, Rgb(15, 10, 5)},
    };
    for (const ItemKind& kind : ItemKinds()) {
        const auto it = items.find(kind.graphic);
        colours[0x4000u + kind.graphic] = it != items.end() ? it->second : Rgb(26, 26, 8);
    }
    return fixtures::RadarColoursFile(colours);
}

// keynames.txt: the keyboard's name of every scan code, one a line; macros.txt: Alt+R opens
// the overview.
void WriteRadarKey(const std::string& folder) {
    std::string names;
    for (uint32_t scan = 0; scan < static_cast<uint32_t>(kKeyNameCount); ++scan) {
        char name[32];
        platform::KeyNameText(scan << 16, name, sizeof name);
        names += std::string(name) + "\r\n";
    }
    fixtures::WriteFixtureFile(folder, "keynames.txt", names);
    char r[32];
    platform::KeyNameText(0x13u << 16, r, sizeof r);
    fixtures::WriteFixtureFile(folder, "macros.txt",
                               std::string(r) + " 0 1 0\r\nOpen Overview\r\n########\r\n");
}

}  // namespace

FixtureHue CourseMapHue() {
    FixtureHue hue;
    for (int32_t i = 0; i < 32; ++i)
        hue.colours[i] = Mix(Rgb(7, 10, 4), Rgb(24, 21, 14), i * 256 / 31);
    hue.start = hue.colours[0];
    hue.end = hue.colours[31];
    hue.name = "Course map land";
    return hue;
}

std::map<uint32_t, Canvas> MapGumpArt() {
    std::map<uint32_t, Canvas> gumps;
    Parchment(gumps);
    gumps.emplace(5016, MapButton(140, 20, "Edit course", false));
    gumps.emplace(5017, MapButton(140, 20, "Editing", true));
    gumps.emplace(5018, MapButton(110, 18, "Clear pins", false));
    gumps.emplace(5020, Pin());
    gumps.emplace(5021, Compass());
    gumps.emplace(5010, RadarFrame(150));
    gumps.emplace(5011, RadarFrame(300));
    return gumps;
}

void WriteMapFiles(const std::string& folder) {
    fixtures::WriteFixtureFile(folder, "multimap.rle", WorldPicture());
    fixtures::WriteFixtureFile(folder, "radarcol.mul", RadarColours());
    WriteRadarKey(folder);
}

}  // namespace mkdata
