/*
 * Exercises the gump that carries a dragged item: the picture it shows, the windows and ground
 * that take it, and what a release sends or plays. Drag fills the world's shared drag record and
 * then makes the gump, whose constructor takes no arguments. ReleaseAt turns a screen point into
 * the drag's own coordinates and calls its button-up handler. A drop that is taken queues a
 * message in the connection's send buffer and ends the drag. A refusal plays sound 81 and a
 * release over nothing suitable is silent; both leave the drag alive. GroundDrops adds terrain, a
 * grid, a player and a full-screen world view.
 */
#include "SimpleGumpTestKit.h"
#include "fixtures/MapFiles.h"
#include "fixtures/TileDataFile.h"
#include "gump/CDragGump.h"
#include "net/CConnection.h"
#include "world/CContainer.h"
#include "world/CLandTile.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectPlacement.h"
#include "world/TileData.h"
#include "world/ViewOffset.h"

namespace {

constexpr uint16_t kPile = 654;     // a pile graphic: three pictures by the amount
constexpr uint16_t kCoins = 100;    // stackable
constexpr uint16_t kRock = 101;     // not stackable
constexpr uint16_t kShirt = 102;    // wearable in layer 5
constexpr uint16_t kScroll = 3827;  // a spell scroll
// Its bytes 40 00 00 10 follow the leading 08 in each expected message.
constexpr uint32_t kItem = 0x40000010;
// Not zero, so a drawn pixel can be told from an empty one, which reads 0.
constexpr uint16_t kArtColour = 0x0421;

// A window that takes drops, of the kinds a test chooses.
class DropTarget : public TestGump {
public:
    // The window covers (400, 300) to (499, 399), so a release at (410, 310) falls on it.
    DropTarget(uint32_t kinds, bool spellbook = false)
        : TestGump(400, 300, 100, 100, kinds), spellbook(spellbook) {}
    bool AcceptsDrop() override { return true; }
    bool IsSpellbookGump() override { return spellbook; }
    bool spellbook;
};

class Drags : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        auto solid = [](uint16_t w, uint16_t h) {
            return PictureEntry{
                StaticArtFromPixels(w, h, std::vector<uint16_t>(size_t{w} * h, kArtColour))};
        };
        // The three pile pictures are 10, 11 and 12 wide, so the drag's width alone tells which
        // one was chosen.
        WriteArtFiles(ProgramFolder(), {{kFirstStaticArt + kPile, solid(10, 4)},
                                        {kFirstStaticArt + kPile + 1, solid(11, 4)},
                                        {kFirstStaticArt + kPile + 2, solid(12, 4)},
                                        {kFirstStaticArt + kCoins, solid(8, 6)},
                                        {kFirstStaticArt + kRock, solid(8, 6)},
                                        {kFirstStaticArt + kShirt, solid(8, 6)},
                                        {kFirstStaticArt + kScroll, solid(8, 6)}});
        WriteTerrain();
        Open({});
        g_World.Construct();
        std::map<int, FixtureItem> group3;  // ids 96 to 127
        // Entries are keyed by their place in the group of 32: 100 % 32 = 4 and 102 % 32 = 6.
        // kRock gets no entry, which leaves it without the stackable flag.
        group3[kCoins % 32].flags = kTileFlagStackable;
        group3[kShirt % 32].flags = 0x400000;
        group3[kShirt % 32].layer = 5;
        std::string group = ItemGroup(0, group3);
        // Item groups come after the land groups, and 100 / 32 = 3 gives the group.
        ASSERT_TRUE(g_TileData->ApplyGroup(kLandGroups + 3,
                                           reinterpret_cast<const uint8_t*>(group.data()),
                                           static_cast<uint32_t>(group.size())));
        g_App->connection = new CConnection;
        StartSounds();
        // A new drag centres itself on the pointer, so every expected place counts from (300,
        // 200).
        PointAt(300, 200);
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
        g_World.Destroy();
    }
    // The terrain map's files, written before the data files open.
    virtual void WriteTerrain() {}
    static CDragGump* Drag(uint16_t graphic, uint16_t amount, uint16_t hue = 0,
                           uint32_t serial = kItem) {
        DragRecord& d = g_World->drag;
        // The record is shared and still holds the previous drag, so it is cleared before it is
        // filled.
        d = DragRecord{};
        d.serial = serial;
        d.graphic = graphic;
        d.amount = amount;
        d.hue = hue;
        // Taken from the tile data loaded in SetUp, so kCoins arrives as stackable and kRock does
        // not.
        d.tileFlags = GetTileDataItem(graphic).flags;
        return new CDragGump;
    }
    // Releases the drag at a screen point.
    static void ReleaseAt(CDragGump* drag, int32_t x, int32_t y) {
        // The handlers expect coordinates relative to the drag, and x and y are converted in
        // place. An 8 by 6 drag stands at (296, 197), so screen point (300, 200) becomes (4, 3).
        CGump::ScreenToLocal(drag, x, y);
        drag->OnLButtonUp(x, y);
    }
    static void MoveTo(CDragGump* drag, int32_t x, int32_t y) {
        CGump::ScreenToLocal(drag, x, y);
        drag->OnMouseMove(x, y);
    }
    // Returns everything queued since sendFill was last zero. A test with several drops has to
    // reset sendFill between them.
    static Bytes Wire() {
        CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
};

