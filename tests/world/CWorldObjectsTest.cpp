/*
 * Creates, moves, nests and releases world objects by serial and checks what each operation leaves
 * behind. Describe places an object on a tile or moves a known one, CreateObjectInContainer puts
 * one inside another, and Release, UpdateMovement and ReleaseAll take objects away. The results
 * are read through FindObject, the map cells and the global lists, which have to agree with one
 * another. Tile flags are global state that decides an object's class, so tests set them before
 * making the object. The closing tests cover two height lookups, FindSurfaceAt and GetTopZ.
 */
#include <gtest/gtest.h>

#include <set>

#include "MapTestSupport.h"
#include "WorldTestSupport.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/MultiFile.h"
#include "world/CCorpse.h"
#include "world/CMapItem.h"
#include "world/MultiComponents.h"

namespace {

// Serials from 0x40000000 up make items, while the low ones used below, such as 0x200 and 0x300,
// make mobiles. Tests add small numbers to this one to get further items.
constexpr uint32_t kItem = 0x40000001;
constexpr uint16_t kPlain = 100;
constexpr uint16_t kContainerArt = 3701;
constexpr uint16_t kMapArt = 5355;

using WorldObjectsTest = WorldTest;
using WorldTopZTest = MapTest;
using WorldMultiTest = MapTest;

TEST_F(WorldObjectsTest, AnObjectIsCreatedFoundMovedAndReleasedBySerial) {
    Describe(kItem, kPlain, 103, 104, 5);
    CItem* item = g_World->FindObject(kItem);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->unplaced);
    EXPECT_TRUE(InCellAt(item, 103, 104));
    EXPECT_EQ(g_World->FindObject(kItem + 1), nullptr);

    Describe(kItem, kPlain, 106, 101, 7);
    EXPECT_EQ(g_World->FindObject(kItem), item);  // the same object, moved
    EXPECT_EQ(item->x, 106);
    EXPECT_EQ(item->z, 7);
    EXPECT_FALSE(InCellAt(item, 103, 104));
    EXPECT_TRUE(InCellAt(item, 106, 101));
    // Counting by pointer shows that the move took the item off its old position in the list;
    // linking it a second time would give 2, or a loop.
    int32_t placed = 0;
    for (CObject* o = g_ObjectLists.placedHead; o; o = o->listNext) placed += o == item;
    EXPECT_EQ(placed, 1);

    g_World->StashOverheadTexts(item);
    item->Release();
    EXPECT_EQ(g_World->FindObject(kItem), nullptr);
    EXPECT_FALSE(InCellAt(item, 106, 101));
    EXPECT_EQ(g_World->FindObject(kPlayerSerial), g_Player);
    EXPECT_TRUE(InCellAt(g_Player, 100, 100));
}

TEST_F(WorldObjectsTest, TheSerialGraphicAndTileFlagsChooseTheClass) {
    SetTileFlags(kContainerArt, kTileFlagContainer);
    SetTileFlags(kMapArt, kTileFlagMapItem | kTileFlagContainer);  // map is tested first
    struct Case {
        uint32_t serial;
        uint16_t graphic;
        bool mobile, corpse, map, container;
    };
    // The first two rows expect a container although no flag is set for their graphics: a mobile
    // and a corpse hold things by their class, and only other items need the tile flag.
    const Case cases[] = {
        {0x00000200, 400, true, false, false, true},
        {0x40000010, 0x2006, false, true, false, true},
        {0x40000011, kMapArt, false, false, true, false},
        {0x40000012, kContainerArt, false, false, false, true},
        {0x40000013, kPlain, false, false, false, false},
    };
    for (const Case& c : cases) {
        Describe(c.serial, c.graphic, 101, 101);
        CItem* o = g_World->FindObject(c.serial);
        ASSERT_NE(o, nullptr) << c.serial;
        EXPECT_EQ(o->IsMobile(), c.mobile) << c.serial;
        EXPECT_EQ(o->IsCorpse(), c.corpse) << c.serial;
        EXPECT_EQ(o->IsMapItem(), c.map) << c.serial;
        EXPECT_EQ(o->IsContainer(), c.container) << c.serial;
    }
}

