/*
 * Feeds the messages that create, dress, fill, move and delete world objects, and checks the state
 * of the world after each. Objects are looked up by serial, since several messages may speak of
 * the same one and must then change it instead of making another. The player's own serial is tried
 * in many of these messages, because the player must not be moved, put away or deleted by them.
 * Order matters inside the tests: later messages build on the objects left by earlier ones.
 */
#include "ingame/CContainerGump.h"
#include "net/HandlerTestSupport.h"
#include "world/CContainer.h"
#include "world/CCorpse.h"

namespace {

using WorldObjectHandlersTest = HandlerTest;

constexpr uint32_t kItem = 0x40000010;
constexpr uint32_t kMobile = 0x00000200;

// A mobile description up to its item list: body 400, direction 2, hue 0x33, no status flags.
MsgBytes MobileInfoHead(uint32_t serial, uint16_t x, uint16_t y, uint8_t z) {
    // The builder is returned unfinished: the caller appends the item records and the zero serial
    // that ends the list, then calls Done.
    return MsgBytes(0x78, true).U32(serial).U16(0x0190).U16(x).U16(y).U8(z).U8(2).U16(0x33).U8(0);
}

TEST_F(WorldObjectHandlersTest, ObjectInfoReadsTheFlaggedFieldsInOrder) {
    struct Case {
        const char* name;
        Bytes msg;
        size_t length;
        uint32_t serial;
        uint16_t graphic;
        int8_t frameOffset;
        uint16_t amount;
        int16_t x, y, z;
        uint8_t direction;
        uint16_t hue;
        uint8_t statusFlags;
    };
    // In the second message the top bits announce extra fields. The serial's top bit (0xC0000011)
    // brings the amount 7, the graphic's (0x8E10) the frame offset 2, the x's (0x8064) the
    // direction 3, and the y's two top bits (0xC06A) the hue 0x0452 and the status flags 0x20.
    // With those bits removed, x is 0x64 = 100 and y is 0x6A = 106. Without the amount field, as
    // in the first message, the amount is 1.
    const Case cases[] = {
        {"no flags",
         Bytes{0x1A, 0x00, 0x0E, 0x40, 0x00, 0x00, 0x10, 0x0E, 0x10, 0x00, 0x64, 0x00, 0x6B, 0x05},
         14, 0x40000010, 0x0E10, 0, 1, 100, 107, 5, 0, 0, 0},
        {"all flags", Bytes{0x1A, 0x00, 0x15, 0xC0, 0x00, 0x00, 0x11, 0x8E, 0x10, 0x02, 0x00,
                            0x07, 0x80, 0x64, 0xC0, 0x6A, 0x03, 0xFB, 0x04, 0x52, 0x20},
         21, 0x40000011, 0x0E10, 2, 7, 100, 106, -5, 3, 0x0452, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the bytes typed in above: their count has to match the length field inside the
        // message, 0x0E = 14 and 0x15 = 21.
        ASSERT_EQ(c.msg.size(), c.length);
        Feed(c.msg);
        CItem* item = g_World->FindObject(c.serial);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->graphic, c.graphic);
        EXPECT_EQ(item->frameOffset, c.frameOffset);
        EXPECT_EQ(item->amount, c.amount);
        EXPECT_EQ(item->x, c.x);
        EXPECT_EQ(item->y, c.y);
        EXPECT_EQ(item->z, c.z);
        EXPECT_EQ(item->direction, c.direction);
        EXPECT_EQ(item->hue, c.hue);
        EXPECT_EQ(item->statusFlags, c.statusFlags);
    }
}

TEST_F(WorldObjectHandlersTest, ObjectInfoAndMobileInfoOfThePlayerCreateNothing) {
    // Both messages name place 150, so a player still at 100 shows that the sent place was not
    // taken.
    Feed(MsgBytes(0x1A, true).U32(kPlayerSerial).U16(0x0E10).U16(150).U16(150).U8(0).Done());
    EXPECT_EQ(g_Player->x, 100);
    EXPECT_EQ(g_Player->graphic, 400);
    // The player is dressed, and keeps its body and place.
    Feed(
        MobileInfoHead(kPlayerSerial, 150, 150, 0).U32(0x40000030).U16(0x1515).U8(5).U32(0).Done());
    EXPECT_EQ(g_Player->x, 100);
    ASSERT_NE(g_Player->layers[5], nullptr);
    EXPECT_EQ(g_Player->layers[5]->serial, 0x40000030u);
}

TEST_F(WorldObjectHandlersTest, MobileInfoDressesTheMobileWithItsList) {
    // No items: the status flags and a zero serial end it.
    Feed(MobileInfoHead(kMobile, 101, 102, 0xFB).U32(0).Done());
    CMobile* mobile = Mobile(kMobile);
    ASSERT_NE(mobile, nullptr);
    // The height byte is signed: 0xFB is -5.
    EXPECT_EQ(mobile->z, -5);
    for (CItem* worn : mobile->layers) EXPECT_EQ(worn, nullptr);

    // Two items, the second with a hue; a layer of 30 or more is passed over.
    Feed(MobileInfoHead(kMobile, 101, 102, 0xFB)
             .U32(0x40000021)
             .U16(0x0E10)
             .U8(5)
             .U32(0x40000022)
             .U16(0x9E11)
             .U8(6)
             .U16(0x0021)
             .U32(0x40000023)
             .U16(0x0E12)
             .U8(30)
             .U32(0)
             .Done());
    // The pointer from the first message is still used here, since a second description of a known
    // serial must update that mobile and not replace it.
    ASSERT_NE(mobile->layers[5], nullptr);
    EXPECT_EQ(mobile->layers[5]->serial, 0x40000021u);
    EXPECT_EQ(mobile->layers[5]->hue, 0);
    ASSERT_NE(mobile->layers[6], nullptr);
    // The top bit of 0x9E11 says that a hue follows and is not part of the graphic. The first item
    // lacks the bit, so it has no hue field and ends up with hue 0.
    EXPECT_EQ(mobile->layers[6]->graphic, 0x1E11);
    EXPECT_EQ(mobile->layers[6]->hue, 0x21);
    // The item is not even created, but its record still has to be read in full for the reader to
    // reach the closing zero serial.
    EXPECT_EQ(g_World->FindObject(0x40000023), nullptr);
}

TEST_F(WorldObjectHandlersTest, EquipItemKeepsAnotherMobilesPictureButTakesThePlayers) {
    Describe(kMobile, 0x0190, 101, 101);
    // The fields are item serial, graphic, a zero byte, layer, wearer and hue.
    Feed(MsgBytes(0x2E).U32(kItem).U16(0x1515).U8(0).U8(5).U32(kMobile).U16(0x10).Done());
    CItem* item = g_World->FindObject(kItem);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Mobile(kMobile)->layers[5], item);
    EXPECT_EQ(item->hue, 0x10);

