/*
 * Checks how drawable objects enter and leave the 64 by 64 ring of cells that orders the world's
 * drawing. InsertIntoCell works out the isometric position, box and draw key from the object's
 * fields, links it into one cell's list and may hang slices of a tall picture into cells further
 * south; RemoveFromCell undoes this. Tests therefore set fields between Make and the insert, then
 * read the lists, the slice chain and the dirty rectangles. Scrolling and purging work on the same
 * lists, and the grid, view offset and dirty list are globals.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"

namespace {

using CellGrid = GridTest;

// Tile (x, y) at height z: centre column 22 (x - y + 6144), top row 22 (x + y) - 4z.
TEST_F(CellGrid, InsertComputesIsoPositionAndBoxAndMarksItDirty) {
    // The offset puts the tile's box at (100, 50) in the view: tile (10, 3) has column 10 - 3 +
    // 6144 = 6151 and row 13, and z 5 lifts it by 20 pixels.
    g_ViewOffset = {22 * 6151 - 22 - 100, 22 * 13 - 20 - 50};
    TestObj& land = Put(Kind::Land, 10, 3, 5);
    EXPECT_EQ(land.isoColumn, 6151);
    EXPECT_EQ(land.isoRow, 13);
    EXPECT_EQ(land.drawKey, 3);
    EXPECT_EQ((Rect{land.left, land.top, land.right, land.bottom}),
              (Rect{22 * 6151 - 22, 22 * 13 - 20, 22 * 6151 + 22, 22 * 13 + 24}));
    EXPECT_EQ(Dirty(), std::vector<Rect>{(Rect{100, 50, 144, 94})});
    EXPECT_EQ(g_WorldGrid->CellTail(10, 3), &land);
    EXPECT_EQ(g_WorldGrid->CellTail(11, 3), nullptr);
}

// One insert and the draw key it must give. Against z the offsets are -2 for land, -1 for flag
// 0x1, +1 for a nonzero height and +1 for corpses, mobiles and the player; flag and height
// together cancel out, so z 10 stays 10.
struct KeyCase {
    const char* name;
    Kind kind;
    int32_t z;
    uint32_t flags;
    int32_t height;
    int32_t key;
};

TEST_F(CellGrid, DrawKeyByClass) {
    const KeyCase cases[] = {
        {"land", Kind::Land, 10, 0, 0, 8},
        {"static", Kind::Static, 10, 0, 0, 10},
        {"static flag 0x1", Kind::Static, 10, 0x1, 0, 9},
        {"item with height", Kind::Item, 10, 0, 3, 11},
        {"flag 0x1 and height", Kind::Item, 10, 0x1, 3, 10},
        {"other flags", Kind::Static, 10, 0xFFFFFFFE, 0, 10},
        {"corpse", Kind::Corpse, 10, 0, 0, 11},
        {"mobile", Kind::Mobile, 10, 0, 0, 11},
        {"player", Kind::Player, -7, 0, 0, -6},
        {"effect picture", Kind::Effect, 10, 0, 0, 10},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestObj& obj = Make(c.kind, 4, 4, c.z);
        obj.tileFlags = c.flags;
        obj.height = c.height;
        obj.InsertIntoCell();
        EXPECT_EQ(obj.drawKey, c.key);
        obj.RemoveFromCell();
    }
}

TEST_F(CellGrid, ListIsSortedByKeyAndEqualKeysKeepArrivalOrder) {
    TestObj& first = Put(Kind::Static, 7, 7, 0);
    TestObj& second = Put(Kind::Static, 7, 7, 0);
    TestObj& flagged = Make(Kind::Static, 7, 7, 0);
    flagged.tileFlags = 0x1;
    flagged.InsertIntoCell();
    TestObj& land = Put(Kind::Land, 7, 7, 0);
    TestObj& tall = Make(Kind::Item, 7, 7, 0);
    tall.height = 1;
    tall.InsertIntoCell();
    TestObj& corpse = Put(Kind::Corpse, 7, 7, 0);
    TestObj& low = Put(Kind::Static, 7, 7, -1);
    // The keys run -2, -1, -1, 0, 0, 1, 1. The flagged static at z 0 ties with the plain one at z
    // -1 and comes first because it was inserted first.
    std::vector<const CRenderObj*> expected = {&land,   &flagged, &low,   &first,
                                               &second, &tall,    &corpse};
    EXPECT_EQ(List(7, 7), expected);
    EXPECT_EQ(g_WorldGrid->CellTail(7, 7), &corpse);
}

TEST_F(CellGrid, RemoveUnlinksFromTheMiddleHeadAndTail) {
    TestObj& a = Put(Kind::Static, 2, 2, 0);
    TestObj& b = Put(Kind::Static, 2, 2, 0);
    TestObj& c = Put(Kind::Static, 2, 2, 0);
    b.RemoveFromCell();
    EXPECT_EQ(List(2, 2), (std::vector<const CRenderObj*>{&a, &c}));
    EXPECT_FALSE(b.inCell);
    EXPECT_EQ(b.next, nullptr);
    a.RemoveFromCell();
    c.RemoveFromCell();
    EXPECT_TRUE(List(2, 2).empty());
    c.RemoveFromCell();  // not in a cell: nothing
    EXPECT_TRUE(List(2, 2).empty());
}

// The cell is remembered at insert. Were it worked out again from x = 9, the object would stay
// linked in (3, 3).
TEST_F(CellGrid, ObjectUnlinksFromTheCellItIsInAfterItsPositionChanged) {
    TestObj& moved = Put(Kind::Static, 3, 3, 0);
    TestObj& other = Put(Kind::Static, 3, 3, 0);
    moved.x = 9;
    moved.RemoveFromCell();
    EXPECT_EQ(List(3, 3), (std::vector<const CRenderObj*>{&other}));
    EXPECT_TRUE(List(9, 3).empty());
}

// Cells are indexed by x & 63 and y & 63, which brings negatives into 0..63 too: -1 becomes 63 and
// -64 becomes 0. (-65, 64) gives the same pair and so the same cell.
TEST_F(CellGrid, NegativeCoordinatesUseTheRingMask) {
    TestObj& west = Put(Kind::Static, -1, -64, 0);
    EXPECT_EQ(west.cell, 0 * 64 + 63);
    EXPECT_EQ(g_WorldGrid->CellHead(63, 0), &west);
    EXPECT_EQ(g_WorldGrid->CellHead(-65, 64), &west);
}

// Expected cells for one direction when (10, 10) is passed in. A mobile's coordinates are already
// the destination, the player's are still the start. Direction 1 goes x + 1, y - 1: the mobile
// came from (9, 11), which gives (10, 11), while the player heads for (11, 9), which gives (11,
// 10).
struct StepCase {
    int32_t direction;
    CellXY mobile;  // at the step's end (10, 10)
    CellXY player;  // at the step's start (10, 10)
};

TEST_F(CellGrid, SteppingMobileSortsInTheCellOfTheLargerXAndY) {
    const StepCase cases[] = {
        {0, {10, 11}, {10, 10}}, {1, {10, 11}, {11, 10}}, {2, {10, 10}, {11, 10}},
        {3, {10, 10}, {11, 11}}, {4, {10, 10}, {10, 11}}, {5, {11, 10}, {10, 11}},
        {6, {11, 10}, {10, 10}}, {7, {11, 11}, {10, 10}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(MobileStepCell(10, 10, c.direction, false), c.mobile);
        EXPECT_EQ(MobileStepCell(10, 10, c.direction, true), c.player);
        // Bit 0x80 (running) does not change the cell.
        EXPECT_EQ(MobileStepCell(10, 10, c.direction | 0x80, false), c.mobile);
    }
    EXPECT_EQ(MobileCell(10, 10, 7, false, false), (CellXY{10, 10}));
}

TEST_F(CellGrid, MobileWalkingNorthStaysInTheTileItLeft) {
    TestObj& mobile = Make(Kind::Mobile, 5, 4, 0);  // moved from (5, 5) to (5, 4)
    mobile.graphic = 400;
    mobile.stepping = true;
    mobile.InsertIntoCell();
    EXPECT_EQ(List(5, 5), (std::vector<const CRenderObj*>{&mobile}));
    // Inserting again while in a cell moves it; the step done, it is at its own tile.
    mobile.stepping = false;
    mobile.InsertIntoCell();
    EXPECT_TRUE(List(5, 5).empty());
    EXPECT_EQ(List(5, 4), (std::vector<const CRenderObj*>{&mobile}));
}

// The shift is added to x and taken from y, so (5, 5) with 2 goes to (7, 3), another cell on the
// same row, 10.
TEST_F(CellGrid, CellShiftMovesContainersAndMobiles) {
    TestObj& mobile = Make(Kind::Mobile, 5, 5, 0);
    mobile.graphic = 400;
    mobile.shift = 2;
    mobile.InsertIntoCell();
    EXPECT_EQ(List(7, 3), (std::vector<const CRenderObj*>{&mobile}));
    mobile.RemoveFromCell();
    EXPECT_TRUE(List(7, 3).empty());
}

// A body below 400 whose picture reaches 100 pixels below its band start.
TEST_F(CellGrid, OverhangOf100PixelsGivesThreeSlices) {
    TestObj& monster = Make(Kind::Mobile, 20, 30, 0);
    monster.graphic = 50;
    monster.boxAtTile = {-30, -60, 30, 44 + 100};
    monster.InsertIntoCell();
    int32_t bandStart = 22 * 50 + 44;
    struct Band {
        int32_t x, y, top, bottom;
    };
    // Each band is 44 pixels high and belongs to the tile one further in x and in y, which is two
    // rows of 22 pixels down. The 100 pixels split into 44, 44 and a last band of 12.
    const Band bands[] = {{21, 31, bandStart, bandStart + 44},
                          {22, 32, bandStart + 44, bandStart + 88},
                          {23, 33, bandStart + 88, bandStart + 100}};
    for (const Band& b : bands) {
        SCOPED_TRACE(b.x);
        auto list = List(b.x, b.y);
        ASSERT_EQ(list.size(), 1u);
        const auto& slice = static_cast<const CRenderSlice&>(*list[0]);
        ASSERT_TRUE(slice.IsSlice());
        EXPECT_EQ(slice.owner, &monster);
        EXPECT_EQ((Rect{slice.left, slice.top, slice.right, slice.bottom}),
                  (Rect{monster.left, b.top, monster.right, b.bottom}));
        // A slice keeps its owner's key but takes the row of its own cell: 52, 54 and 56, against
        // 50 for the owner. The column stays because x - y does not change.
        EXPECT_EQ(slice.drawKey, monster.drawKey);
        EXPECT_EQ(slice.isoColumn, monster.isoColumn);
        EXPECT_EQ(slice.isoRow, b.x + b.y);
    }
    EXPECT_TRUE(List(24, 34).empty());
    // Every insert builds them anew; every removal releases them.
    monster.InsertIntoCell();
    EXPECT_EQ(List(22, 32).size(), 1u);
    monster.RemoveFromCell();
    EXPECT_EQ(monster.chain.head, nullptr);
    EXPECT_TRUE(List(21, 31).empty());
    EXPECT_TRUE(List(23, 33).empty());
}

// The human has the same 100 pixel overhang as a body that gets three slices, so it is the
// graphic, 400, that stops them.
TEST_F(CellGrid, HumanBodiesGetNoSlicesAndCorpsesDo) {
    TestObj& human = Make(Kind::Mobile, 20, 30, 0);
    human.graphic = 400;
    human.boxAtTile = {-30, -60, 30, 44 + 100};
    human.InsertIntoCell();
    EXPECT_EQ(human.chain.head, nullptr);
    TestObj& corpse = Make(Kind::Corpse, 40, 30, 0);
    corpse.graphic = 0x2006;
    corpse.boxAtTile = {-30, 0, 30, 44 + 10};
    corpse.InsertIntoCell();
    EXPECT_EQ(List(41, 31).size(), 1u);
}

TEST_F(CellGrid, SlicesOfOnePictureAreCapped) {
    TestObj& giant = Make(Kind::Mobile, 0, 0, 0);
    giant.graphic = 1;
    giant.boxAtTile = {-30, 0, 30, 44 + 44 * 1000};
    giant.InsertIntoCell();
    int32_t slices = 0;
    for (CRenderSlice* s = giant.chain.head; s; s = s->chainNext) ++slices;
    EXPECT_EQ(slices, kMaxSlicesPerPicture);
}

TEST_F(CellGrid, SliceDrawsItsOwnerClippedToTheBand) {
    struct Drawn : TestObj {
        using TestObj::TestObj;
        std::vector<std::pair<Rect, bool>> calls;
        void Draw(const Rect& clip) override { calls.push_back({clip, g_SliceBandDrawing}); }
    };
    auto owner = std::make_unique<Drawn>(Kind::Corpse, 0, 0, 0);
    owner->boxAtTile = {-30, 0, 30, 44 + 50};
    g_ViewOffset.y = 10;
    owner->InsertIntoCell();
    CRenderObj* slice = g_WorldGrid->CellHead(1, 1);
    ASSERT_NE(slice, nullptr);
    slice->Draw(Rect{0, 0, 640, 480});
    ASSERT_EQ(owner->calls.size(), 1u);
    // The slice in (1, 1) covers world rows 44 to 88, which a view offset of 10 turns into 34 to
    // 78. Left and right of the clip pass through unchanged.
    EXPECT_EQ(owner->calls[0].first, (Rect{0, 44 - 10, 640, 88 - 10}));
    EXPECT_TRUE(owner->calls[0].second);
    EXPECT_FALSE(g_SliceBandDrawing);
    owner->RemoveFromCell();
}

// Puts a dynamic item, a static and a land tile in each of the given tiles.
struct ScrollCase {
    const char* name;
    int32_t fromX, fromY, toX, toY;  // the centres
    int32_t purgedCells;
};

TEST_F(CellGrid, ScrollPurgesTheCellsThatLeaveTheWindow) {
    // A step of one drops a line of 64 cells, a diagonal one 64 + 64 - 1 = 127, as the corner is
    // shared. Columns 0 to 5119 and rows 0 to 4095 join at their edges, so 5119 to 0 is a single
    // step, while 5500 to 5501 lies outside the joined part.
    const ScrollCase cases[] = {
        {"one column east", 100, 100, 101, 100, 64},
        {"one column west", 100, 100, 99, 100, 64},
        {"two rows south", 100, 100, 100, 102, 128},
        {"one column and one row", 100, 100, 101, 99, 127},
        {"a jump of 64", 100, 100, 164, 100, 4096},
        {"a jump of 63", 100, 100, 163, 100, 63 * 64},
        {"across the wrap east", 5119, 200, 0, 200, 64},
        {"across the wrap west", 0, 200, 5119, 200, 64},
        {"across the wrap north", 200, 0, 200, 4095, 64},
        {"east part does not wrap", 5500, 200, 5501, 200, 64},
        {"no move", 100, 100, 100, 100, 0},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroying an object that is in a cell unlinks it, so the old objects go before the grid
        // is built anew.
        objects.clear();
        g_WorldGrid.Construct();
        g_WorldGrid->ScrollTo(c.fromX, c.fromY);
        EXPECT_EQ(g_WorldGrid->baseX, c.fromX - 32);
        // These are ring coordinates: one item lands in each cell whatever the base is, so
        // counting released items counts purged cells.
        for (int32_t ry = 0; ry < 64; ++ry)
            for (int32_t rx = 0; rx < 64; ++rx) Put(Kind::Item, rx, ry);
        g_WorldGrid->ScrollTo(c.toX, c.toY);
        int32_t purged = 0;
        for (const auto& obj : objects) purged += obj->released;
        EXPECT_EQ(purged, c.purgedCells);
        // The base is not wrapped: a centre of 0 gives -32, ring column 32. From 5119 the ring
        // column was 31, so the ring moves one step although the tile number jumps.
        EXPECT_EQ(g_WorldGrid->baseX, c.toX - 32);
        EXPECT_EQ(g_WorldGrid->ringX, (c.toX - 32) & 63);
        EXPECT_EQ(g_WorldGrid->ringY, (c.toY - 32) & 63);
    }
}

TEST_F(CellGrid, OneColumnEastPurgesTheOldBaseColumnOnly) {
    g_WorldGrid->ScrollTo(100, 100);  // base 68: ring column 4
    TestObj& leaving = Put(Kind::Item, 68, 90);
    TestObj& staying = Put(Kind::Item, 69, 90);
    TestObj& land = Put(Kind::Land, 68, 91);
    TestObj& statik = Put(Kind::Static, 68, 92);
    g_WorldGrid->ScrollTo(101, 100);
    EXPECT_EQ(leaving.released, 1);
    EXPECT_FALSE(leaving.inCell);
    EXPECT_EQ(land.released, 1);
    EXPECT_EQ(staying.released, 0);
    // The purge does not release statics and leaves them linked. Column 68 shares ring column 4
    // with 132, so the lookup still finds this one after the window has moved.
    EXPECT_EQ(statik.released, 0);
    EXPECT_EQ(List(68, 92), (std::vector<const CRenderObj*>{&statik}));
}

TEST_F(CellGrid, PlayerSurvivesEveryPurgeAndIsInsertedAgain) {
    TestObj& before = Put(Kind::Item, 5, 5);
    TestObj& player = Make(Kind::Player, 5, 5);
    player.graphic = 50;
    player.boxAtTile = {-30, 0, 30, 44 + 50};  // with two slices
    player.InsertIntoCell();
    TestObj& after = Put(Kind::Item, 5, 5);
    EXPECT_FALSE(g_DirtyList.allDirty);
    // The player is taken out and inserted again during the purge of this very list; both items
    // must still be released, and the purge must end.
    g_WorldGrid->PurgeCell(5, 5);
    EXPECT_EQ(player.released, 0);
    EXPECT_EQ(before.released + after.released, 2);
    EXPECT_EQ(List(5, 5), (std::vector<const CRenderObj*>{&player}));
    EXPECT_EQ(List(6, 6).size(), 1u);  // its slices built once, not twice
    EXPECT_EQ(List(7, 7).size(), 1u);
    EXPECT_TRUE(g_DirtyList.allDirty);  // the player was taken out and put back: all redrawn
    g_WorldGrid->PurgeAll();
    EXPECT_EQ(player.released, 0);
    EXPECT_TRUE(player.inCell);
}

TEST_F(CellGrid, PurgingAMultiThatTakesItsComponentReachesEveryObjectOfTheCell) {
    struct Case {
        const char* name;
        bool wallFirst;
        int32_t x;
    };
    // Releasing the house also pulls the wall out of the list being purged, so a next pointer
    // saved before the release may be stale. Both orders are tried, each in its own cell, with two
    // more objects behind the pair to show that the walk goes on.
    const Case cases[] = {{"wall after the house", false, 5}, {"wall before the house", true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Equal keys keep their arrival order; the chest and the land come after both.
        TestObj* wall = c.wallFirst ? &Put(Kind::Static, c.x, 5) : nullptr;
        TestObj& house = Put(Kind::Item, c.x, 5);
        if (!wall) wall = &Put(Kind::Static, c.x, 5);
        house.takesAlong = wall;
        TestObj& chest = Put(Kind::Item, c.x, 5, 2);
        TestObj& land = Put(Kind::Land, c.x, 5, 10);
        g_WorldGrid->PurgeCell(c.x, 5);
        EXPECT_EQ(house.released, 1);
        EXPECT_EQ(chest.released, 1);
        EXPECT_EQ(land.released, 1);
        EXPECT_EQ(wall->released, 0);
        EXPECT_TRUE(List(c.x, 5).empty());
    }
}

TEST_F(CellGrid, SetPositionUnpacksSignedXAndY) {
    TestObj& obj = Make(Kind::Effect, 0, 0);
    obj.SetPosition(0xFFF6'1388u, -5);  // x 5000, y -10
    EXPECT_EQ(obj.x, 5000);
    EXPECT_EQ(obj.y, -10);
    EXPECT_EQ(obj.z, -5);
    // A negative x must not borrow from y: the low half 0xFFFF reads as -1 and the high half stays
    // 1.
    obj.SetPosition(0x0001'FFFFu, 0);
    EXPECT_EQ(obj.x, -1);
    EXPECT_EQ(obj.y, 1);
}

TEST_F(CellGrid, DestroyingAnObjectInACellUnlinksItAndMarksItDirty) {
    auto effect = std::make_unique<TestObj>(Kind::Effect, 4, 4, 0);
    effect->InsertIntoCell();
    TestObj& other = Put(Kind::Effect, 4, 4);
    ClearDirtyRects();
    Rect box{effect->left - g_ViewOffset.x, effect->top - g_ViewOffset.y,
             effect->right - g_ViewOffset.x, effect->bottom - g_ViewOffset.y};
    effect.reset();
    EXPECT_EQ(List(4, 4), (std::vector<const CRenderObj*>{&other}));
    EXPECT_EQ(Dirty(), std::vector<Rect>{box});
}

TEST_F(CellGrid, PurgingASliceTakesItOffItsOwnersChain) {
    TestObj& corpse = Make(Kind::Corpse, 0, 0);
    corpse.boxAtTile = {-22, 0, 22, 44 + 88};  // slices in (1, 1) and (2, 2)
    corpse.InsertIntoCell();
    CRenderSlice* nearer = static_cast<CRenderSlice*>(g_WorldGrid->CellHead(1, 1));
    CRenderSlice* further = static_cast<CRenderSlice*>(g_WorldGrid->CellHead(2, 2));
    ASSERT_EQ(corpse.chain.head, further);  // the newest slice is the head
    // The purged slice is the chain's head, so the head has to move to the other slice; otherwise
    // the owner's later removal would follow a pointer to a slice that is gone.
    g_WorldGrid->PurgeCell(2, 2);
    EXPECT_EQ(corpse.chain.head, nearer);
    EXPECT_EQ(nearer->chainPrev, nullptr);
    EXPECT_EQ(corpse.released, 0);
    corpse.RemoveFromCell();
    EXPECT_TRUE(List(1, 1).empty());
}

}  // namespace