TEST_F(Drags, PictureFollowsTheAmount) {
    struct Case {
        const char* name;
        uint16_t graphic, amount;
        int32_t width, height;
    };
    // A pile shows its first picture for 1, its second for 2 to 5 and its third from 6. A stack of
    // two coins is drawn twice, 5 pixels apart, so it measures 8 + 5 = 13 by 6 + 5 = 11.
    const Case cases[] = {
        {"one of a pile", kPile, 1, 10, 4},     {"two of a pile", kPile, 2, 11, 4},
        {"five of a pile", kPile, 5, 11, 4},    {"six of a pile", kPile, 6, 12, 4},
        {"one coin", kCoins, 1, 8, 6},          {"a stack shows twice", kCoins, 2, 13, 11},
        {"rocks do not stack", kRock, 3, 8, 6},
    };
    for (const Case& c : cases) {
        CDragGump* drag = Drag(c.graphic, c.amount);
        EXPECT_EQ(drag->width, c.width) << c.name;
        EXPECT_EQ(drag->height, c.height) << c.name;
        // Centred on the pointer.
        EXPECT_EQ(drag->x, 300 - c.width / 2) << c.name;
        // The halves are whole numbers: a height of 11 gives 200 - 5 = 195.
        EXPECT_EQ(drag->y, 200 - c.height / 2) << c.name;
        delete drag;
    }
}

TEST_F(Drags, AStackIsDrawnTwiceFivePixelsApart) {
    CDragGump* drag = Drag(kCoins, 7);
    const Bitmap16* p = drag->CurrentPicture();
    EXPECT_EQ(PixelOf(p, 0, 0), kArtColour);
    EXPECT_EQ(PixelOf(p, 12, 10), kArtColour);
    // The copies start at (0, 0) and (5, 5), and the second ends at (12, 10). The other two
    // corners belong to neither copy and stay empty.
    EXPECT_EQ(PixelOf(p, 12, 0), 0);
    EXPECT_EQ(PixelOf(p, 0, 10), 0);
    // Making the drag is enough to put it at the head of the list and give it the mouse; the test
    // calls nothing else.
    EXPECT_EQ(Manager().head, drag);
    EXPECT_EQ(Captured(), drag);
    EXPECT_FALSE(drag->ClosesOnEscape());
    delete drag;
}

TEST_F(Drags, OnA565ScreenEachPixelIsConvertedOnce) {
    // 0x0841 is red 0x0800 plus green 0x0040 plus blue 0x0001. A second conversion would turn it
    // into 0x1081.
    g_Config.use565 = true;
    CDragGump* drag = Drag(kRock, 1);
    // 0x0421 is red 1, green 1, blue 1: green moves up one bit.
    EXPECT_EQ(PixelOf(drag->CurrentPicture(), 3, 3), 0x0841);
    delete drag;
}

TEST_F(Drags, ReleasingOverNothingOrAGumpThatTakesNoDropGoesOn) {
    CDragGump* drag = Drag(kRock, 1);
    GumpRef<> alive(drag);
    ReleaseAt(drag, 10, 10);
    // The first release had no gump under it. This one covers the same point but does not take
    // drops, and the outcome is the same.
    Add(nullptr, "plain", 0, 0, 100, 100);
    ReleaseAt(drag, 10, 10);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(Wire().empty());
    delete drag;
}