    // Worn by another mobile already: it moves, and keeps its old graphic.
    Describe(0x201, 0x0190, 102, 102);
    Feed(MsgBytes(0x2E).U32(kItem).U16(0x1516).U8(0).U8(5).U32(0x201).U16(0x11).Done());
    EXPECT_EQ(Mobile(0x201)->layers[5], item);
    // The old wearer's slot has to be emptied as well, or two mobiles would point to one item.
    EXPECT_EQ(Mobile(kMobile)->layers[5], nullptr);
    EXPECT_EQ(item->graphic, 0x1515);

    // On the player it takes the server's graphic, masked.
    Feed(MsgBytes(0x2E).U32(kItem).U16(0xD517).U8(0).U8(5).U32(kPlayerSerial).U16(0).Done());
    EXPECT_EQ(g_Player->layers[5], item);
    // 0xD517 loses its two top bits and becomes 0x1517.
    EXPECT_EQ(item->graphic, 0x1517);

    // A layer of 30 or more, and an unknown wearer, change nothing.
    Feed(MsgBytes(0x2E).U32(0x40000099).U16(0x1515).U8(0).U8(30).U32(kPlayerSerial).U16(0).Done());
    Feed(MsgBytes(0x2E).U32(0x40000098).U16(0x1515).U8(0).U8(4).U32(0x777).U16(0).Done());
    // Both refusals have to come before the item is made, or an item without a wearer would stay
    // in the world.
    EXPECT_EQ(g_World->FindObject(0x40000099), nullptr);
    EXPECT_EQ(g_World->FindObject(0x40000098), nullptr);
}

TEST_F(WorldObjectHandlersTest, ContainerContentsWithCountZeroChangesNothing) {
    Feed(MsgBytes(0x3C, true).U16(0).Done());
    // The player is the newest object before the message, so this would differ if an item had been
    // created.
    EXPECT_EQ(g_ObjectLists.newestObject, g_Player);
}

