// The class answers of the world objects: type tests, heights, art, piles, names and weight.
#include <functional>

#include "world/CCorpse.h"
#include "world/CMapItem.h"
#include "world/CMultiPart.h"
#include "world/ObjectTestSupport.h"

namespace {

// Pins down what each class of world object answers to the same virtual questions, and which
// answers come from the tile data rather than from the class. Most tests set tile records first,
// then walk a table of cases, making an object for each row, asking it and releasing it before the
// next row reuses the serial. The name tests at the end work on the text stored in the tile
// record, first through GetItemName and then through an item's display name.
struct ClassCase {
    const char* name;
    // A function rather than a ready object, so each one is made only when its row is reached and
    // can be released at the end of it.
    std::function<CObject*()> make;
    bool dynamic, container, mobile, player, corpse, mapItem;
};

class ObjectClassTest : public ObjectTest {};

TEST_F(ObjectClassTest, EachClassAnswersItsTypeTests) {
    // The static, the item and the container share this graphic. Only the container may answer
    // IsContainer, which shows that the flag in the tile data does not decide it.
    SetTile(0x0E75, kTileFlagContainer, 0, 3);
    const ClassCase cases[] = {
        {"static", [] { return CObject::Alloc(0x0E75); }, false, false, false, false, false, false},
        {"item", [] { return CItem::Create(0x40000001, 0x0E75, 0); }, true, false, false, false,
         false, false},
        {"map item", [] { return new CMapItem(0x40000002, 0x14EB, 0); }, true, false, false, false,
         false, true},
        {"container", [] { return new CContainer(0x40000003, 0x0E75, 0); }, true, true, false,
         false, false, false},
        {"corpse", [] { return new CCorpse(0x40000004, kCorpseGraphic); }, true, true, false, false,
         true, false},
        {"mobile", [] { return new CMobile(5, 200, 0); }, true, true, true, false, false, false},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        CObject* object = c.make();
        EXPECT_TRUE(object->IsObject());
        EXPECT_FALSE(object->IsLand());
        EXPECT_EQ(object->IsDynamic(), c.dynamic);
        EXPECT_EQ(object->IsContainer(), c.container);
        EXPECT_EQ(object->IsMobile(), c.mobile);
        EXPECT_EQ(object->IsPlayer(), c.player);
        EXPECT_EQ(object->IsCorpse(), c.corpse);
        EXPECT_EQ(object->IsMapItem(), c.mapItem);
        // A new object belongs to no tile until it is placed, whatever its class.
        EXPECT_EQ(object->unplaced, 1);
        EXPECT_EQ(object->x, -1);
        object->Release();
    }
    // The player has no row in the table because the fixture already made the one that g_Player
    // points to.
    EXPECT_TRUE(g_Player->IsPlayer() && g_Player->IsMobile() && g_Player->IsContainer());
}

TEST_F(ObjectClassTest, HeightsAndTileFlagsFollowTheClass) {
    SetTile(0x2006, kTileFlagContainer, 0, 9);
    SetTile(0x0F00, kTileFlagStackable, 0, 7);
    CItem* item = CItem::Create(0x40000001, 0x0F00, 0);
    auto* corpse = new CCorpse(0x40000002, kCorpseGraphic);
    auto* mobile = new CMobile(7, 0x0F00, 0);  // a body that is also an item graphic
    EXPECT_EQ(item->GetHeight(), 7);
    EXPECT_EQ(item->GetTileFlags(), kTileFlagStackable);
    // The tile record of the corpse graphic says height 9 and container, but a corpse answers with
    // its own fixed values.
    EXPECT_EQ(corpse->GetHeight(), 6);
    EXPECT_EQ(corpse->GetTileFlags(), 0u);
    // The record of 0x0F00 has height 7 and is stackable; a mobile must not read it, since its
    // graphic is a body number and not an item.
    EXPECT_EQ(mobile->GetHeight(), 15);
    EXPECT_EQ(mobile->GetTileFlags(), 0u);
    EXPECT_EQ(mobile->GetLightId(), 1u);
    EXPECT_FALSE(mobile->IsMovable());
    corpse->Release();
    mobile->Release();
}

TEST_F(ObjectClassTest, TileLookupsAddTheFrameOffset) {
    SetTile(0x1000, 0, 0, 1);
    SetTile(0x1003, kTileFlagStackable, 0, 5);
    CItem* item = CItem::Create(0x40000001, 0x1000, 3);
    // Graphic 0x1000 with frame offset 3 reads the record of 0x1003, so the height is 5 and not
    // the 1 of the base graphic.
    EXPECT_EQ(item->GetHeight(), 5);
    EXPECT_EQ(item->GetArtId(), 0x4000u + 0x1003);
    // A graphic stored with more than 14 bits keeps only them.
    CItem* wide = CItem::Create(0x40000002, 0x5000 | 0x1000, 0);
    // 0x5000 loses its 0x4000 bit and leaves 0x1000.
    EXPECT_EQ(wide->graphic, 0x1000);
    // A frame offset that would leave the item graphics names no art (not a land tile).
    CItem* below = CItem::Create(0x40000003, 2, -3);
    // 2 - 3 is -1, and adding that to 0x4000 would give 0x3FFF, the last of the land tiles.
    EXPECT_EQ(below->GetArtId(), 0u);
}

TEST_F(ObjectClassTest, PileGraphicsShowTheirPictureByAmount) {
    struct Case {
        uint16_t graphic, amount;
        uint32_t art;
    } cases[] = {
        {3821, 0, 0x4000 + 3821}, {3821, 1, 0x4000 + 3821}, {3821, 2, 0x4001 + 3821},
        {3821, 5, 0x4001 + 3821}, {3821, 6, 0x4002 + 3821}, {654, 1000, 0x4002 + 654},
        {655, 6, 0x4000 + 655},
    };
    // For 3821 the amounts 0 and 1 show the base picture, 2 to 5 the next one and 6 the third,
    // where even 1000 stays for 654. Graphic 655 lies inside the run of 654 but starts no run
    // itself, so its amount changes nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.graphic << " x " << c.amount);
        CItem* item = CItem::Create(0x40000001, c.graphic, 0);
        item->amount = c.amount;
        EXPECT_EQ(item->GetArtId(), c.art);
        item->Release();
    }
}