TEST_F(Drags, AWindowThatTakesDropsButNotThisOneRefusesWithASound) {
    // Kinds 0 makes a window that answers yes to AcceptsDrop but is of no kind that can use the
    // item.
    auto* shop = new DropTarget(0);
    shop->AddToParent(nullptr);
    CDragGump* drag = Drag(kRock, 1);
    GumpRef<> alive(drag);
    ReleaseAt(drag, 410, 310);
    EXPECT_TRUE(alive);
    EXPECT_EQ(Playing(), std::vector<int32_t>{81});
    // Empties the list of playing sounds, so the next check sees only the sound of its own
    // release.
    PlayOut();
    // A container window whose container is not in reach refuses too.
    auto* container = new DropTarget(kContainer);
    container->AddToParent(nullptr);
    ReleaseAt(drag, 410, 310);
    EXPECT_EQ(Playing(), std::vector<int32_t>{81});
    EXPECT_TRUE(Wire().empty());
    PlayOut();
    // Without an item only the world view takes the drag.
    delete drag;
    drag = Drag(kRock, 1, 0, 0xFFFFFFFF);
    // The first drag has been deleted, so the reference is pointed at the new one.
    alive = drag;
    ReleaseAt(drag, 410, 310);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(Playing().empty());
    delete drag;
}

TEST_F(Drags, AScrollGoesIntoASpellbook) {
    auto* book = new CContainer(0x40000055, 0x0EFA, 0);
    auto* spellbook = new DropTarget(0, true);
    spellbook->owner = book;
    spellbook->AddToParent(nullptr);
    // Only scrolls go into the book, so the rock is refused first with the sound.
    CDragGump* rock = Drag(kRock, 1);
    ReleaseAt(rock, 410, 310);
    EXPECT_EQ(Playing(), std::vector<int32_t>{81});
    delete rock;
    CDragGump* drag = Drag(kScroll, 1);
    GumpRef<> alive(drag);
    ReleaseAt(drag, 410, 310);
    // After 08 and the item's serial come FF FF FF FF 00 where a ground drop has its tile and
    // height, then the book's serial 40 00 00 55.
    EXPECT_EQ(Wire(), (Bytes{0x08, 0x40, 0x00, 0x00, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x40, 0x00,
                             0x00, 0x55}));
    EXPECT_FALSE(alive);
    // Cleared before the book is deleted, so the window keeps no pointer to a deleted object.
    spellbook->owner = nullptr;
    delete book;
}

}  // namespace

namespace {

// The world view, which takes every drop, over the whole screen.
class FakeWorldView : public TestGump {
public:
    FakeWorldView() : TestGump(0, 0, 640, 480, 0, 1, "world view") {}
    bool IsMapGump() override { return true; }
    bool AcceptsDrop() override { return true; }
};

// A land tile of the grid under the ground drop's point, the terrain map centred on (100, 100)
// with the heights of the cells around (102, 101), and the player at (100, 100).
class GroundDrops : public Drags {
protected:
    static constexpr uint16_t kWall = 130;   // impassable, 4 high
    static constexpr uint16_t kTable = 131;  // 4 high, not impassable
    static constexpr uint16_t kFlatLand = 3;

    void WriteTerrain() override {
        fixtures::MapFile map;
        // The neighbours of (102, 101) stand at 7 and 9, and a drop on that tile is sent with
        // height 8, half way between them.
        map.SetCell(103, 101, kFlatLand, 7);
        map.SetCell(102, 102, kFlatLand, 9);
        map.Write(ProgramFolder());
    }
    void SetUp() override {
        Drags::SetUp();
        std::map<int, FixtureItem> group4;  // ids 128 to 159
        // 130 % 32 = 2 and 131 % 32 = 3. Wall and table are equally high and differ only in the
        // impassable flag.
        group4[kWall % 32].flags = kTileFlagImpassable;
        group4[kWall % 32].height = 4;
        group4[kTable % 32].height = 4;
        const std::string group = ItemGroup(0, group4);
        ASSERT_TRUE(g_TileData->ApplyGroup(kLandGroups + 4,
                                           reinterpret_cast<const uint8_t*>(group.data()),
                                           static_cast<uint32_t>(group.size())));
        g_WorldMap.Construct();
        g_WorldMap->centreX = g_WorldMap->centreY = 100;
        g_WorldGrid.Construct();
        // The grid is centred like the map, on the player's tile, so that the tiles the tests
        // place fall inside it.
        g_WorldGrid->ScrollTo(100, 100);
        g_WorldView.Construct();
        g_WorldView->roofZ = kNoRoof;
        player = new CPlayer(1, 400, 0);
        player->x = player->y = 100;
        // The sight line starts 12 above this, at 14.
        player->z = 2;
        g_Player = player;
        (new FakeWorldView)->AddToParent(nullptr);
    }
    void TearDown() override {
        // Both objects are released while the grid whose cells they were placed in still exists.
        if (blocker) blocker->Release();
        if (land) land->Release();
        g_Player = nullptr;
        delete player;
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        g_WorldMap.Destroy();
        // LandAt changes this global, so it is reset for the tests that follow.
        g_ViewOffset = ViewOffset{};
        Drags::TearDown();
    }
    // Land at the tile, its diamond's centre where a drag released at (300, 200) of an 8 x 6
    // picture looks for the ground: (278, 178).
    void LandAt(int32_t x, int32_t y) {
        land = CLandTile::Alloc();
        land->Init(kFlatLand, PackXY(x, y), 0);
        land->InsertIntoCell();
        // A screen position is the world position minus this offset. The middle of the tile
        // therefore lands on (278, 178), which is 22 left of and 22 above the release point.
        g_ViewOffset.x = (land->left + land->right) / 2 - 278;
        g_ViewOffset.y = land->top + 22 - 178;
    }