TEST_F(WorldObjectHandlersTest, ContainerContentsFillsTheContainerAndRepaintsItsGump) {
    constexpr uint16_t kBag = 0x0E75;
    // The flag is set before the object is described, so that the graphic already counts as a
    // container when the object is made. The cast below relies on that.
    SetTileFlags(kBag, kTileFlagContainer);
    Describe(0x40000050, kBag, 101, 101);
    auto* bag = static_cast<CContainer*>(g_World->FindObject(0x40000050));
    ASSERT_TRUE(bag->IsContainer());
    auto* gump = new CContainerGump(0, 0, nullptr, bag, 1, 40, 30, 60);
    gump->AddToParent(nullptr);

    // The count says three; only the two records that the message holds are taken.
    Feed(MsgBytes(0x3C, true)
             .U16(3)
             .U32(0x40000051)
             .U16(0x0F00)
             .U8(0)
             .U16(2)
             .U16(10)
             .U16(20)
             .U32(0x40000050)
             .U16(0)
             .U32(0x40000052)
             .U16(0x0F01)
             .U8(0)
             .U16(1)
             .U16(30)
             .U16(40)
             .U32(0x40000050)
             .U16(5)
             .Done());
    // A record takes 19 bytes, so the message ends after 5 + 2 * 19 = 43 bytes. Reading has to
    // stop there, whatever the count says.
    EXPECT_EQ(g_World->FindObject(0x40000051)->parent, bag);
    EXPECT_EQ(g_World->FindObject(0x40000052)->parent, bag);
    // The open gump must be the same one as before: new contents neither close nor replace it.
    EXPECT_EQ(bag->openGump.Get(), gump);
}

TEST_F(WorldObjectHandlersTest, TheContainerMessagesNeverPutThePlayerIntoAContainer) {
    constexpr uint16_t kBag = 0x0E75;
    SetTileFlags(kBag, kTileFlagContainer);
    Describe(0x40000050, kBag, 101, 101);
    // The player's own serial as the item of a record into the bag.
    const auto intoBag = [](MsgBytes m) {
        // One record serves both messages: 0x25 carries it alone, and 0x3C puts a count in front.
        // The caller therefore passes in a builder that already holds the header.
        return m.U32(kPlayerSerial)
            .U16(0x0F00)
            .U8(0)
            .U16(1)
            .U16(10)
            .U16(20)
            .U32(0x40000050)
            .U16(0)
            .Done();
    };
    const Bytes cases[] = {intoBag(MsgBytes(0x25)), intoBag(MsgBytes(0x3C, true).U16(1))};
    for (const Bytes& msg : cases) {
        SCOPED_TRACE(msg[0]);
        Feed(msg);
        // Handling the player as an item would take it out of its cell and into the bag. The
        // checks cover each side of that: the global, the lookup by serial, the parent, the map
        // cell and the bag's contents.
        ASSERT_NE(g_Player, nullptr);
        EXPECT_EQ(g_World->FindObject(kPlayerSerial), g_Player);
        EXPECT_EQ(g_Player->parent, nullptr);
        EXPECT_TRUE(InCellAt(g_Player, 100, 100));
        EXPECT_EQ(static_cast<CContainer*>(g_World->FindObject(0x40000050))->contents, nullptr);
    }
}

TEST_F(WorldObjectHandlersTest, MobileUpdateForAnUnknownSerialAsksOnceForAResync) {
    Feed(MsgBytes(0x77).U32(kMobile).U16(0x0190).U16(101).U16(101).U8(0).U8(0).U16(0).U8(0).Done());
    EXPECT_EQ(Sent(), (Bytes{0x22, 0x00}));
    EXPECT_EQ(g_Walker->resync, 1u);
    // The mobile is created from the message even though a resync was also asked for.
    EXPECT_NE(Mobile(kMobile), nullptr);

    // Known now: nothing more goes out.
    Feed(MsgBytes(0x77).U32(kMobile).U16(0x0190).U16(102).U16(101).U8(0).U8(0).U16(0).U8(0).Done());
    // The send buffer is not emptied in between, so finding the same two bytes means that nothing
    // was added.
    EXPECT_EQ(Sent(), (Bytes{0x22, 0x00}));

    // For the player only the status flags change.
    Feed(MsgBytes(0x77)
             .U32(kPlayerSerial)
             .U16(0x0191)
             .U16(90)
             .U16(90)
             .U8(0)
             .U8(0)
             .U16(0)
             .U8(0x40)
             .Done());
    EXPECT_EQ(g_Player->statusFlags, 0x40);
    // The message carries body 0x0191 and place (90, 90); neither may reach the player.
    EXPECT_EQ(g_Player->x, 100);
    EXPECT_EQ(g_Player->graphic, 400);
    EXPECT_TRUE(InCellAt(g_Player, 100, 100));
}

TEST_F(WorldObjectHandlersTest, DeleteObjectReleasesAllButThePlayer) {
    Describe(kItem, 0x0E10, 101, 101);
    Feed(MsgBytes(0x1D).U32(kItem).Done());
    EXPECT_EQ(g_World->FindObject(kItem), nullptr);
    Feed(MsgBytes(0x1D).U32(kPlayerSerial).Done());
    // The player has to stay registered under its serial, since other messages look it up that
    // way.
    EXPECT_EQ(g_World->FindObject(kPlayerSerial), g_Player);
}

