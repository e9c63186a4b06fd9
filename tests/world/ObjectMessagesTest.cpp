// What the object classes send to the server, byte for byte, and the windows they close.
#include <vector>

#include "ingame/CShopGump.h"
#include "net/CConnection.h"
#include "platform/headless/Headless.h"
#include "world/ObjectTestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Checks the side effects objects have outside the world: bytes queued for the server, the
// player's following state, and gumps that close or change when an item leaves its holder. The
// fixture gives the application a connection, and the tests read its send buffer directly. This
// small gump stands in for a bulletin board window by answering IsBBGump.
class TestBoardGump : public CGump {
public:
    explicit TestBoardGump(CRenderObj* board) : CGump(0, 0, nullptr, board, 1, 1, 1) {}
    bool IsBBGump() override { return true; }
};

class ObjectMessagesTest : public ObjectTest {
protected:
    // The application and its connection come first; ObjectTest::SetUp then finds an application,
    // and leaves its destruction to this fixture.
    void SetUp() override {
        headless::Reset();
        g_App.Construct();
        g_App->connection = new CConnection;
        ObjectTest::SetUp();
    }
    // The reverse order: the base class releases the remaining objects while the connection still
    // exists.
    void TearDown() override {
        ObjectTest::TearDown();
        delete g_App->connection;
        g_App.Destroy();
    }
    static Bytes Sent() {
        CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
};

TEST_F(ObjectMessagesTest, AnItemPutOnAnOpenBoardAsksForItsHeaderLine) {
    auto* board = new CContainer(0x40000A0B, 0x1E5E, 0);
    auto* open = new TestBoardGump(board);
    open->AddToParent(nullptr);
    board->openGump = open;
    CItem* post = CItem::Create(0x40010203, 0x0EB0, 0);
    ASSERT_TRUE(CContainer::AddItem(post, board, 0, 0, 0));
    // The id 0x71, the length 0x000C for all 12 bytes, the subcommand 4, then the serials of the
    // board and the post, high byte first.
    EXPECT_EQ(Sent(),
              (Bytes{0x71, 0x00, 0x0C, 0x04, 0x40, 0x00, 0x0A, 0x0B, 0x40, 0x01, 0x02, 0x03}));
    board->Release();
}

TEST_F(ObjectMessagesTest, AFollowedMobileThatGoesEndsTheFollowing) {
    auto* leader = new CMobile(0x00000078, 400, 0);
    g_Player->following = 1;
    // The same serial as the leader's, which is how the release recognises the followed mobile.
    g_Player->followedSerial = 0x78;
    leader->Release();
    EXPECT_EQ(g_Player->following, 0u);
}

TEST_F(ObjectMessagesTest, DetachingAnItemClosesItsViewMessageAndStackGumps) {
    CItem* book = CItem::Create(0x40000001, 0x0FF0, 0);
    auto* bag = new CContainer(0x40000002, 0x0E76, 0);
    CContainer::AddItem(book, bag, 0, 0, 0);
    std::vector<GumpRef<>> watched;
    for (GumpRef<>* link : {&book->viewGump, &book->messageGump, &book->stackGump}) {
        auto* gump = new CGump(0, 0, nullptr, book, 1, 1, 1);
        gump->AddToParent(nullptr);
        *link = gump;
        // The references turn null once their gumps are deleted, so they can be asked safely after
        // the detach.
        watched.emplace_back(gump);
    }
    book->Detach();
    for (const GumpRef<>& gump : watched) EXPECT_EQ(gump.Get(), nullptr);
    bag->Release();
}

TEST_F(ObjectMessagesTest, AnItemLeavingAVendorsStockLowersItsShopQuantity) {
    auto* vendor = new CMobile(0x00000079, 400, 0);
    auto* stock = new CContainer(0x40000001, kShopContainerGraphic, 0);
    stock->Equip(vendor, kShopSingleLayer);
    CItem* ware = CItem::Create(0x40000002, 0x0F00, 0);
    CContainer::AddItem(ware, stock, 5, 0, 0);
    auto* shop = new CShopGump(0, 0, vendor);
    shop->AddToParent(nullptr);
    // Offers the single ware, so that lowering its quantity by one empties the list.
    shop->ChangeOffer(kShopSingleLayer, ware->serial, 1);
    ASSERT_NE(shop->list.head, nullptr);
    ware->Detach();
    EXPECT_EQ(shop->list.head, nullptr);
    delete shop;
    vendor->Release();
}

}  // namespace
