/*
 * Checks how the world changes objects already in it when time passes or tile data is replaced.
 * AnimateTiles steps picture offsets, AgePendingTexts expires the texts stashed from removed
 * items, and the two patch calls update the tile data in memory, in the file and on placed
 * objects. Texts must be stashed before their item is released, and they return when the same
 * serial is described again. The final test reads graphics against the flags and fixed ranges.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "WorldTestSupport.h"

namespace {

constexpr uint32_t kItem = 0x40000200;
constexpr uint16_t kFlame = 400, kWheel = 408;

using WorldTilesTest = WorldTest;

TEST_F(WorldTilesTest, AnimatedTilesShareTheirEntryAndStepByIntervalAndStartDelay) {
    SetTileFlags(kFlame, kTileFlagAnimated);
    SetTileFlags(kWheel, kTileFlagAnimated);
    FixtureAnim flame;
    flame.frames = std::string{0, 3, 5};
    flame.frameCount = 3;
    flame.interval = 2;
    flame.startDelay = 1;
    SetAnim(kFlame, flame);
    FixtureAnim wheel;
    // The braces make a string of the two bytes 0 and 7; a quoted literal would end at the zero.
    wheel.frames = std::string{0, 7};
    wheel.frameCount = 2;
    wheel.interval = 3;
    SetAnim(kWheel, wheel);
    Describe(kItem, kFlame, 101, 100);
    // Two flames use one entry. If it were stepped once per item, a due call would move it from 0
    // straight to 5 instead of 3.
    Describe(kItem + 1, kFlame, 102, 100);
    Describe(kItem + 2, kWheel, 103, 100);
    CItem* a = g_World->FindObject(kItem);
    CItem* b = g_World->FindObject(kItem + 1);
    CItem* w = g_World->FindObject(kItem + 2);

    // Call n steps the flame when (1 + n) mod 2 is 0 and the wheel when n mod 3 is 0.
    struct Call {
        int8_t flame, wheel;
    };
    // The flame steps on calls 1, 3 and 5, giving 3, 5 and back to 0; the wheel steps on calls 3
    // and 6, giving 7 and back to 0.
    const Call calls[] = {{3, 0}, {3, 0}, {5, 7}, {5, 7}, {0, 7}, {0, 0}};
    for (const Call& c : calls) {
        g_World->AnimateTiles();
        EXPECT_EQ(a->frameOffset, c.flame) << g_World->animateCounter;
        EXPECT_EQ(b->frameOffset, c.flame) << g_World->animateCounter;
        EXPECT_EQ(w->frameOffset, c.wheel) << g_World->animateCounter;
        EXPECT_TRUE(InCellAt(a, 101, 100));
    }
}

TEST_F(WorldTilesTest, TextsOfARemovedItemComeBackWithinFourAgingsAndOnlyOverNewItems) {
    struct Case {
        int32_t agings;
        bool mobile, back;
    };
    const Case cases[] = {{0, false, true}, {4, false, true}, {5, false, false}, {0, true, false}};
    uint32_t serial = kItem;
    for (const Case& c : cases) {
        // A new serial per case keeps texts that were never taken back from reaching a later case.
        ++serial;
        // Dropping the high bits turns 0x40000204 into 0x204, a mobile's serial.
        const uint32_t s = c.mobile ? serial & 0xFFFF : serial;
        Describe(s, 100, 101, 100);
        CItem* o = g_World->FindObject(s);
        auto* older = static_cast<CBarkGump*>(o->AddOverheadText("one", 5, 3, nullptr));
        auto* newer = static_cast<CBarkGump*>(o->AddOverheadText("two", 6, 1, nullptr));
        ASSERT_NE(older, nullptr);
        ASSERT_NE(newer, nullptr);
        // Fixed times differ from what a newly made text would get, so the checks below can tell
        // restored values from fresh ones.
        older->creationTick = 1000;
        older->lifetime = 7000;
        newer->creationTick = 2000;
        newer->lifetime = 9000;
        g_World->StashOverheadTexts(o);
        o->Release();
        for (int32_t i = 0; i < c.agings; ++i) g_World->AgePendingTexts();

        Describe(s, 100, 101, 100);
        CItem* again = g_World->FindObject(s);
        auto* shown = static_cast<CBarkGump*>(again->overheadTexts.Get());
        if (!c.back) {
            EXPECT_EQ(shown, nullptr) << c.agings << " " << c.mobile;
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.agings;
        // The newest text heads the chain, so the restore must rebuild the order as well as the
        // contents.
        EXPECT_STREQ(shown->text, "two");
        EXPECT_EQ(shown->hue, 6);
        EXPECT_EQ(shown->font, 1);
        EXPECT_EQ(shown->creationTick, 2000u);
        EXPECT_EQ(shown->lifetime, 9000u);
        CBarkGump* second = shown->older;
        ASSERT_NE(second, nullptr);
        EXPECT_STREQ(second->text, "one");
        EXPECT_EQ(second->hue, 5);
        EXPECT_EQ(second->font, 3);
        EXPECT_EQ(second->creationTick, 1000u);
        EXPECT_EQ(second->older, nullptr);
        // The records were taken back with the texts.
        EXPECT_EQ(g_World->pendingTexts.Count(), 0);
    }
}

TEST_F(WorldTilesTest, AnItemPatchWritesTheFileAndAGainedLightJoinsTheLightList) {
    const std::string path = folder.Write("tiledata.mul", TileDataFile({}, {}));
    // Item groups follow the 512 land groups and hold 32 records, so 518 - 512 = 6 and 6 * 32 + 8
    // = graphic 200.
    constexpr int32_t kLamp = 6 * 32 + 8;  // group 518, record 8
    CObject* lamp = CObject::Alloc(kLamp);
    // A static and an item are both in place before the patch, so the patch has to find existing
    // objects and link them.
    PlaceObject(lamp, PackXY(101, 100), 0);
    Describe(kItem, kLamp, 102, 100);
    ASSERT_EQ(g_ObjectLists.lightHead, nullptr);

    FixtureItem lit;
    lit.flags = kTileFlagLightSource | kTileFlagAnimated;
    lit.name = "lamp";
    const std::string group = ItemGroup(0xABCD, {{8, lit}});
    g_World->PatchTileDataItems(518, reinterpret_cast<const uint8_t*>(group.data()),
                                static_cast<uint32_t>(group.size()));

    EXPECT_EQ(GetTileDataItem(kLamp).flags, kTileFlagLightSource | kTileFlagAnimated);
    int32_t lights = 0, animated = 0;
    // Adding the member's flag instead of 1 checks that list and flag agree.
    for (CObject* o = g_ObjectLists.lightHead; o; o = o->lightNext) lights += o->inLightList;
    for (CObject* o = g_ObjectLists.animatedHead; o; o = o->animatedNext) ++animated;
    EXPECT_EQ(lights, 2);
    EXPECT_EQ(animated, 2);
    const std::string file = folder.Read("tiledata.mul");
    // The land part takes 512 * 836 = 428032 bytes and the item part 512 * 1188 = 608256, together
    // 1036288. The patch must overwrite its group in place and keep that length.
    ASSERT_EQ(file.size(), 1036288u);
    EXPECT_EQ(file.substr(428032 + 6 * 1188, group.size()), group);

    // Land groups go to the land part; a group of the other part is refused.
    FixtureLand grass;
    grass.texture = 77;
    const std::string land = LandGroup(0, {{3, grass}});
    const auto* bytes = reinterpret_cast<const uint8_t*>(land.data());
    g_World->PatchTileDataItems(2, bytes, static_cast<uint32_t>(land.size()));
    // Still 0, because the item call refused group 2; the land call then sets record 2 * 32 + 3 =
    // 67.
    EXPECT_EQ(GetTileDataLand(2 * 32 + 3).textureId, 0);
    g_World->PatchTileDataLand(2, bytes, static_cast<uint32_t>(land.size()));
    EXPECT_EQ(GetTileDataLand(2 * 32 + 3).textureId, 77);
    EXPECT_EQ(folder.Read("tiledata.mul").substr(2 * 836, land.size()), land);
    g_World->PatchTileDataLand(518, reinterpret_cast<const uint8_t*>(group.data()),
                               static_cast<uint32_t>(group.size()));
    EXPECT_EQ(folder.Read("tiledata.mul").substr(428032 + 6 * 1188, group.size()), group);
}

TEST_F(WorldTilesTest, GraphicTestsReadTheTileFlagsAndTheScrollRanges) {
    SetTileFlags(500, kTileFlagContainer);
    SetTileFlags(501, kTileFlagMapItem);
    EXPECT_TRUE(IsContainerGraphic(500));
    EXPECT_FALSE(IsContainerGraphic(501));
    EXPECT_TRUE(IsMapGraphic(501));
    EXPECT_FALSE(IsMapGraphic(500));
    // Cut to 16 bits this would be 500, a container, so the index must be tested at full width.
    EXPECT_FALSE(IsContainerGraphic(0x10000 + 500));  // past the table: no flags
    // These are the first and last graphics of both ranges, ends included; the next line tries
    // their outer neighbours.
    for (uint32_t g : {3827u, 3833u, 7981u, 8044u}) EXPECT_TRUE(IsScrollGraphic(g)) << g;
    for (uint32_t g : {3826u, 3834u, 7980u, 8045u, 899u}) EXPECT_FALSE(IsScrollGraphic(g)) << g;
}

}  // namespace
