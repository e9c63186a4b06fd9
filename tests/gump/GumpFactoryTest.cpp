// The gump factory: the open window brought forward, the special ids, the windows it makes by
// id with their places, and the plain fallback window.
#include <gtest/gtest.h>

#include <string>

#include "OwnWindowsKit.h"
#include "SimpleGumpTestKit.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CShopGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/CTextGump.h"

namespace {

// The world view and the typed-text line, which CloseAll keeps.
class KeptGump : public TestGump {
public:
    KeptGump(bool map, std::string label)
        : TestGump(0, 0, 4, 4, 0, 1, std::move(label)), map(map) {}
    bool IsMapGump() override { return map; }
    bool IsInputGump() override { return !map; }
    bool map;
};

class GumpFactoryTest : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        MakePlayer(7);
    }
    void TearDown() override {
        g_GumpManager.Destroy();
        ReleaseWorldObjects();
        SimpleGumpFixture::TearDown();
    }
    void OpenArt(bool withOptionsArt = true) {
        std::map<uint32_t, PictureEntry> art{
            {10, SolidArt(200, 250, 1)}, {60, SolidArt(100, 80, 1)},  {1234, SolidArt(40, 30, 1)},
            {5000, SolidArt(16, 16, 1)}, {5010, SolidArt(20, 10, 1)}, {5011, SolidArt(30, 16, 1)}};
        if (withOptionsArt) art[5001] = SolidArt(16, 16, 1);
        AddOwnWindowArt(art);
        Open(art);
    }
    // The window linked at the front as the factory would make it for the id.
    static CGump* Linked(CGump* window) {
        window->AddToParent(nullptr);
        return window;
    }
    static CGump* Status(CRenderObj* owner) {
        return Linked(new CStatusGump(owner, owner != Player()));
    }
    static CRenderObj* Player() { return g_Player; }
};

TEST_F(GumpFactoryTest, TheOpenWindowComesForwardRestoredAndNothingIsMade) {
    CMobile* mobile = NewMobile(0x100);
    struct Case {
        const char* what;
        int32_t id;
        CRenderObj* owner;
    };
    for (const Case& c : {Case{"status of a mobile", 8, mobile}, Case{"options", 5000, nullptr},
                          Case{"journal", 7, nullptr}}) {
        OpenArt();
        CGump* open = c.id == 8      ? Status(c.owner)
                      : c.id == 5000 ? Linked(new CClientCfgGump(150, 150))
                                     : Linked(new CTextGump(0, 0));
        if (c.id == 5000) {
            ASSERT_EQ(Manager().clientCfgGump.Get(), open) << c.what;
        }
        CGump::Minimize(open);
        ASSERT_EQ(open->minimised, 1u) << c.what;
        open->restoreX = 33;
        open->restoreY = 44;
        open->x = 400;  // dragged while minimised
        Top("front");
        const std::string order = Label(open) + " front";
        ASSERT_EQ(TopOrder(), "front " + Label(open)) << c.what;

        EXPECT_EQ(Manager().OpenGump(c.owner, c.id, nullptr, false), open) << c.what;
        EXPECT_EQ(TopOrder(), order) << c.what;  // nothing was made
        EXPECT_EQ(open->minimised, 0u) << c.what;
        EXPECT_EQ(open->x, 33) << c.what;  // back at its normal place
        EXPECT_EQ(open->y, 44) << c.what;
        Manager().CloseAll();
    }
}

TEST_F(GumpFactoryTest, AShopClosesEveryOpenShopFirst) {
    OpenArt();
    CMobile* vendorA = NewMobile(0x101);
    CMobile* vendorB = NewMobile(0x102);
    CMobile* vendorC = NewMobile(0x103);
    (new CShopGump(0, 0, vendorA))->AddToParent(nullptr);
    Top("other");
    (new CShopGump(0, 0, vendorB))->AddToParent(nullptr);

    CGump* shop = Manager().OpenGump(vendorC, 48, nullptr, false);
    ASSERT_NE(shop, nullptr);
    // The new shop in front of its bill; the old shops went with their bills.
    EXPECT_EQ(TopOrder(), "shop gump bill gump other");
    EXPECT_TRUE(shop->IsShopGump());
    EXPECT_EQ(shop->owner, vendorC);
    EXPECT_EQ(shop->x, 150);
    EXPECT_EQ(shop->y, 5);
    // Only a mobile wears a vendor's goods: anything else opens no shop (the open ones close).
    EXPECT_EQ(Manager().OpenGump(NewChest(0x200), 48, nullptr, false), nullptr);
    EXPECT_EQ(TopOrder(), "other");
}

// The vendor's status bar is a window of the vendor, but no shop: the shop opens beside it.
// The server's second open for the vendor then finds the shop, even behind the status bar.
TEST_F(GumpFactoryTest, AShopReusesOnlyTheVendorsShop) {
    OpenArt();
    CMobile* vendor = NewMobile(0x101);
    CGump* status = Status(vendor);
    CGump* shop = Manager().OpenGump(vendor, 48, nullptr, false);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsShopGump());
    EXPECT_EQ(shop->owner, vendor);
    EXPECT_EQ(TopOrder(), "shop gump bill gump status gump");

    status->BringToFront(false);
    EXPECT_EQ(Manager().OpenGump(vendor, 48, nullptr, true), shop);
    // No second shop was made, and the status bar is still the vendor's.
    int32_t windows = 0;
    for (CGump* g = Manager().head; g; g = g->next) ++windows;
    EXPECT_EQ(windows, 3) << TopOrder();
    EXPECT_EQ(status->owner, vendor);
}

