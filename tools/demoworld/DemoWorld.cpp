/*
 * Describes one small world through land computed from coordinates and fixed lists of statics,
 * creatures, items and goods. The lists are function-local statics, made on first use and never
 * changed after. MakeStatics scatters trees by asking FreeGround, which reads the land, Creatures
 * and Items; BlockMap then gathers statics, house and ground items for Blocks. That dependency
 * must stay one-way: MakeStatics calling Statics or Blocks would re-enter a static still being
 * initialised. Moving a creature or ground item can also move trees.
 */
#include "DemoWorld.h"

#include <algorithm>
#include <cstdlib>

namespace demoworld {
namespace {

constexpr int32_t kStartX = 1054, kStartY = 1056;

// The road: two rows running west to east and two columns running north to south.
constexpr int32_t kRoadRow = 1056, kRoadColumn = 1050;
// The lake (water inside radius 8, a sand shore to radius 9.5) and the hill (up to 24 high).
constexpr int32_t kLakeX = 1030, kLakeY = 1080;
constexpr int32_t kHillX = 1080, kHillY = 1030;
// The house's centre tile; its walls stand 3 tiles around it, the door faces south.
constexpr int32_t kHouseX = 1066, kHouseY = 1066;
constexpr int32_t kHouseHalf = 3;

int32_t Squared(int32_t dx, int32_t dy) {
    return dx * dx + dy * dy;
}

bool OnRoad(int32_t x, int32_t y) {
    return y == kRoadRow || y == kRoadRow + 1 || x == kRoadColumn || x == kRoadColumn + 1;
}

// Tests a square, not a circle. Margin 0 is the house with its walls, x and y from 1063 to 1069;
// margin 2 widens that to 1061 to 1071.
bool NearHouse(int32_t x, int32_t y, int32_t margin) {
    return std::abs(x - kHouseX) <= kHouseHalf + margin &&
           std::abs(y - kHouseY) <= kHouseHalf + margin;
}

// Falls off with the squared distance and is cut at 0, so the hill ends 12 tiles out: 24 - 144 / 6
// = 0. At 6 tiles it is 24 - 36 / 6 = 18.
int32_t HillHeight(int32_t x, int32_t y) {
    return std::max(0, 24 - Squared(x - kHillX, y - kHillY) / 6);
}

// A fixed linear congruential sequence: the same trees and rocks on every run.
class Sequence {
public:
    // Unsigned arithmetic wraps, so the overflow is well defined. The upper bits are used because
    // the low bits of such a sequence repeat quickly. n must not be 0. From the state 20 the first
    // draw is 9086, and 9086 % 96 = 62.
    uint32_t Next(uint32_t n) {
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 16) % n;
    }

private:
    uint32_t state_ = 20;
};

// Blocks are 8 tiles wide and numbered column by column: tile (1030, 1040) is in block 128 * 512 +
// 130 = 65666.
int32_t BlockNumber(int32_t x, int32_t y) {
    return (x >> 3) * 512 + (y >> 3);
}

// Whether a tree or rock may stand at the tile: open grass away from the road, the house,
// the lake shore, the start and the wall.
bool FreeGround(int32_t x, int32_t y) {
    if (LandTile(x, y) != kLandGrass || !InArea(x - 1, y - 1) || !InArea(x + 1, y + 1))
        return false;
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if (OnRoad(x + dx, y + dy)) return false;
    auto near = [x, y](int32_t px, int32_t py) { return Squared(x - px, y - py) <= 4; };
    for (const Mobile& m : Creatures())
        if (near(m.x, m.y)) return false;
    // An item in a container has its place inside that container in x and y, not a map tile.
    for (const Item& item : Items())
        if (item.container == 0 && near(item.x, item.y)) return false;
    // The player is not among Creatures, so the start has its own test, more than 4 tiles off. The
    // ranges are the wall's row and ends, each widened by one tile; they must follow the wall in
    // MakeStatics.
    return !NearHouse(x, y, 2) && Squared(x - kStartX, y - kStartY) > 16 &&
           !(y >= 1039 && y <= 1041 && x >= 1029 && x <= 1043);
}

std::vector<Static> MakeStatics() {
    std::vector<Static> list;
    for (int32_t x = 1030; x <= 1042; ++x) list.push_back({kGraphicWall, x, 1040, 0, 0});
    Sequence random;
    const struct {
        uint16_t graphic;
        int32_t count;
    } kinds[] = {{kGraphicTree, 70}, {kGraphicBush, 30}, {kGraphicRock, 18}};
    for (const auto& kind : kinds) {
        // The limit on tries ends the loop when free spots run out, at the price of fewer pieces.
        // Each try takes two draws whether or not the spot is kept, so a rejected spot leaves the
        // places tried later as they were and only changes which kind gets them.
        for (int32_t made = 0, tries = 0; made < kind.count && tries < 4000; ++tries) {
            const int32_t x = kAreaX0 + static_cast<int32_t>(random.Next(kAreaSize));
            const int32_t y = kAreaY0 + static_cast<int32_t>(random.Next(kAreaSize));
            // A spot is dropped when its tile or one of the eight neighbours already has a static,
            // the wall included.
            if (!FreeGround(x, y) || std::any_of(list.begin(), list.end(), [&](const Static& s) {
                    return std::abs(s.x - x) <= 1 && std::abs(s.y - y) <= 1;
                }))
                continue;
            const uint16_t hue = kind.graphic == kGraphicRock && made % 3 == 0 ? 0x3B2 : 0;
            list.push_back({kind.graphic, x, y, LandZ(x, y), hue});
            ++made;
        }
    }
    // No two entries share a tile, so the keys leave no ties and the unstable sort has one
    // possible result.
    std::sort(list.begin(), list.end(), [](const Static& a, const Static& b) {
        const int32_t ba = BlockNumber(a.x, a.y), bb = BlockNumber(b.x, b.y);
        if (ba != bb) return ba < bb;
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return list;
}

House MakeHouse() {
    House house{0x40000001, 0, kHouseX, kHouseY, 0, {}};
    // Must stay first: it is the house's own tile with flags 0, and BlockMap starts after it.
    house.records.push_back({kGraphicFloor, 0, 0, 0, 0});
    for (int16_t dy = -kHouseHalf + 1; dy <= kHouseHalf - 1; ++dy)
        for (int16_t dx = -kHouseHalf + 1; dx <= kHouseHalf - 1; ++dx)
            if (dx != 0 || dy != 0)  // record 0 is the floor at the house's own tile
                house.records.push_back({kGraphicFloor, dx, dy, 0, 1});
    // d runs from -2 to 2, five tiles a side; the corners come in the loop below. No record stands
    // at the gap in the south wall, tile (1066, 1069), so the house can be entered.
    for (int16_t d = -kHouseHalf + 1; d <= kHouseHalf - 1; ++d) {
        house.records.push_back({kGraphicHouseWallNS, -kHouseHalf, d, 0, 1});
        house.records.push_back({kGraphicHouseWallNS, kHouseHalf, d, 0, 1});
        house.records.push_back({kGraphicHouseWallEW, d, -kHouseHalf, 0, 1});
        if (d != 0)  // the door
            house.records.push_back({kGraphicHouseWallEW, d, kHouseHalf, 0, 1});
    }
    for (int16_t cy : {-kHouseHalf, kHouseHalf})
        for (int16_t cx : {-kHouseHalf, kHouseHalf})
            house.records.push_back({kGraphicHouseCorner, cx, cy, 0, 1});
    house.records.push_back({kGraphicSign, 2, kHouseHalf + 1, 0, 1});
    return house;
}

// Which tiles of the area block, worked out once from everything that stands there.
class BlockMap {
public:
    BlockMap() : blocked_(kAreaSize * kAreaSize, false) {
        auto mark = [this](int32_t x, int32_t y, uint16_t graphic) {
            // A graphic without a kind doesn't block, and a tile outside the area is skipped,
            // since Index has no range check.
            const ItemKind* kind = FindItemKind(graphic);
            if (kind && (kind->flags & kTileImpassable) && InArea(x, y))
                blocked_[Index(x, y)] = true;
        };
        for (const Static& s : Statics()) mark(s.x, s.y, s.graphic);
        const House& house = TheHouse();
        for (size_t i = 1; i < house.records.size(); ++i)
            mark(house.x + house.records[i].dx, house.y + house.records[i].dy,
                 house.records[i].graphic);
        for (const Item& item : Items())
            if (item.container == 0) mark(item.x, item.y, item.graphic);
    }
    bool At(int32_t x, int32_t y) const { return blocked_[Index(x, y)]; }

private:
    static size_t Index(int32_t x, int32_t y) {
        // Row by row from the area's first tile: (1010, 1009) gives 1 * 96 + 2 = 98.
        return static_cast<size_t>((y - kAreaY0) * kAreaSize + (x - kAreaX0));
    }
    std::vector<bool> blocked_;
};

}  // namespace

const std::vector<LandKind>& LandKinds() {
    static const std::vector<LandKind> kinds = {
        {kLandGrass, 0, 1, "grass"}, {kLandSand, 0, 2, "sand"},
        {kLandDirt, 0, 3, "dirt"},   {kLandWater, kTileImpassable | kTileWet, 4, "water"},
        {kLandStone, 0, 5, "rock"},
    };
    return kinds;
}

// BlockMap reads the flags from here, so kTileImpassable on a row decides whether the statics,
// house parts and ground items of that graphic stop a walker. Rows that end at the name leave
// layer and animation at 0.
const std::vector<ItemKind>& ItemKinds() {
    static const std::vector<ItemKind> kinds = {
        {kGraphicHouseWallNS, kTileImpassable, 20, 255, "wall"},
        {kGraphicHouseWallEW, kTileImpassable, 20, 255, "wall"},
        {kGraphicHouseCorner, kTileImpassable, 20, 255, "wall"},
        {kGraphicWall, kTileImpassable, 8, 255, "stone wall"},
        {kGraphicFloor, kTileSurface, 0, 255, "wooden floor"},
        {kGraphicRoof, 0, 0, 255, "roof"},
        {kGraphicLantern, 0, 12, 2, "lantern"},
        {kGraphicApple, 0, 1, 1, "apple"},
        {kGraphicSign, 0, 16, 255, "sign"},
        {kGraphicTree, kTileImpassable, 40, 255, "tree"},
        {kGraphicBush, 0, 6, 255, "bush"},
        {kGraphicChest, kTileContainer, 6, 25, "chest"},
        {kGraphicBackpack, kTileContainer, 2, 3, "backpack", 21, 422},
        {kGraphicBag, kTileContainer, 2, 1, "bag"},
        {kGraphicBarrel, kTileImpassable | kTileContainer, 10, 50, "barrel"},
        {kGraphicGold, 0x800, 1, 0, "gold coin"},
        {kGraphicGold + 1, 0x800, 1, 0, "gold coins"},
        {kGraphicGold + 2, 0x800, 2, 0, "gold coins"},
        {kGraphicBook, 0, 2, 1, "book"},
        {kGraphicRock, kTileImpassable, 4, 255, "rock"},
        {kGraphicShirt, 0, 1, 1, "shirt", 5, 433},
        {kGraphicTrousers, 0, 1, 2, "trousers", 4, 435},
        {kGraphicShoes, 0, 1, 2, "shoes", 3, 430},
        {kGraphicSpellbook, kTileContainer, 2, 3, "spellbook"},
        {kGraphicMap, kTileMapItem, 1, 1, "map"},
        {kGraphicLever, 0, 8, 255, "lever"},
        {kGraphicDyeTub, 0, 4, 10, "dye tub"},
        {kGraphicBoard, kTileImpassable | kTileContainer, 16, 255, "bulletin board"},
        {kGraphicMessage, 0, 0, 0, "message"},
        {kGraphicNotice, kTileImpassable, 16, 255, "notice"},
        {kGraphicDeed, 0, 1, 1, "house deed"},
    };
    return kinds;
}

// Scans the table from the start, so it doesn't rely on row order. The pointer stays valid, as the
// table is never changed.
const ItemKind* FindItemKind(uint16_t graphic) {
    for (const ItemKind& kind : ItemKinds())
        if (kind.graphic == graphic) return &kind;
    return nullptr;
}

bool InArea(int32_t x, int32_t y) {
    return x >= kAreaX0 && x < kAreaX0 + kAreaSize && y >= kAreaY0 && y < kAreaY0 + kAreaSize;
}

// The first match wins. The shore's 90 is 9.5 squared, rounded down. Stone needs a height of 18,
// so the top reaches squared distance 41 (24 - 41 / 6 = 18), while 42 gives 17 and grass.
uint16_t LandTile(int32_t x, int32_t y) {
    if (!InArea(x, y)) return kLandWater;
    const int32_t lake = Squared(x - kLakeX, y - kLakeY);
    if (lake <= 64) return kLandWater;
    if (lake <= 90) return kLandSand;
    if (OnRoad(x, y)) return kLandDirt;
    if (HillHeight(x, y) >= 18) return kLandStone;
    return kLandGrass;
}

int8_t LandZ(int32_t x, int32_t y) {
    if (LandTile(x, y) == kLandWater) return -5;
    return static_cast<int8_t>(HillHeight(x, y));
}

const std::vector<Static>& Statics() {
    static const std::vector<Static> list = MakeStatics();
    return list;
}

const House& TheHouse() {
    static const House house = MakeHouse();
    return house;
}

const Mobile& Player() {
    static const Mobile player{0x00001000, 400, 0x83EA, kStartX, kStartY, 0, 4, kCharacterNames[0]};
    return player;
}

// FreeGround keeps trees more than 2 tiles from these home tiles, but BlockMap leaves creatures
// out, so Blocks takes no account of them.
const std::vector<Mobile>& Creatures() {
    static const std::vector<Mobile> list = {
        {0x00002001, 217, 0, 1060, 1050, 0, 2, "a dog"},
        {0x00002002, 237, 0, 1040, 1064, 0, 6, "a hind"},
        {0x00002003, 50, 0, 1072, 1046, 0, 4, "a skeleton"},
        {0x00002004, 401, 0x8405, 1058, 1062, 0, 0, "Tessa"},
        {kVendorSerial, 400, 0x83F2, 1046, 1050, 0, 2, "Brom the grocer"},
        {kMageSerial, 401, 0x83F8, 1060, 1055, 0, 6, "Ysolde the mage"},
        // On the road beside the start, where nothing else may stand anyway.
        {kTraderSerial, 400, 0x83F6, 1053, 1057, 0, 2, kTraderName},
        {kScribeSerial, 401, 0x83EE, 1057, 1049, 0, 4, "Tamsin the scribe"},
    };
    return list;
}

std::vector<uint16_t> Bodies() {
    std::vector<uint16_t> bodies{Player().body};
    for (const Mobile& m : Creatures()) bodies.push_back(m.body);
    // unique drops only equal neighbours, so the sort must come first. The lists here give 50,
    // 217, 237, 400 and 401.
    std::sort(bodies.begin(), bodies.end());
    bodies.erase(std::unique(bodies.begin(), bodies.end()), bodies.end());
    return bodies;
}

// The barrel, board and notice have impassable kinds, so they close their tiles to walkers; the
// other ground items can be walked over.
const std::vector<Item>& Items() {
    static const std::vector<Item> list = {
        {0x40000011, kGraphicBarrel, 1, 1060, 1053, 0, 0, 0},
        {0x40000012, kGraphicGold, 25, 1057, 1057, 0, 0, 0},
        {0x40000013, kGraphicLantern, 1, 1065, 1070, 0, 0, 0},
        {kLeverSerial, kGraphicLever, 1, 1052, 1053, 0, 0, 0},
        {kContainerSerial, kGraphicChest, 1, 1062, 1059, 0, 0, 0},
        {0x40000020, kGraphicGold, 100, 50, 70, 0, 0, kContainerSerial},
        {0x40000021, kGraphicApple, 3, 80, 75, 0, 0x2E, kContainerSerial},
        {0x40000022, kGraphicBook, 1, 110, 68, 0, 0, kContainerSerial},
        {kWritableBookSerial, kGraphicBook, 1, 1056, 1058, 0, 0, 0},
        {kBoardSerial, kGraphicBoard, 1, 1057, 1053, 0, 0, 0},
        {kNoticeSerial, kGraphicNotice, 1, 1052, 1059, 0, 0, 0},
    };
    return list;
}

// An entry has no layer of its own; the kind of its graphic gives it, such as 5 for the shirt.
const std::vector<Worn>& WornItems() {
    static const std::vector<Worn> list = {
        {0x40000032, kGraphicShirt, 0x0035},
        {0x40000033, kGraphicTrousers, 0x0059},
        {0x40000034, kGraphicShoes, 0},
        {kBackpackSerial, kGraphicBackpack, 0},
    };
    return list;
}

const std::vector<Item>& PackItems() {
    static const std::vector<Item> list = {
        {0x40000035, kGraphicGold, 40, 60, 80, 0, 0, kBackpackSerial},
        {0x40000036, kGraphicApple, 2, 100, 70, 0, 0, kBackpackSerial},
        {kBagSerial, kGraphicBag, 1, 130, 90, 0, 0, kBackpackSerial},
        {kBagBookSerial, kGraphicBook, 1, 70, 60, 0, 0x0021, kBagSerial},
        {0x40000038, kGraphicGold, 3, 110, 80, 0, 0, kBagSerial},
        {kSpellbookSerial, kGraphicSpellbook, 1, 40, 110, 0, 0, kBackpackSerial},
        {kMapSerial, kGraphicMap, 1, 90, 110, 0, 0, kBackpackSerial},
        {kDyeTubSerial, kGraphicDyeTub, 1, 140, 30, 0, 0, kBackpackSerial},
        {kDeedSerial, kGraphicDeed, 1, 70, 35, 0, 0, kBackpackSerial},
    };
    return list;
}

const std::vector<Good>& VendorGoods() {
    static const std::vector<Good> list = {
        {{0x40000041, kGraphicApple, 20, 40, 60, 0, 0, kVendorStockSerial}, 3, "apple"},
        {{0x40000042, kGraphicBook, 5, 80, 60, 0, 0x0021, kVendorStockSerial}, 15, "blue book"},
        {{0x40000043, kGraphicBag, 10, 120, 60, 0, 0, kVendorStockSerial}, 8, "bag"},
    };
    return list;
}

const std::vector<Skill>& Skills() {
    static const std::vector<Skill> list = {
        {"Alchemy", true, 325},       {"Anatomy", false, 410},     {"Animal Lore", false, 187},
        {"Archery", true, 502},       {"Blacksmithy", false, 0},   {"Camping", false, 233},
        {"Carpentry", true, 150},     {"Cooking", false, 618},     {"Fencing", false, 95},
        {"Fishing", true, 440},       {"Healing", false, 560},     {"Herding", false, 12},
        {"Hiding", true, 301},        {"Lumberjacking", false, 0}, {"Magery", false, 725},
        {"Mining", true, 213},        {"Musicianship", false, 0},  {"Parrying", false, 384},
        {"Swordsmanship", true, 655}, {"Tactics", false, 470},     {"Tailoring", false, 0},
        {"Tracking", true, 276},      {"Veterinary", false, 0},    {"Wrestling", false, 390},
    };
    return list;
}

// The chest isn't covered: its serial gives 0 here, and its gump is kContainerGump.
uint16_t PackGump(uint32_t serial) {
    if (serial == kBackpackSerial) return kBackpackGump;
    return serial == kBagSerial ? kBagGump : 0;
}

// Outside the area LandTile answers water, so the result is true before the block map is reached;
// InArea still guards the lookup. The map is built on the first call from the fixed lists, so
// things moved during play don't change it.
bool Blocks(int32_t x, int32_t y) {
    static const BlockMap blocks;
    for (const LandKind& land : LandKinds())
        if (land.id == LandTile(x, y) && (land.flags & kTileImpassable)) return true;
    return InArea(x, y) && blocks.At(x, y);
}

int8_t StandZ(int32_t x, int32_t y) {
    const House& house = TheHouse();
    if (NearHouse(x, y, 0)) return house.z;
    const int32_t c0 = LandZ(x, y), c1 = LandZ(x + 1, y), c2 = LandZ(x + 1, y + 1),
                  c3 = LandZ(x, y + 1);
    // The tile splits along the diagonal whose ends differ less, the first on a tie. At (1084,
    // 1034) the corners are 19, 18, 16 and 18, so the result is 18 rather than 17. The shift
    // rounds down below zero too: -5 and 0 give -3, where a division would give -2.
    const int32_t z = std::abs(c0 - c2) <= std::abs(c1 - c3) ? (c0 + c2) >> 1 : (c1 + c3) >> 1;
    return static_cast<int8_t>(z);
}

}  // namespace demoworld
