// Objects entering and leaving the world: the placed list, the cell, the side lists, the
// pools and the player's own light.
#include <vector>

#include "world/CCorpse.h"
#include "world/CMultiPart.h"
#include "world/DirtyRects.h"
#include "world/ObjectGridFacts.h"
#include "world/ObjectTestSupport.h"

namespace {

class PlacementTest : public ObjectTest {
protected:
    // Follows the cell's chain from its head, so comparing the result checks the order as well as
    // the members.
    static std::vector<CRenderObj*> Cell(int32_t x, int32_t y) {
        std::vector<CRenderObj*> objects;
        for (CRenderObj* o = g_WorldGrid->CellHead(x, y); o; o = o->next) objects.push_back(o);
        return objects;
    }
    // The whole placed list in its own order; the fixture's player is already in it, so expected
    // lists begin with g_Player.
    static std::vector<CObject*> Placed() {
        std::vector<CObject*> objects;
        for (CObject* o = g_ObjectLists.placedHead; o; o = o->listNext) objects.push_back(o);
        return objects;
    }
};

TEST_F(PlacementTest, EachClassSortsIntoItsCellByItsKey) {
    SetTile(0x0200, 0, 0, 0);
    SetTile(0x0201, 0x1, 0, 0);
    SetTile(0x0202, 0, 0, 3);
    CObject* plain = CObject::Alloc(0x0200);                 // key 0
    CObject* first = CObject::Alloc(0x0201);                 // key -1: flag 0x1
    CItem* tall = CItem::Create(0x40000001, 0x0202, 0);      // key 1: height above 0
    auto* corpse = new CCorpse(0x40000002, kCorpseGraphic);  // key 1
    auto* mobile = new CMobile(2, 200, 0);                   // key 1
    CObject* another = CObject::Alloc(0x0200);               // key 0, after the first plain one
    for (CObject* o : std::vector<CObject*>{plain, first, tall, corpse, mobile, another})
        PlaceAtTile(o, 102, 102, 0);
    // Lower keys come first, and equal keys keep the order of placing: another is placed last, yet
    // stands before tall because its key is 0. The placed list below ignores keys and keeps the
    // order of the calls.
    EXPECT_EQ(Cell(102, 102),
              (std::vector<CRenderObj*>{first, plain, another, tall, corpse, mobile}));
    EXPECT_EQ(Placed(),
              (std::vector<CObject*>{g_Player, plain, first, tall, corpse, mobile, another}));
    corpse->Release();
    mobile->Release();
}

TEST_F(PlacementTest, AStepNorthKeepsAMobileInTheCellItLeft) {
    auto* mobile = new CMobile(2, 200, 0);
    mobile->direction = 0;
    mobile->stepFramesLeft = 3;
    PlaceAtTile(mobile, 103, 102, 0);
    // The mobile stands at y 102 but is linked in the cell at y 103, one tile south, while step
    // frames are left. Its release must look in that same cell, or the chain would keep a released
    // object.
    EXPECT_EQ(Cell(103, 103), std::vector<CRenderObj*>{mobile});
    mobile->Release();
    EXPECT_EQ(Cell(103, 103), std::vector<CRenderObj*>{});
}

// The torch is the only object with these flags, so each head being the torch proves that it
// joined, and a null head that it left. Detaching does not give the object up: its fields are
// still read afterwards and it needs its own Release.
TEST_F(PlacementTest, PlacingJoinsTheSideListsByTileFlagsAndDetachingLeavesThem) {
    SetTile(0x0300, kTileFlagAnimated | kTileFlagTranslucent | kTileFlagLightSource);
    CObject* torch = CObject::Alloc(0x0300);
    PlaceAtTile(torch, 101, 100, 0);
    EXPECT_EQ(g_ObjectLists.animatedHead, torch);
    EXPECT_EQ(g_ObjectLists.translucentHead, torch);
    EXPECT_EQ(g_ObjectLists.lightHead, torch);
    EXPECT_EQ(torch->inLightList, 1);
    torch->Detach();
    EXPECT_EQ(g_ObjectLists.animatedHead, nullptr);
    EXPECT_EQ(g_ObjectLists.translucentHead, nullptr);
    EXPECT_EQ(g_ObjectLists.lightHead, nullptr);
    EXPECT_EQ(torch->inLightList, 0);
    EXPECT_EQ(torch->unplaced, 1);
    EXPECT_EQ(torch->inCell, 0u);
    EXPECT_EQ(Placed(), std::vector<CObject*>{g_Player});
    torch->Release();
}

TEST_F(PlacementTest, DetachingAnObjectThatIsNotInASideListLeavesThatListWhole) {
    SetTile(0x0300, kTileFlagAnimated | kTileFlagTranslucent);
    CObject* placed = CObject::Alloc(0x0300);
    PlaceAtTile(placed, 101, 100, 0);
    auto* mobile = new CMobile(2, 400, 0);
    // The worn item has the same graphic, and so the same tile flags, as the placed one. Flags
    // alone therefore do not prove membership: unlinking the item by them could clear the heads
    // and lose the placed object.
    CItem* worn = CItem::Create(0x40000001, 0x0300, 0);  // worn items join no such list
    worn->Equip(mobile, 3);
    worn->Detach();
    EXPECT_EQ(g_ObjectLists.animatedHead, placed);
    EXPECT_EQ(g_ObjectLists.translucentHead, placed);
    mobile->Release();
}

// The second placing has to unlink the object first. An object has one next link for its cell and
// one listNext for the placed list, so linking it twice would corrupt both chains.
TEST_F(PlacementTest, PlacingAPlacedObjectAgainMovesIt) {
    CObject* rock = CObject::Alloc(0x0200);
    PlaceAtTile(rock, 101, 100, 0);
    PlaceAtTile(rock, 102, 100, 0);
    EXPECT_EQ(Placed(), (std::vector<CObject*>{g_Player, rock}));
    EXPECT_EQ(Cell(101, 100), std::vector<CRenderObj*>{});
    EXPECT_EQ(Cell(102, 100), std::vector<CRenderObj*>{rock});
}

TEST_F(PlacementTest, AReleasedStaticIsTheNextOneTaken) {
    CObject* rock = CObject::Alloc(0x0200);
    PlaceAtTile(rock, 101, 100, 0);
    rock->Release();
    EXPECT_EQ(Cell(101, 100), std::vector<CRenderObj*>{});
    CObject* again = CObject::Alloc(0x0201);
    // Only the address is compared here, as rock was given up by its release. The checks that
    // follow show that the reused object carries the new graphic and starts unplaced, with nothing
    // kept from its earlier use.
    EXPECT_EQ(again, rock);
    EXPECT_EQ(again->graphic, 0x0201);
    EXPECT_EQ(again->unplaced, 1);
    again->Release();
}

// The expected ambient value is the global level minus the player's own light while the player is
// placed, and never below 0: 20 - 5 = 15, 20 - 7 = 13, and 20 - 25 gives 0. While the player is
// detached it is the plain 20.
TEST_F(PlacementTest, ThePlayersOwnLightBrightensTheViewOnlyWhilePlaced) {
    g_WorldLight.globalLevel = 20;
    struct Step {
        const char* what;
        void (*act)();
        int32_t ambient;
        bool redrawn;
    };
    // The steps build on each other and must run in this order: the light of 7 set while the
    // player is away shows only at the next step, which places the player.
    const Step steps[] = {
        {"light 5", [] { g_Player->SetPersonalLight(5); }, 15, true},
        {"light 3", [] { g_Player->SetPersonalLight(3); }, 17, true},
        {"light 3 again", [] { g_Player->SetPersonalLight(3); }, 17, false},
        {"taken away", [] { g_Player->Detach(); }, 20, true},
        // Kept apart until the player is placed again.
        {"light 7 away", [] { g_Player->SetPersonalLight(7); }, 20, false},
        {"placed", [] { PlaceAtTile(g_Player, 100, 100, 0); }, 13, true},
        // Never darker than full light.
        {"light 25", [] { g_Player->SetPersonalLight(25); }, 0, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Cleared before the action, so that allDirty tells whether this step alone asked for a
        // redraw. Setting the same light again, or changing it while away, must not.
        ClearDirtyRects();
        s.act();
        EXPECT_EQ(AmbientLight(), s.ambient);
        EXPECT_EQ(g_DirtyList.allDirty != 0, s.redrawn);
    }
    // The server's level goes on under the player's own.
    g_WorldLight.globalLevel = 30;
    // The light of 25 was kept in full and not cut to the old global level of 20, so 30 - 25
    // leaves 5.
    EXPECT_EQ(AmbientLight(), 5);
}

TEST_F(PlacementTest, APreviewPartStandsAtItsTileAndLeavesWithItsRelease) {
    // The constructor alone links the part into its cell and the preview list; no PlaceAtTile call
    // is needed.
    auto* part = new CMultiPart(0x0200, 104, 104, 9);
    EXPECT_EQ(g_ObjectLists.previewHead, part);
    EXPECT_EQ(Cell(104, 104), std::vector<CRenderObj*>{part});
    EXPECT_EQ(part->z, 9);
    part->Release();
    EXPECT_EQ(g_ObjectLists.previewHead, nullptr);
    EXPECT_EQ(Cell(104, 104), std::vector<CRenderObj*>{});
}

// None of the three objects is placed, so the facts come from the objects themselves and not from
// a cell.
TEST_F(PlacementTest, TheGridReadsTheFactsOfTheObjectClasses) {
    auto* corpse = new CCorpse(0x40000001, kCorpseGraphic);
    corpse->amount = 401;
    CItem* hidden = CItem::Create(0x40000002, 0x0200, 2);
    hidden->statusFlags = kStatusHidden;
    CObject* rock = CObject::Alloc(0x0200);
    ObjectFacts facts;
    ASSERT_TRUE(GetObjectFacts(*corpse, facts));
    EXPECT_TRUE(facts.corpse);
    // For a corpse the reported graphic is its amount, 401, and not kCorpseGraphic.
    EXPECT_EQ(facts.graphic, 401);
    ASSERT_TRUE(GetObjectFacts(*hidden, facts));
    EXPECT_TRUE(facts.hidden);
    // The same facts variable serves all three calls, so a false after a true also proves that
    // each call overwrites what the last one left.
    EXPECT_FALSE(facts.corpse);
    EXPECT_EQ(facts.frameOffset, 2);
    // The art id is 0x4000 plus the graphic 0x0200 plus the frame offset 2.
    EXPECT_EQ(facts.artId, 0x4000u + 0x0202);
    ASSERT_TRUE(GetObjectFacts(*rock, facts));
    EXPECT_FALSE(facts.hidden);
    EXPECT_EQ(facts.graphic, 0x0200);
    corpse->Release();
    rock->Release();
}

}  // namespace
