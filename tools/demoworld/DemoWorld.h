#pragma once
// The demo world: one description that the data maker writes into the data files and that the
// demo server plays from. Plain data and pure functions; the same answers on every run.
//
// The area is a square of map0 tiles around the start point, with a lake, a hill, a road that
// crosses it, scattered trees and rocks, a low stone wall, and a small house (a multi). Outside
// the area lies deep water.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace demoworld {

// Bump whenever what the writer puts into the data folder changes, so that scripts/demo makes
// the folder again.
inline constexpr uint32_t kWriterVersion = 10;

// The area, in map0 tiles: x and y from kAreaX0 / kAreaY0 to kAreaX0 / kAreaY0 + kAreaSize - 1.
// Both are multiples of 8, so the area is whole map blocks.
inline constexpr int32_t kAreaX0 = 1008;
inline constexpr int32_t kAreaY0 = 1008;
inline constexpr int32_t kAreaSize = 96;
// The writer also fills this many tiles of sea around the area (whole blocks), so that the
// loaded window (18 tiles around the player) never reads unwritten land near the shore.
inline constexpr int32_t kSeaMargin = 24;

// Land tile ids (their art, texture and tile data come from the writer).
inline constexpr uint16_t kLandGrass = 3;
inline constexpr uint16_t kLandDirt = 113;  // the road
inline constexpr uint16_t kLandSand = 22;   // the lake shore
inline constexpr uint16_t kLandWater = 168;
inline constexpr uint16_t kLandStone = 220;  // the hill top

// Land tile flags that walking reads: 0x40 impassable, 0x80 wet.
inline constexpr uint32_t kTileImpassable = 0x40;
inline constexpr uint32_t kTileWet = 0x80;
inline constexpr uint32_t kTileSurface = 0x200;
inline constexpr uint32_t kTileContainer = 0x200000;

struct LandKind {
    uint16_t id;
    uint32_t flags;
    uint16_t texture;  // texmaps entry drawn on sloped ground, 0 for none
    const char* name;
};
// Every land id the area uses, in id order.
const std::vector<LandKind>& LandKinds();

// Item graphics (art id 0x4000 + graphic) of statics, house parts and items.
inline constexpr uint16_t kGraphicTree = 0x0CCA;
inline constexpr uint16_t kGraphicBush = 0x0CCB;
inline constexpr uint16_t kGraphicRock = 0x1363;
inline constexpr uint16_t kGraphicWall = 0x0080;  // low stone wall, east-west
inline constexpr uint16_t kGraphicHouseWallNS = 0x0060;
inline constexpr uint16_t kGraphicHouseWallEW = 0x0061;
inline constexpr uint16_t kGraphicHouseCorner = 0x0062;
inline constexpr uint16_t kGraphicFloor = 0x04A9;
inline constexpr uint16_t kGraphicRoof = 0x05B0;
inline constexpr uint16_t kGraphicSign = 0x0BD2;
inline constexpr uint16_t kGraphicChest = 0x0E43;
inline constexpr uint16_t kGraphicLantern = 0x0A25;
inline constexpr uint16_t kGraphicBarrel = 0x0E77;
inline constexpr uint16_t kGraphicGold = 0x0EED;  // a pile: 0x0EEE for 2 to 5, 0x0EEF above
inline constexpr uint16_t kGraphicApple = 0x09D0;
inline constexpr uint16_t kGraphicBook = 0x0FEF;
inline constexpr uint16_t kGraphicShirt = 0x1517;
inline constexpr uint16_t kGraphicTrousers = 0x152E;
inline constexpr uint16_t kGraphicShoes = 0x170F;
inline constexpr uint16_t kGraphicBackpack = 0x0E75;
inline constexpr uint16_t kGraphicBag = 0x0E76;
inline constexpr uint16_t kGraphicSpellbook = 0x0EFA;
inline constexpr uint16_t kGraphicMap = 0x14EB;
inline constexpr uint16_t kGraphicLever = 0x108C;
inline constexpr uint16_t kGraphicSpell = 0x1F2E;  // a spell inside the spellbook, never drawn
inline constexpr uint16_t kGraphicDyeTub = 0x0FAB;
inline constexpr uint16_t kGraphicBoard = 0x1E5E;    // a bulletin board, a container of messages
inline constexpr uint16_t kGraphicMessage = 0x0EB0;  // a message on a board
inline constexpr uint16_t kGraphicNotice = 0x0BCF;   // a notice on a post
inline constexpr uint16_t kGraphicDeed = 0x14F0;     // a house deed