TEST_F(WorldObjectsTest, IncomingPositionsWrapToThePlayersSide) {
    struct Case {
        int32_t playerX, playerY, x, y, wantX, wantY;
    };
    // The wrapping part of the map is 5120 wide and 4096 high. With the player at x 5, 5110 is
    // nearer as 5110 - 5120 = -10; with the player at y 4090, 3 becomes 3 + 4096 = 4099.
    const Case cases[] = {
        {5, 100, 5110, 100, -10, 100},
        {100, 4090, 100, 3, 100, 4099},
        {5500, 100, 5510, 100, 5510, 100},  // no wrap east of 5120
    };
    uint32_t serial = kItem;
    for (const Case& c : cases) {
        MovePlayer(c.playerX, c.playerY);
        // A fresh serial per case makes a new object, so no position is carried over from the case
        // before.
        Describe(++serial, kPlain, c.x, c.y);
        CItem* o = g_World->FindObject(serial);
        ASSERT_NE(o, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(o->x, c.wantX);
        EXPECT_EQ(o->y, c.wantY);
    }
}

TEST_F(WorldObjectsTest, AnObjectDescribedOutOfRangeIsReleasedAtOnce) {
    Describe(kItem, kPlain, 118, 100);      // 18 tiles: kept
    Describe(kItem + 1, kPlain, 100, 119);  // 19 tiles: gone
    EXPECT_NE(g_World->FindObject(kItem), nullptr);
    EXPECT_EQ(g_World->FindObject(kItem + 1), nullptr);
}

TEST_F(WorldObjectsTest, ObjectsOutOfRangeGoWithWhatTheyHoldAndComponentsComeBack) {
    SetTileFlags(kContainerArt, kTileFlagContainer);
    Describe(kItem, kContainerArt, 110, 100);
    g_World->CreateObjectInContainer(kItem + 1, kPlain, 0, 1, 20, 30, kItem, 0);
    g_World->CreateObjectInContainer(kItem + 2, kPlain, 0, 1, 25, 30, kItem + 1, 0);  // no box
    Describe(kItem + 3, kPlain, 95, 100);
    ASSERT_NE(g_World->FindObject(kItem + 1), nullptr);
    EXPECT_EQ(g_World->FindObject(kItem + 2), nullptr);

    // A component has no serial to look it up by, so the test keeps the pointer and follows it
    // through the component list. That list is separate from being placed: leaving range clears
    // the place but not the link.
    CObject* part = CObject::NewComponent(kPlain);
    part->SetMultiComponent();
    LinkComponent(part);
    PlaceObject(part, PackXY(112, 100), 0);

    MovePlayer(85, 100);  // the container is 25 away, the part 27, the item 10
    g_World->UpdateMovement();
    EXPECT_EQ(g_World->FindObject(kItem), nullptr);
    EXPECT_EQ(g_World->FindObject(kItem + 1), nullptr);  // went with its container
    EXPECT_NE(g_World->FindObject(kItem + 3), nullptr);
    EXPECT_TRUE(part->unplaced);
    EXPECT_EQ(g_ObjectLists.componentHead, part);  // detached, not released

    // The part is now 12 tiles away, within the 18 that are kept, and the same object returns to
    // the cell it left. This works only because the earlier pass kept it linked with its position.
    MovePlayer(100, 100);
    g_World->UpdateMovement();
    EXPECT_FALSE(part->unplaced);
    EXPECT_TRUE(InCellAt(part, 112, 100));
}

TEST_F(WorldObjectsTest, CreatingInAContainerNeedsAContainerAndNeverPutsOneIntoItself) {
    SetTileFlags(kContainerArt, kTileFlagContainer);
    Describe(kItem, kContainerArt, 101, 100);
    Describe(kItem + 1, kPlain, 102, 100);
    // The cast relies on the container flag having been set before the box was described;
    // otherwise the object would be of another class.
    auto* box = static_cast<CContainer*>(g_World->FindObject(kItem));

    // After the serial and graphic, the checks below tie 3 to the amount, 40 to x, and the final 7
    // to the hue. The serial before the hue is the container's.
    g_World->CreateObjectInContainer(kItem + 2, kPlain, 0, 3, 40, 50, kItem, 7);
    CItem* inside = g_World->FindObject(kItem + 2);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->parent, box);
    EXPECT_EQ(box->contents, inside);
    EXPECT_EQ(inside->amount, 3);
    EXPECT_EQ(inside->hue, 7);
    EXPECT_EQ(inside->x, 40);

    // Both refusals use the same serial, so the one lookup after them proves that neither call
    // left a stray object behind.
    g_World->CreateObjectInContainer(kItem + 3, kPlain, 0, 1, 0, 0, kItem + 1, 0);   // no box
    g_World->CreateObjectInContainer(kItem + 3, kPlain, 0, 1, 0, 0, 0x40009999, 0);  // none
    EXPECT_EQ(g_World->FindObject(kItem + 3), nullptr);

    // The box described into itself, or into the item it holds, stays as it is.
    g_World->CreateObjectInContainer(kItem, kContainerArt, 0, 1, 0, 0, kItem, 0);
    EXPECT_EQ(g_World->FindObject(kItem), box);
    // With the flag set, the next item is itself a container inside the box. Putting the box into
    // it would close a loop of parents, so the call has to be refused before the old box is
    // released.
    SetTileFlags(kPlain, kTileFlagContainer);
    g_World->CreateObjectInContainer(kItem + 4, kPlain, 0, 1, 0, 0, kItem, 0);
    g_World->CreateObjectInContainer(kItem, kContainerArt, 0, 1, 0, 0, kItem + 4, 0);
    EXPECT_EQ(g_World->FindObject(kItem), box);
    EXPECT_EQ(box->parent, nullptr);

    // The player's serial names the player, a mobile holding items.
    g_World->CreateObjectInContainer(kItem + 5, kPlain, 0, 1, 0, 0, kPlayerSerial, 0);
    EXPECT_EQ(g_World->FindObject(kItem + 5)->parent, g_Player);
    // As the object put into a container, the player stays where it is.
    g_World->CreateObjectInContainer(kPlayerSerial, kPlain, 0, 1, 0, 0, kItem, 0);
    ASSERT_NE(g_Player, nullptr);
    EXPECT_EQ(g_World->FindObject(kPlayerSerial), g_Player);
    EXPECT_EQ(g_Player->parent, nullptr);
    EXPECT_TRUE(InCellAt(g_Player, 100, 100));

    // Described again inside: the old object goes and a new one is made.
    g_World->CreateObjectInContainer(kItem + 2, kPlain, 0, 9, 1, 1, kItem, 0);
    EXPECT_EQ(g_World->FindObject(kItem + 2)->amount, 9);
    int32_t count = 0;
    // FindObject returns a single match and would hide a leftover duplicate, so the whole list is
    // walked from newest to oldest.
    for (CItem* o = g_ObjectLists.newestObject; o; o = o->older) count += o->serial == kItem + 2;
    EXPECT_EQ(count, 1);
}

