// The gump factory: the open window brought forward, the special ids, the windows it makes by
// id with their places, and the plain fallback window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FakeWindows.h"
#include "SimpleGumpTestKit.h"
#include "ingame/CShopGump.h"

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
        RegisterFakeWindows();
        MakePlayer(7);
    }
    void TearDown() override {
        g_GumpManager.Destroy();
        ReleaseWorldObjects();
        g_WindowCreators = WindowCreators{};
        SimpleGumpFixture::TearDown();
    }
    void OpenArt(bool withOptionsArt = true) {
        std::map<uint32_t, PictureEntry> art{
            {10, SolidArt(200, 250, 1)}, {60, SolidArt(100, 80, 1)},  {1234, SolidArt(40, 30, 1)},
            {5000, SolidArt(16, 16, 1)}, {5010, SolidArt(20, 10, 1)}, {5011, SolidArt(30, 16, 1)}};
        if (withOptionsArt) art[5001] = SolidArt(16, 16, 1);
        Open(art);
    }
    FakeWindow* Window(WindowKind kind, CRenderObj* owner = nullptr) {
        WindowPlacement p;
        p.owner = owner;
        auto* w = new FakeWindow(kind, p);
        w->AddToParent(nullptr);
        return w;
    }
    static CRenderObj* Player() { return g_Player; }
};

TEST_F(GumpFactoryTest, TheOpenWindowComesForwardRestoredAndNothingIsMade) {
    CMobile* mobile = NewMobile(0x100);
    struct Case {
        const char* what;
        int32_t id;
        WindowKind kind;
        CRenderObj* owner;
    };
    for (const Case& c : {Case{"status of a mobile", 8, WindowKind::Status, mobile},
                          Case{"options", 5000, WindowKind::Options, nullptr},
                          Case{"journal", 7, WindowKind::Text, nullptr}}) {
        OpenArt();
        FakeWindow* open = Window(c.kind, c.owner);
        if (c.kind == WindowKind::Options) Manager().clientCfgGump = open;
        open->restoreX = 33;
        CGump::Minimize(open);
        Top("front");
        g_Calls.clear();

        EXPECT_EQ(Manager().OpenGump(c.owner, c.id, nullptr, false), open) << c.what;
        EXPECT_EQ(Manager().head, open) << c.what;
        EXPECT_EQ(open->minimised, 0u) << c.what;
        EXPECT_EQ(open->x, 0) << c.what;  // back at its normal place
        EXPECT_TRUE(g_Calls.empty()) << c.what;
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
    FakeWindow* status = Window(WindowKind::Status, vendor);
    g_Calls.clear();
    CGump* shop = Manager().OpenGump(vendor, 48, nullptr, false);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsShopGump());
    EXPECT_EQ(shop->owner, vendor);
    EXPECT_EQ(TopOrder(), "shop gump bill gump status");

    status->BringToFront(false);
    EXPECT_EQ(Manager().OpenGump(vendor, 48, nullptr, true), shop);
    // No second shop was made, and the status bar is still the vendor's.
    std::string order = TopOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), ' ') + 1, 5) << order;  // two labels a gump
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
    struct Case {
        int32_t id;
        CRenderObj* owner;
        bool isContainer;
        const char* kind;
        int32_t x, y, width, height;
        uint32_t minimised;
    };
    for (const Case& c : {Case{7, nullptr, false, "text", 0, 0, 0, 0, 0}}) {
        CGump* made = Manager().OpenGump(c.owner, c.id, nullptr, c.isContainer);
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_EQ(Manager().head, made);
        const WindowPlacement& p = AsWindow(made)->given;
        EXPECT_EQ(Label(made), c.kind) << c.id;
        EXPECT_EQ(p.owner, c.owner) << c.id;
        EXPECT_EQ(p.id, c.id) << c.id;
        EXPECT_EQ(p.x, c.x) << c.id;
        EXPECT_EQ(p.y, c.y) << c.id;
        EXPECT_EQ(p.width, c.width) << c.id;
        EXPECT_EQ(p.height, c.height) << c.id;
        EXPECT_EQ(p.minimised, c.minimised) << c.id;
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

TEST_F(GumpFactoryTest, AKindWithoutItsClassGivesNothing) {
    OpenArt();
    g_WindowCreators = WindowCreators{};
    for (int32_t id : {7}) {
        CMobile* mobile = NewMobile(0x100);
        EXPECT_EQ(Manager().OpenGump(mobile, id, nullptr, false), nullptr) << id;
    }
    EXPECT_EQ(Manager().head, nullptr);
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
    ASSERT_NE(Manager().OpenGump(nullptr, 7, nullptr, false), nullptr);  // the journal needs none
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