struct ItemKind {
    uint16_t graphic;
    uint32_t flags;
    uint8_t height;
    uint8_t weight;
    const char* name;
    uint8_t layer = 0;       // the layer a wearable item goes on
    uint16_t animation = 0;  // a wearable item's picture: worn anim and paperdoll art + 50000
};
// Every item graphic the world uses, in graphic order.
const std::vector<ItemKind>& ItemKinds();
// The kind of a graphic, or null when the world does not use it.
const ItemKind* FindItemKind(uint16_t graphic);

bool InArea(int32_t x, int32_t y);
// The land of a map tile: the area's own, deep water (z -5) outside it.
uint16_t LandTile(int32_t x, int32_t y);
int8_t LandZ(int32_t x, int32_t y);

struct Static {
    uint16_t graphic;
    int32_t x, y;
    int8_t z;
    uint16_t hue;
};
// The statics of the area, sorted by map block (block number bx * 512 + by), then x, then y.
const std::vector<Static>& Statics();

struct MultiRecord {
    uint16_t graphic;
    int16_t dx, dy, dz;
    uint32_t flags;  // 1: a component; record 0 gives the multi object's own graphic
};
struct House {
    uint32_t serial;
    uint16_t multiId;  // the house item's graphic is 0x4000 + multiId
    int32_t x, y;
    int8_t z;
    std::vector<MultiRecord> records;
};
const House& TheHouse();

struct Mobile {
    uint32_t serial;
    uint16_t body;
    uint16_t hue;
    int32_t x, y;  // the start tile; wandering creatures stay within kWanderRadius of it
    int8_t z;
    uint8_t direction;
    const char* name;
};
inline constexpr int32_t kWanderRadius = 4;
// The player as it enters the world.
const Mobile& Player();
// The creatures that wander about their home tile.
const std::vector<Mobile>& Creatures();
// Every body the world shows, in body order (the player's first among the people).
std::vector<uint16_t> Bodies();

struct Item {
    uint32_t serial;
    uint16_t graphic;
    uint16_t amount;
    int32_t x, y;  // on the ground, or the position inside the container
    int8_t z;
    uint16_t hue;
    uint32_t container;  // serial of the container holding it, 0 on the ground
};
// The items: on the ground first, then the contents of the container.
const std::vector<Item>& Items();
// The one container (a chest on the ground, also listed in Items()) and its gump art id.
inline constexpr uint32_t kContainerSerial = 0x40000010;
inline constexpr uint16_t kContainerGump = 0x0049;

// What the player wears, each with its layer (the backpack on 21).
struct Worn {
    uint32_t serial;
    uint16_t graphic;
    uint16_t hue;
};
const std::vector<Worn>& WornItems();
inline constexpr uint32_t kBackpackSerial = 0x40000030;
inline constexpr uint32_t kBagSerial = 0x40000031;
inline constexpr uint16_t kBackpackGump = 60;
inline constexpr uint16_t kBagGump = 61;
// What the backpack holds (a bag among it) and what the bag holds, as Item records.
const std::vector<Item>& PackItems();
// The container gump art of the backpack and of the bag; 0 for any other serial.
uint16_t PackGump(uint32_t serial);

// The vendor (one of the creatures) and the goods in the stock container it wears on layer 26.
inline constexpr uint32_t kVendorSerial = 0x00002005;
inline constexpr uint32_t kVendorStockSerial = 0x40000040;
inline constexpr uint8_t kVendorStockLayer = 26;
inline constexpr uint16_t kShopGump = 48;
struct Good {
    Item item;  // in the stock container; its amount is what the vendor has
    uint32_t price;
    const char* name;
};
const std::vector<Good>& VendorGoods();