TEST_F(ObjectClassTest, AStackOfMoreThanOneIsAPileUnlessItHasPilePictures) {
    SetTile(3821, kTileFlagStackable);
    SetTile(654, kTileFlagStackable);
    SetTile(0x0F0F, kTileFlagStackable);
    SetTile(0x0EEE, 0);
    struct Case {
        uint16_t graphic, amount;
        bool pile;
    } cases[] = {
        {0x0F0F, 2, true}, {0x0F0F, 1, false}, {3821, 2, false},
        {654, 9, false},   {0x0EEE, 2, false},
    };
    // Three conditions must hold together: the stackable flag, an amount above one and no pile
    // pictures. 0x0EEE fails on the flag, 3821 and 654 on their pictures.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.graphic << " x " << c.amount);
        CItem* item = CItem::Create(0x40000001, c.graphic, 0);
        item->amount = c.amount;
        EXPECT_EQ(item->IsPile(), c.pile);
        item->Release();
    }
}

TEST_F(ObjectClassTest, FigurinesStandForTheBodiesOfTheTable) {
    struct Case {
        uint16_t body;
        uint32_t art;
    } cases[] = {{5, 0x611D}, {6, 0x611A}, {211, 0x6118}, {238, 0x6123}, {4, 0}, {400, 0}};
    // Bodies 4 and 400 are not in the table and give 0, which stands for no art.
    for (const Case& c : cases) {
        auto* mobile = new CMobile(9, c.body, 0);
        EXPECT_EQ(mobile->GetArtId(), c.art) << c.body;
        mobile->Release();
    }
}