TEST_F(GumpFactoryTest, ARadarAskedForWhileOneIsOpenBecomesTheLargeOne) {
    OpenArt();
    CGump* small = Manager().OpenGump(nullptr, 5010, nullptr, false);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(small->IsRadarGump());
    EXPECT_EQ(small->width, 20);  // the size of art 5010
    EXPECT_EQ(static_cast<CGump*>(Manager().radarGump), small);

    for (int32_t id : {5010, 5011}) {
        CGump* large = Manager().OpenGump(nullptr, id, nullptr, false);
        ASSERT_NE(large, nullptr);
        EXPECT_EQ(large->width, 30) << id;  // art 5011
        EXPECT_EQ(large->x, 0);
        EXPECT_EQ(large->y, 0);
        EXPECT_EQ(static_cast<CGump*>(Manager().radarGump), large);
        EXPECT_EQ(TopOrder(), "radar gump") << id;  // the old one is gone
    }
}

TEST_F(GumpFactoryTest, OptionsWithoutTheirArtShowAnErrorAndGiveNothing) {
    OpenArt(false);
    EXPECT_EQ(Manager().OpenGump(nullptr, 5000, nullptr, false), nullptr);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Missing ClientCfg GUMP art!");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(Manager().head, nullptr);
    EXPECT_EQ(g_Calls, std::vector<std::string>{});
}

TEST_F(GumpFactoryTest, WindowsAreMadeAtTheirPlacesAndLinkedAtTheFront) {
    OpenArt();
    CMobile* mobile = NewMobile(0x100);
    // The status gump is centred on the pointer at (300, 200) by its bar: the player's bar is
    // 160 x 50, another mobile's 150 x 50 (and that one opens as its bar).
    PointAt(300, 200);
    struct Case {
        const char* what;
        int32_t id;
        CRenderObj* owner;
        const char* kind;
        int32_t x, y, width, height;
        uint32_t minimised;
    };
    for (const Case& c : {Case{"journal", 7, nullptr, "text gump", 0, 0, 272, 300, 0},
                          Case{"own status", 8, Player(), "status gump", 220, 175, 272, 140, 0},
                          Case{"other status", 8, mobile, "status gump", 225, 175, 272, 140, 1}}) {
        CGump* made = Manager().OpenGump(c.owner, c.id, nullptr, false);
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_EQ(Manager().head, made) << c.what;
        EXPECT_EQ(made->next, nullptr) << c.what;
        EXPECT_EQ(Label(made), c.kind) << c.what;
        EXPECT_EQ(made->owner, c.owner) << c.what;
        EXPECT_EQ(made->x, c.x) << c.what;
        EXPECT_EQ(made->y, c.y) << c.what;
        EXPECT_EQ(made->width, c.width) << c.what;
        EXPECT_EQ(made->height, c.height) << c.what;
        EXPECT_EQ(made->minimised, c.minimised) << c.what;
        Manager().CloseAll();
    }
    // The options window is the real one, at (150, 150), and takes its manager slot.
    CGump* options = Manager().OpenGump(nullptr, 5000, nullptr, false);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->IsClientCfgGump());
    EXPECT_EQ(Manager().head, options);
    EXPECT_EQ(Manager().clientCfgGump.Get(), options);
    EXPECT_EQ(options->x, 150);
    EXPECT_EQ(options->y, 150);
    Manager().CloseAll();
    EXPECT_EQ(Manager().clientCfgGump.Get(), nullptr);
}

TEST_F(GumpFactoryTest, AnyOtherIdIsAPlainWindowThatNeitherDrawsNorTakesHits) {
    OpenArt();
    uint16_t* buffer = g_Display->backBuffer;
    for (int32_t i = 0; i < kRingSize; ++i) buffer[i] = 0x1234;

    CGump* plain = Manager().OpenGump(nullptr, 1234, nullptr, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->x, 600);
    EXPECT_EQ(plain->y, 0);
    EXPECT_EQ(plain->width, 40);
    EXPECT_EQ(plain->height, 30);
    EXPECT_EQ(Manager().head, plain);

    Manager().DrawGumpsAndPresent(Rect{0, 0, 640, 480}, false);
    for (int32_t i = 0; i < kRingSize; ++i) ASSERT_EQ(buffer[i], 0x1234) << i;
    EXPECT_EQ(Manager().GumpAt(610, 10, nullptr, false), nullptr);
}

TEST_F(GumpFactoryTest, WindowsThatShowAnObjectAreNotMadeWithoutOne) {
    // As the server asks with serial 0xFFFFFFFF: by id alone.
    OpenArt();
    for (int32_t id : {8, 10, 48, 49}) {
        EXPECT_EQ(Manager().OpenGump(nullptr, id, nullptr, false), nullptr) << id;
    }
    EXPECT_EQ(Manager().OpenGump(nullptr, 60, nullptr, true), nullptr);
    EXPECT_EQ(g_Calls, std::vector<std::string>{});
    EXPECT_EQ(Manager().head, nullptr);
    CGump* journal = Manager().OpenGump(nullptr, 7, nullptr, false);  // the journal needs none
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->IsTextGump());
}

TEST_F(GumpFactoryTest, CloseAllKeepsTheWorldViewAndTheTypedLine) {
    (new KeptGump(true, "world"))->AddToParent(nullptr);
    Top("a");
    (new KeptGump(false, "line"))->AddToParent(nullptr);
    Top("b");
    Manager().CloseAll();
    EXPECT_EQ(TopOrder(), "line world");
}

}  // namespace