// Magic: a spellbook and a course map in the backpack, a lever by the road, and a mage near
// the start who answers every spell the player casts with a firebolt flown at the player.
inline constexpr uint32_t kSpellbookSerial = 0x40002000;
inline constexpr uint32_t kMapSerial = 0x40002001;
inline constexpr uint32_t kLeverSerial = 0x40002002;
inline constexpr uint32_t kMageSerial = 0x00002010;
inline constexpr uint32_t kTileMapItem = 0x100000;
// The spells the book holds (each an item in it whose amount is the spell number).
inline constexpr std::array<uint16_t, 8> kBookSpells = {1, 6, 9, 11, 18, 27, 32, 43};
// The firebolt's art (its frames follow, animated) and the sound of the cast.
inline constexpr uint16_t kMissileArt = 0x36D4;
inline constexpr uint16_t kSpellSound = 0x00F8;
// multimap.rle has this many pixels to a tile each way.
inline constexpr int32_t kWorldPictureScale = 2;
// The dye tub in the backpack: a double click asks for a hue, and the shirt takes it.
inline constexpr uint32_t kDyeTubSerial = 0x40003000;
inline constexpr uint32_t kShirtSerial = 0x40000032;
// The trader (one of the creatures) trades through two containers worn, unseen, on layer 29:
// the player's offer and his own, in which he puts a lantern.
inline constexpr uint32_t kTraderSerial = 0x00003000;
inline constexpr const char* kTraderName = "Odo the trader";
inline constexpr uint32_t kOwnOfferSerial = 0x40003001;
inline constexpr uint32_t kTraderOfferSerial = 0x40003002;
inline constexpr uint8_t kOfferLayer = 29;
inline constexpr uint16_t kTraderGift = kGraphicLantern;
// The serials of the lanterns he gives, one per trade, while they last.
inline constexpr uint32_t kFirstGiftSerial = 0x40003100, kLastGiftSerial = 0x40003FFF;
// The house deed in the backpack: a double click asks where a house like the demo's goes.
inline constexpr uint32_t kDeedSerial = 0x40004000;

// The player's skills, in the skills file's order: name, whether it can be used, and the
// player's value in tenths.
struct Skill {
    const char* name;
    bool usable;
    uint16_t value;
};
const std::vector<Skill>& Skills();
// The letters near the start: a book to write in, a bulletin board, a notice and the scribe who
// offers a picture menu of her wares and asks for the player's name. The bag's book reads only.
inline constexpr uint32_t kWritableBookSerial = 0x40001001;
inline constexpr uint32_t kBoardSerial = 0x40001002;
inline constexpr uint32_t kNoticeSerial = 0x40001003;
inline constexpr uint32_t kBagBookSerial = 0x40000037;
inline constexpr uint32_t kScribeSerial = 0x00001001;
// The scribe's wares: their pictures in the picture menu.
inline constexpr uint16_t kGraphicQuill = 0x0FBF;
inline constexpr uint16_t kGraphicInk = 0x0FC0;
inline constexpr uint16_t kGraphicScroll = 0x0E34;
inline constexpr uint16_t kGraphicCandle = 0x0A28;
inline constexpr uint16_t kGraphicSeal = 0x1422;

// The player's status: hits and money.
inline constexpr uint16_t kPlayerHits = 60, kPlayerHitsMax = 72;
inline constexpr uint32_t kPlayerMoney = 1250;

// The two characters of the demo account; the player plays the first.
inline constexpr std::array<const char*, 2> kCharacterNames = {"Aldric", "Maren"};
inline constexpr const char* kServerName = "Eldmere Demo";

// The walk rule of the demo server: a tile blocks when its land is impassable (water) or a
// static, house part or item that blocks stands on it.
bool Blocks(int32_t x, int32_t y);
// The height a walker stands at on the tile: the house floor where there is one, else the
// land's surface (the mean of the diagonal that the tile is split along).
int8_t StandZ(int32_t x, int32_t y);

}  // namespace demoworld