TEST_F(WorldObjectHandlersTest, CorpseEquipmentFillsTheLayerSlotsUpToLayer25) {
    Describe(0x40000060, kCorpseGraphic, 101, 101);
    auto* corpse = static_cast<CCorpse*>(g_World->FindObject(0x40000060));
    ASSERT_TRUE(corpse->IsCorpse());
    // The list is made of pairs of layer and serial, ended by a layer of 0. Layer 26 has no effect
    // on the pairs after it: its serial is read past, so that layer 1 is still found. The pair for
    // layer 2 stands behind the end mark and must not be read.
    Feed(MsgBytes(0x89, true)
             .U32(0x40000060)
             .U8(25)
             .U32(0x40000061)
             .U8(26)
             .U32(0x40000062)
             .U8(1)
             .U32(0x40000063)
             .U8(0)
             .U8(2)
             .U32(0x40000064)
             .Done());
    EXPECT_EQ(corpse->layerSerials[25], 0x40000061u);
    EXPECT_EQ(corpse->layerSerials[1], 0x40000063u);
    EXPECT_EQ(corpse->layerSerials[2], 0u);
}

}  // namespace

namespace {

// The item pushed out of its layer stays known by serial, unplaced, with what it holds, until
// the server says where it went; nothing is left that names the wearer.
TEST_F(WorldObjectHandlersTest, AnItemWornInAnOccupiedLayerPushesTheOldOneOffKnown) {
    constexpr uint16_t kPack = 0x0E75;
    SetTileFlags(kPack, kTileFlagContainer);
    struct Case {
        const char* name;
        // Each case has its own mobile, because the one of the first case is deleted at the end of
        // its pass. The pack and the item in it are carried over into the second.
        uint32_t mobile;
        Bytes replace;  // wears 0x40000022 in layer 21 where the pack is
    };
    const Case cases[] = {
        {"mobile info", 0x201,
         MobileInfoHead(0x201, 101, 102, 0).U32(0x40000022).U16(0x0E11).U8(21).U32(0).Done()},
        {"equip item", 0x202,
         MsgBytes(0x2E).U32(0x40000022).U16(0x0E11).U8(0).U8(21).U32(0x202).U16(0).Done()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the second pass the pack is still worn by the player from the end of the first, and
        // this message moves it to the new mobile.
        Feed(MobileInfoHead(c.mobile, 101, 102, 0).U32(0x40000021).U16(kPack).U8(21).U32(0).Done());
        // Puts an item into the pack, so that the later checks can show that the contents stay
        // with it.
        Feed(MsgBytes(0x25)
                 .U32(0x40000023)
                 .U16(0x0F00)
                 .U8(0)
                 .U16(1)
                 .U16(10)
                 .U16(20)
                 .U32(0x40000021)
                 .U16(0)
                 .Done());
        Feed(c.replace);
        EXPECT_EQ(Mobile(c.mobile)->layers[21]->serial, 0x40000022u);
        auto* pack = static_cast<CContainer*>(g_World->FindObject(0x40000021));
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->parent, nullptr);
        EXPECT_EQ(pack->unplaced, 1);
        ASSERT_NE(pack->contents, nullptr);
        EXPECT_EQ(pack->contents->serial, 0x40000023u);
        // The movement update must not drop the pack just because it has neither a wearer nor a
        // place.
        g_World->UpdateMovement();  // beside its wearer, within range
        EXPECT_EQ(g_World->FindObject(0x40000021), pack);

        // Deleting the wearer takes along what it wears now, 0x40000022. The pack is no longer
        // tied to it and has to survive.
        Feed(MsgBytes(0x1D).U32(c.mobile).Done());
        EXPECT_EQ(g_World->FindObject(0x40000022), nullptr);
        EXPECT_EQ(g_World->FindObject(0x40000021), pack);
        EXPECT_EQ(pack->parent, nullptr);
        Feed(MsgBytes(0x2E)
                 .U32(0x40000021)
                 .U16(kPack)
                 .U8(0)
                 .U8(21)
                 .U32(kPlayerSerial)
                 .U16(0)
                 .Done());
        // The server's word on where the pack went puts the same object on the player, with its
        // contents, instead of making a new and empty one.
        EXPECT_EQ(g_Player->layers[21], pack);
        EXPECT_EQ(pack->parent, g_Player);
        EXPECT_EQ(pack->contents->serial, 0x40000023u);
    }
}

}  // namespace