TEST_F(WorldObjectsTest, ReleaseAllKeepsThePlayerAndItsLastFourLayers) {
    Describe(kItem, kPlain, 101, 100);
    Describe(0x300, 400, 102, 100);
    CItem* hair = CItem::Create(kItem + 1, kPlain, 0);
    // Layer 11 lies outside the kept layers and layer 29 inside them, so one worn item must go and
    // the other must stay.
    hair->Equip(g_Player, 11);
    CItem* bank = CItem::Create(kItem + 2, kPlain, 0);
    bank->Equip(g_Player, 29);
    CObject* part = CObject::NewComponent(kPlain);
    part->SetMultiComponent();
    LinkComponent(part);
    PlaceObject(part, PackXY(105, 100), 0);

    g_World->ReleaseAll();
    // The list is empty even though the player survives: the player is taken off the map too, and
    // has to be placed again before it shows in a cell.
    EXPECT_EQ(g_ObjectLists.placedHead, nullptr);
    EXPECT_TRUE(g_Player->unplaced);
    EXPECT_EQ(g_World->FindObject(kItem), nullptr);
    EXPECT_EQ(g_World->FindObject(0x300), nullptr);
    EXPECT_EQ(g_World->FindObject(kItem + 1), nullptr);
    EXPECT_EQ(g_Player->layers[11], nullptr);
    EXPECT_EQ(g_World->FindObject(kItem + 2), bank);
    EXPECT_EQ(g_Player->layers[29], bank);
    // Unlike the range pass, which only detaches components, a full release empties their list as
    // well.
    EXPECT_EQ(g_ObjectLists.componentHead, nullptr);
    EXPECT_EQ(g_World->FindObject(kPlayerSerial), g_Player);
}

// A house sent as a multi, then again as a plain object, is placed after its components; the
// world's release must hand each of them back to the statics' pool only once.
TEST_F(WorldMultiTest, ReleasingTheWorldReleasesTheComponentsOfAMultiSentAgainOnce) {
    fixtures::WriteIndexedPair(
        files->ProgramFolder(), "multi.idx", "multi.mul",
        {fixtures::IndexEntry::Of(fixtures::MultiEntry(
            {{0x0064, 0, 0, 0, 0}, {0x0065, 1, 0, 0, 1}, {0x0066, 0, 1, 0, 1}}))});
    files->Open();
    // Graphics from 0x4000 up name multis, counted from there, so 0x4000 is the first entry of the
    // file written above.
    Describe(kItem, 0x4000, 101, 100);
    CItem* house = g_World->FindObject(kItem);
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->componentList, nullptr);
    Describe(kItem, kPlain, 102, 100);
    // The test depends on this order, so it stops here if the house is not last.
    ASSERT_EQ(g_ObjectLists.placedTail, house);

    g_World->ReleaseAll();
    EXPECT_EQ(g_ObjectLists.placedHead, nullptr);
    EXPECT_EQ(g_ObjectLists.componentHead, nullptr);
    EXPECT_EQ(g_World->FindObject(kItem), nullptr);
    // An object handed back twice would sit in the pool twice and be allocated twice, leaving
    // fewer than 4 distinct pointers in the set. All four are held until the count is taken, since
    // releasing one early could make a repeat legitimate.
    std::set<CObject*> taken;
    for (int32_t i = 0; i < 4; ++i) taken.insert(CObject::Alloc(kPlain));
    EXPECT_EQ(taken.size(), 4u);
    for (CObject* object : taken) object->Release();
}

