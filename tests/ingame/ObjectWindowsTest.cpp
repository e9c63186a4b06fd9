// The windows that show a world object close when the object is released, while it is whole.
#include "ItemWindowsKit.h"
#include "gump/GumpFactory.h"
#include "ingame/CStatusGump.h"
#include "net/MsgReader.h"
#include "net/OpenGumpHandlers.h"
#include "world/ObjectPlacement.h"

namespace {

constexpr uint32_t kOther = 0x00000055;

using ObjectWindows = ItemWindowFixture;

// The server's open-gump message for serial and gump id.
void ServerOpens(uint32_t serial, uint16_t id) {
    const uint8_t bytes[] = {0x24,
                             static_cast<uint8_t>(serial >> 24),
                             static_cast<uint8_t>(serial >> 16),
                             static_cast<uint8_t>(serial >> 8),
                             static_cast<uint8_t>(serial),
                             static_cast<uint8_t>(id >> 8),
                             static_cast<uint8_t>(id)};
    MsgReader msg(bytes, sizeof bytes);
    OnMsgOpenGump(msg);
}

TEST_F(ObjectWindows, EveryWindowOfAReleasedMobileClosesNotOnlyTheLinkedOne) {
    // A paperdoll is open; the server then opens a container window on the same mobile, which
    // takes the mobile's one window link. Releasing the mobile must close both (and its status
    // bar), or the paperdoll is left naming freed memory (caught by the asan preset).
    enum class Release { kByItself, kWorldReset };
    for (Release how : {Release::kByItself, Release::kWorldReset}) {
        auto* mobile = new CMobile(kOther, 400, 0);
        PlaceObject(mobile, PackXY(100, 101), 0);
        GumpRef<> paperdoll(Manager().OpenGump(mobile, kPaperdollGumpId, nullptr, false));
        ServerOpens(kOther, 60);
        GumpRef<> bag(mobile->openGump.Get());
        auto* bar = new CStatusGump(mobile, true);
        bar->AddToParent(nullptr);
        GumpRef<> status(bar);
        ASSERT_TRUE(paperdoll && paperdoll->IsPaperdollGump());
        ASSERT_TRUE(status && status->IsStatusGump());
        ASSERT_TRUE(bag && bag->IsContainerGump());
        ASSERT_NE(bag.Get(), paperdoll.Get());

        if (how == Release::kByItself)
            mobile->Release();
        else
            g_World->ReleaseAll();
        EXPECT_FALSE(paperdoll) << static_cast<int>(how);
        EXPECT_FALSE(status) << static_cast<int>(how);
        EXPECT_FALSE(bag) << static_cast<int>(how);
        for (CGump* g = Manager().head; g; g = g->next) EXPECT_NE(g->owner, mobile);
    }
}

TEST_F(ObjectWindows, AMobileThatMovesKeepsItsWindows) {
    // Every move is a detach and a new placement: a walking mobile's paperdoll stays open.
    auto* mobile = new CMobile(kOther, 400, 0);
    PlaceObject(mobile, PackXY(100, 101), 0);
    GumpRef<> paperdoll(Manager().OpenGump(mobile, kPaperdollGumpId, nullptr, false));
    ASSERT_TRUE(paperdoll);
    PlaceObject(mobile, PackXY(101, 101), 0);
    EXPECT_TRUE(paperdoll);
    EXPECT_EQ(paperdoll->owner, mobile);
    mobile->Release();
    EXPECT_FALSE(paperdoll);
}

TEST_F(ObjectWindows, AReleasedItemTakesItsWindowsButLeavesOthersAndTheirOwners) {
    // A pooled pile with a stack picker and a status window, and a bag beside it with its own
    // window: releasing the pile closes only the pile's windows.
    CContainer* pack = NewContainer(0x40000100, kBackpackGraphic);
    CItem* pile = Put(pack, 0x40000200, kCoins, 10, 10, 20);
    GumpRef<> picker(Manager().OpenGump(pile, 49, nullptr, false));
    auto* bar = new CStatusGump(pile, true);
    bar->AddToParent(nullptr);
    GumpRef<> status(bar);
    GumpRef<> bag(Manager().OpenGump(pack, 60, nullptr, true));
    ASSERT_TRUE(picker && picker->IsStackGump() && bag && bag->IsContainerGump());
    pile->Release();
    EXPECT_FALSE(picker);
    EXPECT_FALSE(status);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->owner, pack);
    pack->Release();
    EXPECT_FALSE(bag);
}

}  // namespace
