// The components of a multi read from multi.mul, placed and released with it.
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/MultiFile.h"
#include "world/MultiComponents.h"
#include "world/ObjectTestSupport.h"

namespace {

using fixtures::IndexEntry;
using fixtures::MultiEntry;

// Checks how the records of a multi become component objects of an item, and what becomes of them
// afterwards. Three small multis are written to disk, then loaded straight through
// LoadMultiComponents or by way of PlaceMulti, which also gives the components their positions.
// The tests reach the components through the item's componentList and compare them with the global
// component and placed lists. Releasing the item takes its components along unless
// KeepMultiComponents was called first.
class MultiComponentsTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        fixtures::WriteMinimalDataFiles(env_.ProgramFolder());
        // Multi 0: the house's own graphic, two walls and a record that is not a component;
        // multi 1 is missing; multi 2 has a trailing part of a record.
        std::string shortEntry = MultiEntry({{0x0064, 0, 0, 0, 0}}) + "xyz";
        // The position in this list is the multi id, so the absent entry keeps id 1 occupied and
        // the short one stays at id 2.
        fixtures::WriteIndexedPair(env_.ProgramFolder(), "multi.idx", "multi.mul",
                                   {IndexEntry::Of(MultiEntry({{0x0064, 0, 0, 0, 0},
                                                               {0x0065, -3, 1, 0, 1},
                                                               {0x0066, 2, -4, 7, 1},
                                                               {0x0067, 9, 9, 0, 0}})),
                                    IndexEntry::Absent(), IndexEntry::Of(shortEntry)});
        env_.Open();
    }

    // Follows the list from its head, so the result has the components in record order. The caller
    // must have a multi whose componentList is not null.
    static std::vector<CObject*> Components(CItem* multi) {
        std::vector<CObject*> objects;
        for (MultiComponent* n = multi->componentList->head; n; n = n->next)
            objects.push_back(n->object);
        return objects;
    }

    fixtures::DataFilesEnvironment env_;
};

TEST_F(MultiComponentsTest, RecordsWithFlag1BecomeComponentsAfterTheFirst) {
    CItem* house = CItem::Create(0x40000001, 1, 0);
    LoadMultiComponents(0, house);
    ASSERT_NE(house->componentList, nullptr);
    EXPECT_EQ(house->graphic, 0x0064);
    std::vector<CObject*> parts = Components(house);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->graphic, 0x0065);
    EXPECT_EQ(parts[1]->graphic, 0x0066);
    EXPECT_TRUE(parts[0]->IsMultiComponent());
    // The furthest component offset is the -4 of the second wall; the 9, 9 of the unflagged record
    // does not count.
    EXPECT_EQ(house->componentList->radius, 4);
    EXPECT_EQ(house->componentList->multiId, 0);
    EXPECT_EQ(house->componentList->placed, 0u);
    EXPECT_EQ(g_ObjectLists.componentHead, parts[1]);  // each new one became the head
}

TEST_F(MultiComponentsTest, PlacingAMultiPlacesEachComponentAtItsOffset) {
    CItem* house = CItem::Create(0x40000001, 1, 0);
    PlaceMulti(house, 100, 100, 5, 0);
    std::vector<CObject*> parts = Components(house);
    EXPECT_EQ(house->x, 100);
    // Each record's offset is added to the multi's own position: 100 - 3 = 97 and 100 + 1 = 101
    // here, 100 + 2, 100 - 4 and 5 + 7 = 12 for the second wall.
    EXPECT_EQ(parts[0]->x, 97);
    EXPECT_EQ(parts[0]->y, 101);
    EXPECT_EQ(parts[1]->x, 102);
    EXPECT_EQ(parts[1]->y, 96);
    EXPECT_EQ(parts[1]->z, 12);
    EXPECT_EQ(parts[1]->unplaced, 0);
    EXPECT_EQ(house->componentList->placed, 1u);

    PlaceMulti(house, 103, 100, 5, 0);  // moved: the same components follow
    EXPECT_EQ(Components(house), parts);
    EXPECT_EQ(parts[0]->x, 100);
}

TEST_F(MultiComponentsTest, AMissingEntryLeavesTheObjectAloneWithItsGraphic) {
    // An absent entry, an id past the three entries and a negative id must all end the same way:
    // the item is placed, but gets no list.
    for (int32_t id : {1, 7, -1}) {
        CItem* tent = CItem::Create(0x40000001, 0x0300, 0);
        PlaceMulti(tent, 100, 101, 0, id);
        EXPECT_EQ(tent->componentList, nullptr) << id;
        EXPECT_EQ(tent->graphic, 0x0300);
        EXPECT_EQ(tent->unplaced, 0);
        tent->Release();
    }
}

TEST_F(MultiComponentsTest, ATrailingPartRecordIsIgnored) {
    CItem* hut = CItem::Create(0x40000001, 1, 0);
    LoadMultiComponents(2, hut);
    ASSERT_NE(hut->componentList, nullptr);
    EXPECT_EQ(hut->graphic, 0x0064);
    // The one whole record only supplied the graphic, so the list exists but is empty.
    EXPECT_EQ(hut->componentList->head, nullptr);
}

TEST_F(MultiComponentsTest, ReleasingTheMultiReleasesItsComponentsIntoTheStaticsPool) {
    CItem* house = CItem::Create(0x40000001, 1, 0);
    PlaceMulti(house, 100, 100, 0, 0);
    std::vector<CObject*> parts = Components(house);
    house->Release();
    EXPECT_EQ(g_ObjectLists.componentHead, nullptr);
    // The player from the fixture is the only object left in the placed list.
    EXPECT_EQ(g_ObjectLists.placedHead, g_Player);
    // Released first to last: the last is the free list's head.
    CObject* taken[] = {CObject::Alloc(0x0100), CObject::Alloc(0x0100)};
    EXPECT_EQ(taken[0], parts[1]);
    EXPECT_EQ(taken[1], parts[0]);
    for (CObject* object : taken) object->Release();
}

TEST_F(MultiComponentsTest, KeptComponentsStayWhenTheMultiGoes) {
    CItem* house = CItem::Create(0x40000001, 1, 0);
    PlaceMulti(house, 100, 100, 0, 0);
    std::vector<CObject*> parts = Components(house);
    // Must come before the release, which would otherwise take the components with it as in the
    // test above.
    KeepMultiComponents(house->componentList);
    house->Release();
    EXPECT_EQ(parts[0]->unplaced, 0);  // still placed: the whole placed list goes next
    EXPECT_EQ(g_ObjectLists.componentHead, parts[1]);
}

}  // namespace