    CLandTile* land = nullptr;
    CObject* blocker = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(GroundDrops, GroundWithinThreeTilesTakesTheItemAtTheLandsHeight) {
    LandAt(102, 101);
    CDragGump* drag = Drag(kRock, 1);
    GumpRef<> alive(drag);
    ReleaseAt(drag, 300, 200);
    // 00 66 and 00 65 are the tile (102, 101), 08 is the height, and FF FF FF FF stands where a
    // container's serial would be.
    EXPECT_EQ(Wire(), (Bytes{0x08, 0x40, 0x00, 0x00, 0x10, 0x00, 0x66, 0x00, 0x65, 0x08, 0xFF, 0xFF,
                             0xFF, 0xFF}));
    EXPECT_FALSE(alive);
}

// The sight line runs from 12 above the player's feet (z 14) to the tile at height 0: half way,
// over (101, 100), it is at z 7, where only something impassable blocks it.
TEST_F(GroundDrops, OnlyAnImpassableObjectAcrossTheSightLineRefusesTheDrop) {
    struct Case {
        const char* what;
        uint16_t graphic;
        int32_t z;
        bool refused;
    };
    // An object 4 high at z fills z to z + 3. From z 5 it covers the line's z 7, from z 0 it ends
    // at 3, and from z 8 it starts above the line. The table repeats the blocking place without
    // the flag.
    const Case cases[] = {
        {"a wall from z 5 to 8", kWall, 5, true},
        {"a wall from z 0 to 3, below the line", kWall, 0, false},
        {"a wall from z 8 to 11, above the line", kWall, 8, false},
        {"a table from z 5 to 8", kTable, 5, false},
    };
    LandAt(102, 101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blocker = CObject::Alloc(c.graphic);
        PlaceObject(blocker, PackXY(101, 100), c.z);
        PlayOut();
        // The land stays for all cases, but sounds and queued bytes of the case before must go, or
        // they would count for this one.
        g_App->connection->sendFill = 0;
        CDragGump* drag = Drag(kRock, 1);
        GumpRef<> alive(drag);
        ReleaseAt(drag, 300, 200);
        EXPECT_EQ(bool(alive), c.refused);
        EXPECT_EQ(Wire().empty(), c.refused);
        EXPECT_EQ(Playing(), c.refused ? std::vector<int32_t>{81} : std::vector<int32_t>{});
        // A drag that was taken has already deleted itself; only a refused one is left to delete.
        if (alive) delete drag;
        blocker->Release();
        // TearDown releases a blocker that is still set, so it must not see this one again.
        blocker = nullptr;
    }
}

TEST_F(GroundDrops, GroundFourTilesAwayRefusesWithASoundAndTheDragGoesOn) {
    // LandAt brings this tile under the same drop point, so only its distance from the player at
    // (100, 100) differs from the accepted drop.
    LandAt(104, 100);
    CDragGump* drag = Drag(kRock, 1);
    GumpRef<> alive(drag);
    ReleaseAt(drag, 300, 200);
    EXPECT_TRUE(alive);
    EXPECT_EQ(Playing(), std::vector<int32_t>{81});
    EXPECT_TRUE(Wire().empty());
    delete drag;
}

TEST_F(GroundDrops, NothingUnderTheDropPointIsNoDropAndNoSound) {
    // No land is placed here. The world view takes drops, but the search finds no tile.
    CDragGump* drag = Drag(kRock, 1);
    GumpRef<> alive(drag);
    ReleaseAt(drag, 300, 200);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(Playing().empty());
    delete drag;
}

}  // namespace
