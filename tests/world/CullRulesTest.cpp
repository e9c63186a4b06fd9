/*
 * Checks which objects are left undrawn because of the z cut, a roof or upper floor, or because
 * they cover the player. The rule functions read an object's cell links, z and box together with
 * the cut and roof settings in g_WorldView, so tests place objects in the grid and then ask. The
 * first object tests answer Drawn, Culled or Translucent; for flag 0x20000, ObjectCulled goes on
 * to the player's box and the object's peers and keeps the result in a cache that the caller owns.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"

namespace {

struct CullRules : GridTest {
    TestObj* player = nullptr;
    void SetUp() override {
        GridTest::SetUp();
        player = &Make(Kind::Player, 0, 0);
        g_TestPlayer = player;
    }
    void Cut(int32_t z) {
        g_WorldView->zCutOn = 1;
        g_WorldView->cutZ = z;
    }
};

TEST_F(CullRules, LandAboveTheCut) {
    TestObj& land = Make(Kind::Land, 1, 1, 5);
    EXPECT_TRUE(LandCulled(land));  // not in a cell
    land.InsertIntoCell();
    EXPECT_FALSE(LandCulled(land));
    // Land is culled strictly above the cut: z 5 passes a cut of 5 and fails one of 4.
    Cut(5);
    EXPECT_FALSE(LandCulled(land));
    Cut(4);
    EXPECT_TRUE(LandCulled(land));
    // Stretched land: culled only when both triangles reach above the cut.
    Cut(5);
    EXPECT_FALSE(StretchedLandCulled(land, 5, 9));
    EXPECT_FALSE(StretchedLandCulled(land, 9, 4));
    EXPECT_TRUE(StretchedLandCulled(land, 6, 6));
}

// One static at (3, 3), with land in front of it in the list if landZ is given. Both are tested
// from the cut upwards, so 10 is culled at a cut of 10, where land judged by itself is still
// drawn.
struct ObjectCullCase {
    const char* name;
    int32_t z;
    uint32_t flags;
    int32_t landZ;  // a land tile before it in the list; -1000 for none
    bool cut;       // z cut at 10
    int32_t roofZ;
    ObjectCull answer;
};

TEST_F(CullRules, ObjectTestsInOrder) {
    // Flag 0x10000 settles the answer before 0x20000 counts. The roof z is inclusive: with 60, an
    // object at 60 is culled and one at 59 is drawn.
    const ObjectCullCase cases[] = {
        {"plain", 0, 0, -1000, false, kNoRoof, ObjectCull::Drawn},
        {"below the cut", 9, 0, 9, true, kNoRoof, ObjectCull::Drawn},
        {"land before above the cut", 9, 0, 11, true, kNoRoof, ObjectCull::Culled},
        {"at the cut", 10, 0, -1000, true, kNoRoof, ObjectCull::Culled},
        {"land before at the cut", 9, 0, 10, true, kNoRoof, ObjectCull::Culled},
        {"land before without a cut", 60, 0, 61, false, kNoRoof, ObjectCull::Drawn},
        {"roof while a roof is over the player", 0, 0x10000000, -1000, false, 60,
         ObjectCull::Culled},
        {"roof without one", 0, 0x10000000, -1000, false, kNoRoof, ObjectCull::Drawn},
        {"at the roof z", 60, 0, -1000, false, 60, ObjectCull::Culled},
        {"below the roof z", 59, 0, -1000, false, 60, ObjectCull::Drawn},
        {"never drawn", 0, 0x10000, -1000, false, kNoRoof, ObjectCull::Culled},
        {"translucent", 0, 0x20000, -1000, false, kNoRoof, ObjectCull::Translucent},
        {"never drawn wins over translucent", 0, 0x30000, -1000, false, kNoRoof,
         ObjectCull::Culled},
    };
    for (const ObjectCullCase& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        g_WorldView->zCutOn = c.cut;
        g_WorldView->cutZ = 10;
        g_WorldView->roofZ = c.roofZ;
        // Land at z 11 has key 9, the same as a static at z 9, so it is in front only because it
        // is inserted first.
        if (c.landZ != -1000) Put(Kind::Land, 3, 3, c.landZ);  // key landZ - 2: before it
        TestObj& obj = Make(Kind::Static, 3, 3, c.z);
        obj.tileFlags = c.flags;
        obj.InsertIntoCell();
        ASSERT_EQ(c.landZ != -1000, obj.prev != nullptr);
        EXPECT_EQ(ObjectCullBeforeTranslucency(obj, c.flags, player), c.answer);
    }
}

TEST_F(CullRules, ObjectsAreCulledOutOfACellOrWithoutAPlayer) {
    TestObj& obj = Make(Kind::Static, 3, 3);
    EXPECT_EQ(ObjectCullBeforeTranslucency(obj, 0, player), ObjectCull::Culled);
    obj.InsertIntoCell();
    EXPECT_EQ(ObjectCullBeforeTranslucency(obj, 0, nullptr), ObjectCull::Culled);
}

TEST_F(CullRules, TranslucencyGroupsAreInclusiveRanges) {
    // Both ends belong to a group, and neighbouring groups can touch: 3404 is in 0, 3405 in 1. An
    // answer of -1 means no group.
    const std::pair<uint16_t, int32_t> cases[] = {
        {3396, -1}, {3397, 0}, {3404, 0}, {3405, 1},  {3411, 1}, {3412, -1}, {3455, 5},  {3463, 6},
        {3467, 6},  {3468, 7}, {3472, 7}, {4797, -1}, {4798, 8}, {4807, 8},  {4808, -1},
    };
    for (auto [graphic, group] : cases) EXPECT_EQ(TranslucencyGroup(graphic), group) << graphic;
}

// Boxes: the player's box is (0, 0)-(100, 100); objects get theirs by hand.
struct Boxed {
    TestObj& obj;
    // Overwrites the box directly, so it has to come after the insert, which computes the box from
    // the tile.
    Boxed& At(int32_t l, int32_t t, int32_t r, int32_t b) {
        obj.left = l;
        obj.top = t;
        obj.right = r;
        obj.bottom = b;
        return *this;
    }
};

TEST_F(CullRules, TreeInFrontOfThePlayerTurnsTranslucentTogether) {
    player->x = player->y = 10;
    Boxed{*player}.At(0, 0, 100, 100);
    // Trunk 3397 at (11, 12); its crown 3399 two tiles along the same row at (13, 10).
    TestObj& trunk = Put(Kind::Static, 11, 12);
    Boxed{trunk}.At(200, 200, 300, 300);  // not over the player itself
    TestObj& crown = Put(Kind::Static, 13, 10);
    Boxed{crown}.At(50, 50, 150, 150);
    EXPECT_FALSE(HidesPlayer(trunk, *player));
    EXPECT_TRUE(HidesPlayer(crown, *player));
    // The trunk is not over the player, but the crown is. A peer counts when both graphics are in
    // one group, both tiles are on one row, here 23, and the graphics differ by as much as the
    // tiles are apart: 3399 - 3397 = 2, from (11, 12) to (13, 10).
    EXPECT_TRUE(PeerHidesPlayer(trunk, 3397, crown, 3399, *player));
    EXPECT_TRUE(PeerHidesPlayer(crown, 3399, crown, 3399, *player));  // itself, distance 0

    EXPECT_FALSE(PeerHidesPlayer(trunk, 3397, crown, 3398, *player));  // distance 2, not 1
    EXPECT_FALSE(PeerHidesPlayer(trunk, 3404, crown, 3406, *player));  // another group
    EXPECT_FALSE(PeerHidesPlayer(trunk, 3000, crown, 3002, *player));  // in no group
    Boxed{crown}.At(100, 50, 150, 150);  // only touches the player's box
    EXPECT_FALSE(PeerHidesPlayer(trunk, 3397, crown, 3399, *player));
    Boxed{crown}.At(50, 50, 150, 150);
    player->x = 13;  // the crown's row (23) is no longer south of the player's (23)
    EXPECT_FALSE(PeerHidesPlayer(trunk, 3397, crown, 3399, *player));
    player->x = 10;
    crown.RemoveFromCell();
    EXPECT_FALSE(PeerHidesPlayer(trunk, 3397, crown, 3399, *player));
}

TEST_F(CullRules, TreePartOnAnotherRowDoesNotCount) {
    player->x = player->y = 10;
    Boxed{*player}.At(0, 0, 100, 100);
    TestObj& trunk = Put(Kind::Static, 12, 12);  // row 24
    TestObj& crown = Put(Kind::Static, 13, 10);  // row 23, distance 2
    Boxed{crown}.At(50, 50, 150, 150);
    EXPECT_FALSE(PeerHidesPlayer(trunk, 3397, crown, 3399, *player));
}

// Covers for a mobile at (20, 20, 0): one object per cell of the five.
struct CoverCase {
    const char* name;
    int32_t coverZ;
    uint32_t flags;
    int32_t cells;  // how many of the five cells get a cover
    Kind kind;
    bool culled;
};

TEST_F(CullRules, MobileUnderARoofOrAnUpperFloor) {
    const CoverCase cases[] = {
        {"roofs 20 above", 20, 0x10000000, 5, Kind::Static, true},
        {"floors 20 above", 20, 0x200, 5, Kind::Static, true},
        {"19 above", 19, 0x10000000, 5, Kind::Static, false},
        {"four of five", 20, 0x10000000, 4, Kind::Static, false},
        {"no roof flags", 20, 0x1, 5, Kind::Static, false},
        {"covers that are mobiles", 20, 0x10000000, 5, Kind::Mobile, false},
        {"covers never drawn", 20, 0x10000200, 5, Kind::Static, true},
        {"covers culled", 20, 0x10010000, 5, Kind::Static, false},
    };
    // The mobile's own tile, its neighbours in x, in y and in both, and the tile two further in
    // both. Each needs a cover at least 20 above with 0x10000000 or 0x200 set; a single gap leaves
    // the mobile drawn.
    const CellXY cells[] = {{20, 20}, {21, 21}, {21, 20}, {20, 21}, {22, 22}};
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        // The clear has destroyed the fixture's player too, so g_TestPlayer must point at a new
        // one before a rule asks for it.
        player = &Make(Kind::Player, 0, 0);
        g_TestPlayer = player;
        TestObj& mobile = Put(Kind::Mobile, 20, 20);
        mobile.graphic = 400;
        for (int32_t n = 0; n < c.cells; ++n) {
            TestObj& cover = Make(c.kind, cells[n].x, cells[n].y, c.coverZ);
            cover.graphic = 400;
            // 0x10010000 includes 0x10000, which culls the cover itself, and a culled cover does
            // not count.
            cover.tileFlags = c.flags;
            cover.InsertIntoCell();
        }
        EXPECT_EQ(MobileCulled(mobile), c.culled);
    }
}

TEST_F(CullRules, MobileAtTheRoofOrOverLandAboveTheCut) {
    TestObj& mobile = Make(Kind::Mobile, 5, 5, 10);
    mobile.graphic = 400;
    EXPECT_TRUE(MobileCulled(mobile));
    mobile.InsertIntoCell();
    EXPECT_FALSE(MobileCulled(mobile));
    g_WorldView->roofZ = 10;
    EXPECT_TRUE(MobileCulled(mobile));
    g_WorldView->roofZ = kNoRoof;
    TestObj& land = Put(Kind::Land, 5, 5, 7);
    // The mobile's own z, 10, is above this cut, yet it is drawn: the cut is applied to the land
    // under it, which passes at 7 and fails at 8.
    Cut(7);
    EXPECT_FALSE(MobileCulled(mobile));  // land at the cut, not above
    land.RemoveFromCell();
    land.z = 8;
    land.InsertIntoCell();
    EXPECT_TRUE(MobileCulled(mobile));
}

}  // namespace

namespace {

TEST_F(CullRules, TranslucentAnswerIsCachedUntilTheViewRecomputes) {
    player->x = player->y = 10;
    Boxed{*player}.At(0, 0, 100, 100);
    TestObj& trunk = Put(Kind::Static, 11, 12);
    Boxed{trunk}.At(200, 200, 300, 300);
    TestObj& crown = Put(Kind::Static, 13, 10);
    Boxed{crown}.At(50, 50, 150, 150);
    TestObj& bush = Put(Kind::Static, 12, 12);  // in no group, over the player
    Boxed{bush}.At(90, 90, 110, 110);
    // Offers each tree part to visit and stops at the first one for which it returns true.
    auto peers = [&](auto visit) {
        for (TestObj* peer : {&trunk, &crown})
            if (visit(*peer, peer->graphic)) return;
    };
    trunk.graphic = 3397;
    crown.graphic = 3399;
    uint32_t trunkCache = 0, bushCache = 0;
    // No recompute is under way, so the cache's initial 0 is the answer although the crown already
    // covers the player.
    EXPECT_FALSE(ObjectCulled(trunk, 0x20000, 3397, trunkCache, player, peers));
    g_WorldView->recomputingCull = true;
    EXPECT_TRUE(ObjectCulled(trunk, 0x20000, 3397, trunkCache, player, peers));
    EXPECT_TRUE(ObjectCulled(bush, 0x20000, 3000, bushCache, player, peers));
    g_WorldView->recomputingCull = false;
    // The crown no longer covers the player, but the cached answer has to stand until the next
    // recompute, which then writes 0.
    Boxed{crown}.At(500, 500, 600, 600);
    EXPECT_TRUE(ObjectCulled(trunk, 0x20000, 3397, trunkCache, player, peers));  // cached
    g_WorldView->recomputingCull = true;
    EXPECT_FALSE(ObjectCulled(trunk, 0x20000, 3397, trunkCache, player, peers));
    EXPECT_EQ(trunkCache, 0u);
    // Without flag 0x20000 the cache is not read.
    trunkCache = 1;
    EXPECT_FALSE(ObjectCulled(trunk, 0, 3397, trunkCache, player, peers));
}

}  // namespace