TEST_F(ObjectClassTest, ItemsUpToWeight90AreMovableHeavierOnesOnlyWithTheFlag) {
    SetTile(0x0100, 0, 90);
    SetTile(0x0101, 0, 91);
    struct Case {
        uint16_t graphic;
        uint8_t status;
        bool movable;
    } cases[] = {{0x0100, 0, true}, {0x0101, 0, false}, {0x0101, kStatusMovable, true}};
    // The limit is inclusive: 90 passes and 91 does not, until the status flag overrides the
    // weight for the same graphic.
    for (const Case& c : cases) {
        CItem* item = CItem::Create(0x40000001, c.graphic, 0);
        item->statusFlags = c.status;
        EXPECT_EQ(item->IsMovable(), c.movable) << c.graphic;
        item->Release();
    }
    CObject* rock = CObject::Alloc(0x0100);
    EXPECT_FALSE(rock->IsMovable());  // statics never move
    rock->Release();
}

TEST_F(ObjectClassTest, AStaticTakesItsAmountAndHueFromTheTileData) {
    // Only the low 16 bits of the stored amount are taken: 0x00030005 gives 5, and the 3 in the
    // upper half is dropped.
    SetStaticAmountAndHue(0x0200, 0x00030005, 33);
    CObject* object = CObject::Alloc(0x0200);
    EXPECT_EQ(object->amount, 5);
    EXPECT_EQ(object->hue, 33);
    EXPECT_EQ(object->frameOffset, 0);
    object->Release();
}

TEST_F(ObjectClassTest, ItemNamesResolveArticlesAndPluralChoices) {
    // Between two percent signs stands the plural ending, then after a slash the singular one:
    // "loa" takes "ves" or "f". The flag 0x4000 puts "a" before a singular name, 0x8000 "an" and
    // both together "the"; the plural forms tested get no article.
    SetTile(0x0300, 0x4000, 0, 0, "bread loa%ves/f%");
    SetTile(0x0301, 0x8000, 0, 0, "apple");
    SetTile(0x0302, 0xC000, 0, 0, "sword");
    SetTile(0x0303, 0, 0, 0, "twelve characters!xy");  // all 20 characters, no terminator
    SetTile(0x0304, 0x4000, 0, 0, "box%es%");          // no singular part
    // Two choices in one name, each resolved by itself.
    SetTile(0x0305, 0, 0, 0, "%s/x% and %y/z%");
    struct Case {
        int32_t id;
        bool plural;
        const char* name;
    } cases[] = {
        {0x0300, false, "a bread loaf"},
        {0x0300, true, "bread loaves"},
        {0x0301, false, "an apple"},
        {0x0301, true, "apple"},
        {0x0302, false, "the sword"},
        {0x0303, false, "twelve characters!xy"},
        {0x0304, false, "a box"},
        {0x0304, true, "boxes"},
        {0x0305, false, "x and z"},
        {0x0305, true, "s and y"},
        {-1, false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetItemName(c.id, c.plural), c.name) << c.id;
}

TEST_F(ObjectClassTest, TheDisplayNameIsPluralForAStackOfMoreThanOne) {
    SetTile(0x0310, kTileFlagStackable | 0x4000, 0, 0, "coin%s%");
    SetTile(0x0311, 0x4000, 0, 0, "coin%s%");
    CItem* coins = CItem::Create(0x40000001, 0x0310, 0);
    // The amount alone is not enough: 0x0311 has the same name but no stackable flag, so two of it
    // still read "a coin".
    coins->amount = 2;
    EXPECT_EQ(coins->GetDisplayName(), "coins");
    coins->amount = 1;
    EXPECT_EQ(coins->GetDisplayName(), "a coin");
    CItem* single = CItem::Create(0x40000002, 0x0311, 0);
    single->amount = 2;
    EXPECT_EQ(single->GetDisplayName(), "a coin");
}

}  // namespace