TEST_F(WorldObjectsTest, AnItemSentAgainLeavesItsOldPlaceAndGumpsFirst) {
    Describe(kItem, kPlain, 101, 100);
    CItem* item = g_World->FindObject(kItem);
    item->messageGump = new CGump(0, 0, nullptr, item, 1, 1, 1);
    // The position and graphic are unchanged on purpose: even an identical description must close
    // the gump and relink the item once.
    Describe(kItem, kPlain, 101, 100);
    EXPECT_EQ(item->messageGump.Get(), nullptr);
    int32_t placed = 0;
    for (CObject* o = g_ObjectLists.placedHead; o; o = o->listNext) placed += o == item;
    EXPECT_EQ(placed, 1);
}

TEST_F(WorldObjectsTest, FindSurfaceAtTakesTheNewestWhoseHeightHoldsZ) {
    SetTileFlags(kPlain, 0, 10);
    Describe(kItem, kPlain, 101, 100, 0);
    Describe(kItem + 1, kPlain, 101, 100, 5);
    // This is the newest item and its heights would also hold z 7, so the first lookup fails if
    // the tile is not compared.
    Describe(kItem + 2, kPlain, 102, 100, 0);
    // The items span z 0 up to 10 and 5 up to 15, upper end excluded. Z 7 lies in both, so the
    // newer one wins; z 2 lies only in the older.
    EXPECT_EQ(g_World->FindSurfaceAt(PackXY(101, 100), 7), g_World->FindObject(kItem + 1));
    EXPECT_EQ(g_World->FindSurfaceAt(PackXY(101, 100), 2), g_World->FindObject(kItem));
    EXPECT_EQ(g_World->FindSurfaceAt(PackXY(101, 100), 15), nullptr);  // 5 + 10 is above
    EXPECT_EQ(g_World->FindSurfaceAt(PackXY(103, 100), 0), nullptr);
}

// The land's part is the mean of the cells east (x + 1, y) and south-west (x, y + 1) of the
// terrain map; every other cell stands at 99 to show that it does not count.
TEST_F(WorldTopZTest, GetTopZStartsFromTheLandOrFromZeroUnderTheCut) {
    SetTileFlags(kPlain, 0, 4);
    struct Case {
        int8_t east, west;
        int32_t objectZ;
        bool zCut;
        int32_t want;
    };
    // The kPlain height of 4 is added to the object's z. The fourth row expects 0 although its
    // mean is -127. In the fifth, the land's 40 would beat the object's 9 if it still counted.
    const Case cases[] = {
        {10, 5, -50, false, 7},   // (10 + 5) / 2; the object's top -46 is lower
        {10, 5, 5, false, 9},     // the object's top 5 + 4
        {-3, 0, -50, false, -1},  // truncated towards zero, not -2
        {-127, -127, -200, false, 0},
        {40, 40, 5, true, 9},   // under the cut the land does not count
        {40, 40, 25, true, 0},  // an object at or above the cut z is culled
    };
    map.Fill(104, 96, 127, 103, 1, 99);
    // Cases take x 110, 112 and so on to 120, all inside the filled area. Both loops must step
    // alike, or a case would read another's terrain.
    int32_t x = 110;
    for (const Case& c : cases) {
        map.SetCell(x + 1, 100, 1, c.east);
        map.SetCell(x, 101, 1, c.west);
        x += 2;
    }
    Open();
    x = 110;
    for (const Case& c : cases) {
        g_WorldView->zCutOn = c.zCut;
        g_WorldView->cutZ = 20;
        // The serial is reused, so the single item moves along and leaves nothing on the earlier
        // tiles.
        Describe(kItem, kPlain, x, 100, c.objectZ);
        EXPECT_EQ(g_World->GetTopZ(x, 100), c.want)
            << int{c.east} << " " << int{c.west} << " " << c.objectZ;
        x += 2;
    }
    // The view is global and the last case leaves the cut on, which would cull objects in later
    // tests.
    g_WorldView->zCutOn = 0;
}

}  // namespace
