/*
 * Drives a container window the way the game does, through drops, mouse events, idle calls and
 * server messages, and checks what comes out: bytes on the wire, pixels in the window's first
 * frame, sounds, and which objects remain in the world. The fixture puts a backpack in the world,
 * and a test fills it before or after opening a window on it, depending on whether it checks the
 * first drawing or a later redraw. Click tests depend on a fake clock, because a single click
 * takes effect in a later idle call. Wire bytes pile up until cleared, so a test clears them
 * before the action it measures.
 */
#include "ingame/CContainerGump.h"

#include "ItemWindowsKit.h"
#include "gump/CDragGump.h"
#include "ingame/CTradeGump.h"
#include "net/MsgReader.h"
#include "net/OpenGumpHandlers.h"
#include "net/WorldHandlers.h"
#include "world/CurrentHue.h"
#include "world/PixelFormat.h"

namespace {

constexpr uint32_t kPack = 0x40000100;
constexpr uint32_t kFirstItem = 0x40000200;

class ContainerGumps : public ItemWindowFixture {
protected:
    void SetUp() override {
        ItemWindowFixture::SetUp();
        pack = NewContainer(kPack, kBackpackGraphic);
    }
    void TearDown() override {
        // The world may already be gone here, so it is asked first. The reference to the drag gump
        // is dropped before the base fixture takes its own state down.
        if (g_World.Exists()) g_World->dragGump = nullptr;
        ItemWindowFixture::TearDown();
    }
    // The backpack's window (art 60, 200 x 180) at (100, 50).
    CContainerGump* Open() {
        auto* gump = new CContainerGump(100, 50, nullptr, pack, 1, 200, 180, 60);
        gump->AddToParent(nullptr);
        return gump;
    }
    // The item the world drags, with its drag gump.
    static void Drag(uint16_t graphic, uint16_t amount = 1, uint16_t hue = 0) {
        // The record is reset first, so that nothing from an earlier drag in the same test leaks
        // into this one. The serial 0x40000999 is the one DropBytes spells out byte by byte;
        // change both together.
        DragRecord& d = g_World->drag;
        d = DragRecord{};
        d.serial = 0x40000999;
        d.graphic = graphic;
        d.amount = amount;
        d.hue = hue;
        d.tileFlags = GetTileDataItem(graphic).flags;
        auto* drag = new CDragGump;
        g_World->dragGump = drag;
    }
    // The expected drop message, 14 bytes with the high byte first: 0x08, the dragged serial, x,
    // y, z and the target's serial. An x of 156 goes out as 00 9C.
    static Bytes DropBytes(uint16_t x, uint16_t y, uint8_t z, uint32_t target) {
        return {0x08,
                0x40,
                0x00,
                0x09,
                0x99,
                static_cast<uint8_t>(x >> 8),
                static_cast<uint8_t>(x),
                static_cast<uint8_t>(y >> 8),
                static_cast<uint8_t>(y),
                z,
                static_cast<uint8_t>(target >> 24),
                static_cast<uint8_t>(target >> 16),
                static_cast<uint8_t>(target >> 8),
                static_cast<uint8_t>(target)};
    }
    CContainer* pack = nullptr;
};

TEST_F(ContainerGumps, ADropAtAPointIsCentredAndHeldInsideTheContentRectangle) {
    // Art 60's content rectangle is {44, 65, 186, 159}; the rock's picture is 30 x 20.
    struct Case {
        int32_t x, y;
        uint16_t sentX, sentY;
    };
    // The pointer marks the middle of the picture, so 15 and 10 come off before the limits apply.
    // (10, 10) gives (-5, 0), raised to (44, 65); (180, 150) gives (165, 140), lowered to (156,
    // 139), the last place where the whole picture still fits.
    const Case cases[] = {
        {10, 10, 44, 65},      // up and left: held at the left and top
        {180, 150, 156, 139},  // down and right: 186 - 30, 159 - 20
        {100, 100, 85, 90},    // inside: less half the picture
    };
    CContainerGump* gump = Open();
    for (const Case& c : cases) {
        Drag(kRock);
        ClearWire();
        EXPECT_TRUE(gump->DropItem(c.x, c.y)) << c.x;
        EXPECT_EQ(Wire(), DropBytes(c.sentX, c.sentY, 0, kPack)) << c.x << "," << c.y;
        // Drag makes a new gump each round, so the old one goes here. If the drop had already
        // removed it, deleting null would do no harm.
        delete g_World->dragGump.Get();
    }
}

// With no position that keeps the picture inside, the drop returns false and sends nothing, rather
// than clamping to one edge and hanging over the other.
TEST_F(ContainerGumps, APictureWiderThanTheContentRectangleIsRefused) {
    CContainerGump* gump = Open();
    Drag(kPlank);  // 150 wide, 186 - 44 = 142
    EXPECT_FALSE(gump->DropItem(100, 100));
    EXPECT_TRUE(Wire().empty());
}

TEST_F(ContainerGumps, ADropOnAContainedItemJoinsItsStackOrGoesIntoIt) {
    // Two stacks differ in hue alone, 0 and 33, so the drops below show that graphic and hue must
    // both match before coins join a stack.
    Put(pack, kFirstItem, kCoins, 60, 70, 5);
    Put(pack, kFirstItem + 1, kCoins, 90, 70, 5, 33);
    CContainer* chest = NewContainer(kFirstItem + 2, kChestGraphic);
    CContainer::AddItem(chest, pack, 120, 100, 0);
    CContainerGump* gump = Open();

    Drag(kCoins, 3);
    EXPECT_TRUE(gump->DropItem(62, 72));  // the same coins: the stack's place and serial
    EXPECT_EQ(Wire(), DropBytes(60, 70, 0, kFirstItem));
    delete g_World->dragGump.Get();

    Drag(kCoins, 3);
    ClearWire();
    // Halves are rounded down: 92 - 7 = 85 and 72 - 6 = 66. The target is the pack, not the stack
    // under the pointer.
    EXPECT_TRUE(gump->DropItem(92, 72));             // another hue: dropped at the point
    EXPECT_EQ(Wire(), DropBytes(85, 66, 0, kPack));  // the pile's picture is 15 x 13
    delete g_World->dragGump.Get();

    Drag(kRock);
    ClearWire();
    // The chest becomes the target, and 0xFFFF for both coordinates stands in place of a point,
    // since the pointer's position in the backpack means nothing inside the chest.
    EXPECT_TRUE(gump->DropItem(125, 105));  // into the chest (content 29..137 by 34..128)
    EXPECT_EQ(Wire(), DropBytes(0xFFFF, 0xFFFF, 0, kFirstItem + 2));
    delete g_World->dragGump.Get();

    // The refusal is final: the drop does not fall back to placing the plank in the backpack
    // beside the chest.
    Drag(kPlank);  // 150 does not fit the chest's 108
    ClearWire();
    EXPECT_FALSE(gump->DropItem(125, 105));
    EXPECT_TRUE(Wire().empty());
}

// Hit testing goes from the head of the contents down and takes the first item with a picture
// pixel under the point. The hair is added last and so is the head, yet it is passed over.
TEST_F(ContainerGumps, ItemAtFindsTheTopmostItemByItsPixels) {
    // The rock lies over the coins where they overlap; the newest item is the head, on top.
    Put(pack, kFirstItem, kCoins, 50, 70, 3);  // a pile: drawn again at (55, 75)
    Put(pack, kFirstItem + 1, kRock, 55, 72);
    Put(pack, kFirstItem + 2, kHair, 40, 40);
    CContainerGump* gump = Open();
    struct Case {
        int32_t x, y;
        uint32_t serial;  // 0: none
    };
    // The coins' first picture covers 50..59 by 70..77 and the rock 55..84 by 72..91. That puts
    // (56, 73) in both, (51, 71) in the coins alone and (62, 84) in the rock alone. The last two
    // points lie just outside the 200 x 180 frame and must give null, not a read past it.
    const Case cases[] = {
        {56, 73, kFirstItem + 1},  // both: the rock on top
        {51, 71, kFirstItem},      // only the coins
        {62, 84, kFirstItem + 1},
        {86, 91, 0},  // past the rock's last column
        {45, 45, 0},  // hair is never found
        {-1, 0, 0},
        {200, 10, 0},
    };
    for (const Case& c : cases) {
        CItem* found = gump->ItemAt(c.x, c.y);
        EXPECT_EQ(found ? found->serial : 0, c.serial) << c.x << "," << c.y;
    }
}

// A pile is drawn twice, 5 pixels apart, but hit testing uses the first copy. (59, 77) is that
// copy's last pixel and (62, 80) lies beyond it.
TEST_F(ContainerGumps, ClickingOnlyTheSecondPictureOfAPileFindsNothing) {
    Put(pack, kFirstItem, kCoins, 50, 70, 3);
    CContainerGump* gump = Open();
    EXPECT_EQ(gump->ItemAt(62, 80), nullptr);  // only the second copy: 55..64 by 75..82
    EXPECT_NE(gump->ItemAt(59, 77), nullptr);
}

// The parameter says whether the screen uses the 565 pixel format.
class ContainerPixels : public ContainerGumps, public ::testing::WithParamInterface<bool> {};

TEST_P(ContainerPixels, TheArtAndTheItemsAreDrawnInTheScreensFormat) {
    // The format is chosen before the window exists, because opening it already draws the art and
    // the items.
    g_Config.use565 = GetParam();
    // The fixture's colour constants are in the unconverted format, so the expected value is
    // converted just when the screen is 565.
    const auto screen = [](uint16_t p) { return GetParam() ? To565(p) : p; };
    Put(pack, kFirstItem, kCoins, 50, 70, 3);
    Put(pack, kFirstItem + 1, kRock, 100, 100);
    Put(pack, kFirstItem + 2, kHair, 10, 10);
    CContainerGump* gump = Open();
    const Bitmap16* frame = gump->frames[0].picture.get();
    EXPECT_EQ(PixelOf(frame, 0, 0), screen(kBackColour));
    EXPECT_EQ(PixelOf(frame, 50, 70), screen(kCoinColour));
    EXPECT_EQ(PixelOf(frame, 64, 82), screen(kCoinColour));  // the pile's second copy
    // The rock at (100, 100) is 30 x 20, so (129, 119) is its last pixel, and (130, 100) one
    // column on must still be background.
    EXPECT_EQ(PixelOf(frame, 129, 119), screen(kRockColour));
    EXPECT_EQ(PixelOf(frame, 130, 100), screen(kBackColour));
    EXPECT_EQ(PixelOf(frame, 15, 15), screen(kBackColour));  // hair is not drawn
}

INSTANTIATE_TEST_SUITE_P(BothFormats, ContainerPixels, ::testing::Bool());

// The rock goes in after the window is open, so it is painted by the redraw that adding an item
// causes. It would reach (214, 189), and writing those pixels would run past the 200 x 180
// picture.
TEST_F(ContainerGumps, AnItemRedrawIsHeldToTheFrame) {
    CContainerGump* gump = Open();
    // Half outside the 200 x 180 frame: drawn up to its edge, never past it.
    CItem* rock = Put(pack, kFirstItem, kRock, 185, 170);
    const Bitmap16* frame = gump->frames[0].picture.get();
    EXPECT_EQ(PixelOf(frame, 199, 179), kRockColour);
    EXPECT_EQ(PixelOf(frame, 185, 170), kRockColour);
    // A rectangle asked for beyond the frame draws only the frame.
    rock->x = 190;
    // Setting x directly repaints nothing, so the redraw is asked for by hand. Column 189 turns
    // back to background, which shows that the art is repainted under the items before they are
    // drawn.
    gump->DrawContents(Rect{150, 150, 639, 479});
    EXPECT_EQ(PixelOf(frame, 189, 175), kBackColour);
    EXPECT_EQ(PixelOf(frame, 190, 175), kRockColour);
}

TEST_F(ContainerGumps, ItemRedrawsWaitWhileAContentsMessageIsPlaced) {
    CContainerGump* gump = Open();
    // The switch is static and so covers all container windows at once. It has to be turned off
    // again, or later tests would see no redraws either.
    CContainerGump::SuspendRedraws(true);
    Put(pack, kFirstItem, kRock, 20, 20);
    CContainerGump::SuspendRedraws(false);
    // Lifting the suspension does not make up for the redraws that were skipped. Whoever suspends
    // them must call DrawContents afterwards, here with the whole frame, whose right and bottom
    // edges are inclusive.
    EXPECT_EQ(PixelOf(gump->frames[0].picture.get(), 25, 25), kBackColour);
    gump->DrawContents(Rect{0, 0, 199, 179});
    EXPECT_EQ(PixelOf(gump->frames[0].picture.get(), 25, 25), kRockColour);
}

TEST_F(ContainerGumps, OpeningAndClosingPlayTheArtsSounds) {
    struct Case {
        int32_t art;
        std::vector<int32_t> openedAndClosed;
    };
    const Case cases[] = {{60, {72, 88}}, {61, {72, 88}}, {66, {45, 44}}, {82, {}}};
    for (const Case& c : cases) {
        // Constructing plays the opening sound and destroying the closing one, so a window that
        // was never added to a parent is enough. Art 82 has neither and must leave the list empty.
        delete new CContainerGump(0, 0, nullptr, pack, 1, 20, 20, c.art);
        EXPECT_EQ(Playing(), c.openedAndClosed) << c.art;
        // Ends the sounds of this case, so that the next list holds just its own two.
        PlayOut();
    }
    // These arts are looked up directly, without a window. Art 63 shares its closing sound, 88,
    // with art 60 but opens with its own.
    EXPECT_EQ(ContainerOpenSound(63), 79);
    EXPECT_EQ(ContainerCloseSound(63), 88);
    EXPECT_EQ(ContainerOpenSound(72), 47);
    EXPECT_EQ(ContainerCloseSound(72), 46);
    EXPECT_EQ(ContainerOpenSound(78), 45);
}

TEST_F(ContainerGumps, ClosingTheWindowReleasesTheContentsButACorpseKeepsThem) {
    CItem* rock = Put(pack, kFirstItem, kRock, 20, 20);
    // The right click deletes the window, so it is held through a reference that turns false by
    // then; a plain pointer would dangle.
    GumpRef<> gump(Open());
    EXPECT_EQ(pack->openGump.Get(), gump.Get());
    gump->OnRButtonUp(5, 5);
    EXPECT_FALSE(gump);
    EXPECT_EQ(pack->openGump.Get(), nullptr);
    EXPECT_EQ(pack->contents, nullptr);
    // The rock went with the window, so the pointer to it can no longer be used and the world is
    // asked by serial instead. The backpack itself stays.
    EXPECT_EQ(g_World->FindObject(kFirstItem), nullptr);
    (void)rock;
}

TEST_F(ContainerGumps, AMobilesWindowKeepsWhatTheMobileWearsWhenItCloses) {
    // The server opens a container window (art 60) on a mobile that wears a shirt and a
    // backpack with a rock in it. Closing the window must leave the equipment known and worn:
    // the server has no reason to send it again.
    enum class Close { kRightClick, kDelete };
    struct Case {
        uint32_t mobileSerial;
        Close close;
    };
    constexpr uint32_t kOther = 0x00000055;
    // Both ways out are tried, since the right click and the plain delete must each spare the
    // equipment. The player's own mobile is a separate case.
    const Case cases[] = {{kOther, Close::kRightClick},
                          {kOther, Close::kDelete},
                          {kPlayerSerial, Close::kRightClick}};
    for (const Case& c : cases) {
        CMobile* mobile = c.mobileSerial == kPlayerSerial ? player : new CMobile(kOther, 400, 0);
        mobile->x = mobile->y = 100;
        CItem* shirt = CItem::Create(kFirstItem, kShirt, 0);
        shirt->Equip(mobile, 5);
        auto* backpack = new CContainer(kFirstItem + 1, kBackpackGraphic, 0);
        backpack->Equip(mobile, 21);
        // The rock sits one level down, inside the worn backpack, so the test also notices if the
        // backpack survives but loses its contents.
        CItem* rock = Put(backpack, kFirstItem + 2, kRock, 20, 20);

        // The open message is 0x24, the mobile's serial with the high byte first, and the art, 60.
        const uint8_t bytes[] = {0x24,
                                 static_cast<uint8_t>(c.mobileSerial >> 24),
                                 static_cast<uint8_t>(c.mobileSerial >> 16),
                                 static_cast<uint8_t>(c.mobileSerial >> 8),
                                 static_cast<uint8_t>(c.mobileSerial),
                                 0x00,
                                 60};
        MsgReader msg(bytes, sizeof bytes);
        OnMsgOpenGump(msg);
        // The handler creates the window, so the test reaches it through the mobile it was opened
        // on.
        GumpRef<> window(mobile->openGump.Get());
        ASSERT_TRUE(window && window->IsContainerGump()) << c.mobileSerial;
        if (c.close == Close::kRightClick)
            window->OnRButtonUp(5, 5);
        else
            delete window.Get();
        EXPECT_FALSE(window);

        // Comparing pointers and not just presence shows that the same objects are still
        // registered, not new ones under the old serials.
        EXPECT_EQ(g_World->FindObject(kFirstItem), shirt) << c.mobileSerial;
        EXPECT_EQ(g_World->FindObject(kFirstItem + 1), backpack);
        EXPECT_EQ(g_World->FindObject(kFirstItem + 2), rock);
        EXPECT_EQ(mobile->LayerItem(5), shirt);
        EXPECT_EQ(mobile->LayerItem(21), backpack);
        EXPECT_TRUE(shirt->IsWorn() && backpack->IsWorn());
        EXPECT_EQ(backpack->contents, rock);
        EXPECT_EQ(rock->parent, backpack);

        // The next round creates items under the same serials, so these have to go first. The
        // player belongs to the fixture and loses just what it was given here; the other mobile is
        // released whole.
        if (mobile == player) {
            shirt->Release();
            backpack->Release();
        } else {
            mobile->Release();
        }
    }
}

TEST_F(ContainerGumps, TheMinimisableArtSwapsFacesAndADoubleClickRestores) {
    CContainerGump* gump = Open();
    EXPECT_EQ(gump->minimisedWidth, 40);
    EXPECT_EQ(gump->minimisedHeight, 20);
    // Minimising moves the window to x 0 and shrinks its hit area to the 40 x 20 face, so (39, 19)
    // is the last point that hits.
    CGump::Minimize(gump);
    EXPECT_EQ(gump->x, 0);
    EXPECT_FALSE(gump->HitTest(45, 5));  // the 40 x 20 face
    EXPECT_TRUE(gump->HitTest(39, 19));
    // The clock does not move between the two presses, so they count as a double click. It
    // restores the place the window had before, (100, 50), as well as the full face.
    gump->OnLButtonDown(5, 5);
    gump->OnLButtonUp(5, 5);
    gump->OnLButtonDown(5, 5);
    gump->OnLButtonUp(5, 5);
    EXPECT_EQ(gump->minimised, 0u);
    EXPECT_EQ(gump->x, 100);
    EXPECT_EQ(gump->y, 50);
}

// Presses, moves and releases through the gump with the fake clock.
class ContainerClicks : public ContainerGumps {
protected:
    void SetUp() override {
        ContainerGumps::SetUp();
        // The rock covers 50..79 by 70..89. Tests press it at (60, 80) and press bare background
        // at (10, 10).
        Put(pack, kFirstItem, kRock, 50, 70);
        gump = Open();
        // Clears what setup may have sent, so each test starts from an empty wire.
        ClearWire();
    }
    static const Bytes& PickUpBytes() {
        static const Bytes bytes{0x07, 0x40, 0x00, 0x02, 0x00, 0x00, 0x01};
        return bytes;
    }
    static const Bytes& ClickBytes() {
        static const Bytes bytes{0x09, 0x40, 0x00, 0x02, 0x00};
        return bytes;
    }
    static const Bytes& UseBytes() {
        static const Bytes bytes{0x06, 0x40, 0x00, 0x02, 0x00};
        return bytes;
    }
    static void Later(uint32_t ms) { headless::AdvanceClock(ms); }
    // Static because the target callback is a lambda without captures and can reach nothing that
    // belongs to the test object. It outlives a test, so its user clears it first.
    static inline std::vector<CRenderObj*> picked;
    CContainerGump* gump = nullptr;
};

// The distance is taken per axis: (64, 76) is 4 away both across and down and still no drag,
// though the diagonal is more than 5.
TEST_F(ContainerClicks, AMoveOfFourPixelsIsNoDragAndFiveIs) {
    gump->OnLButtonDown(60, 80);
    gump->OnMouseMove(64, 76);
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(gump->x, 100);  // an item is pressed: the window stays
    gump->OnMouseMove(65, 80);
    EXPECT_EQ(Wire(), PickUpBytes());
    // Picking up ends the press, so the release that follows cannot count as a click on the item.
    EXPECT_EQ(gump->pressedSerial, 0u);
    EXPECT_EQ(gump->clicks.held, 0u);
}

TEST_F(ContainerClicks, APressBesideTheItemsMovesTheWindow) {
    gump->OnLButtonDown(10, 10);
    // The window follows the pointer by the full distance from the press: 7 across and 3 down.
    gump->OnMouseMove(17, 13);
    EXPECT_EQ(gump->x, 107);
    EXPECT_EQ(gump->y, 53);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(ContainerClicks, TwoClicksWithinTheTimeUseTheItemAndNameNothing) {
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    Later(200);
    gump->OnIdle();
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    // Waits past the click time once more to show that the first click does not send a late name
    // request after the use.
    Later(600);
    gump->OnIdle();
    EXPECT_EQ(Wire(), UseBytes());
}

TEST_F(ContainerClicks, OneClickNamesTheItemOnlyOnceTheTimeHasPassed) {
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    // The limit itself still counts as waiting: nothing goes out at 500 ms, and the click is sent
    // at 501.
    Later(500);
    gump->OnIdle();
    EXPECT_TRUE(Wire().empty());
    Later(1);
    gump->OnIdle();
    EXPECT_EQ(Wire(), ClickBytes());
    Later(1000);
    gump->OnIdle();
    // The wire was not cleared, so finding the same five bytes shows that the click was sent once
    // and not repeated.
    EXPECT_EQ(Wire(), ClickBytes());
}

// No movement is needed: the idle call turns a press held for more than 500 ms into a pick-up.
TEST_F(ContainerClicks, HoldingTheFirstPressPastTheTimeDrags) {
    gump->OnLButtonDown(60, 80);
    Later(501);
    gump->OnIdle();
    EXPECT_EQ(Wire(), PickUpBytes());
}

TEST_F(ContainerClicks, WithATargetArmedAClickAnswersItAndADoubleClickDoesNothing) {
    picked.clear();
    // The armed callback records the object it is given, so the test sees both how often it ran
    // and with what.
    ArmTarget(0, [](CRenderObj* object) { picked.push_back(object); });
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    Later(501);
    gump->OnIdle();
    ASSERT_EQ(picked.size(), 1u);
    // The cast is sound because the rock is the one item in the window.
    EXPECT_EQ(static_cast<CItem*>(picked[0])->serial, kFirstItem);
    // A double click now adds no second pick, and it sends no use message either.
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(ContainerClicks, ADeadPlayerUsesAndTakesNothing) {
    // This graphic is what makes the player count as dead. The test then tries a double click, a
    // drag and a long press in turn.
    player->graphic = 402;
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    gump->OnLButtonDown(60, 80);
    gump->OnLButtonUp(60, 80);
    gump->OnLButtonDown(60, 80);
    gump->OnMouseMove(70, 90);
    Later(600);
    gump->OnIdle();
    EXPECT_TRUE(Wire().empty());
}

TEST_F(ContainerClicks, ADeadPlayersDragOfAnItemMovesNeitherItNorTheWindow) {
    player->graphic = 402;
    gump->OnLButtonDown(60, 80);
    gump->OnMouseMove(70, 90);
    // The second move shows that the refused item drag does not turn into a window drag: the press
    // began on an item, so the window stays put.
    gump->OnMouseMove(80, 100);
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(gump->x, 100);
    EXPECT_EQ(gump->y, 50);
}

TEST_F(ContainerClicks, ARightClickInATradeCancelsInsteadOfClosing) {
    auto* partner = new CMobile(0x00000055, 400, 0);
    // The container must be in the world before the trade is built on its serial, as the trade
    // opens a window on it.
    NewContainer(0x40000301, kChestGraphic);
    auto* trade = new CTradeGump(partner, 0x40000301, 0, "Bob");
    trade->AddToParent(nullptr);
    GumpRef<> own(trade->ownContainer.Get());
    ASSERT_TRUE(own);
    ClearWire();
    own->OnRButtonUp(3, 3);
    // The window stays open after the click. The message is 17 bytes, as its length field 0x0011
    // says, and carries action 1 and the serial of the own container.
    EXPECT_TRUE(own);
    EXPECT_EQ(Wire(),
              (Bytes{0x6F, 0x00, 0x11, 0x01, 0x40, 0x00, 0x03, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The trade goes before the partner, because releasing a partner in mid-trade makes the trade
    // cancel itself and close.
    delete trade;
    partner->Release();
}

// One container can be shown by several windows at once, here its own and a side of a trade.
// Detaching an item has to repaint both, or one would go on showing what is gone.
TEST_F(ContainerGumps, AnItemLeavingRepaintsItsPlaceInEveryGumpOfTheContainer) {
    CItem* rock = Put(pack, kFirstItem, kRock, 20, 20);
    CContainerGump* own = Open();
    auto* partner = new CMobile(0x00000055, 400, 0);
    auto* trade = new CTradeGump(partner, kPack, 0, "Bob");  // shows the pack too
    trade->AddToParent(nullptr);
    CContainerGump* side = trade->ownContainer;
    ASSERT_NE(side, nullptr);
    for (CContainerGump* g : {own, side})
        EXPECT_EQ(PixelOf(g->frames[0].picture.get(), 25, 25), kRockColour);
    rock->Detach();
    for (CContainerGump* g : {own, side})
        EXPECT_EQ(PixelOf(g->frames[0].picture.get(), 25, 25), kBackColour);
    trade->ownContainer = nullptr;  // the pack stays in the world for the other window
    delete trade;
    partner->Release();
}

TEST_F(ContainerGumps, AContentsMessageShowsEveryItemItPlaces) {
    // The window opens empty, so the handler itself must get the items painted. The message is
    // 0x3C, the length, the count and two records of 19 bytes: 5 + 2 x 19 = 43, or 0x2B. In a
    // record, x and y come before the container's serial.
    CContainerGump* gump = Open();
    // Two records: a rock at (20, 20) and coins at (60, 70), both into the pack.
    const uint8_t bytes[] = {0x3C, 0x00, 0x2B, 0x00, 0x02, 0x40, 0x00, 0x02, 0x00, 0x0E, 0x6B,
                             0x00, 0x00, 0x01, 0x00, 0x14, 0x00, 0x14, 0x40, 0x00, 0x01, 0x00,
                             0x00, 0x00, 0x40, 0x00, 0x02, 0x01, 0x0E, 0x6A, 0x00, 0x00, 0x01,
                             0x00, 0x3C, 0x00, 0x46, 0x40, 0x00, 0x01, 0x00, 0x00, 0x00};
    MsgReader msg(bytes, sizeof bytes);
    OnMsgContainerContents(msg);
    EXPECT_EQ(PixelOf(gump->frames[0].picture.get(), 25, 25), kRockColour);
    EXPECT_EQ(PixelOf(gump->frames[0].picture.get(), 65, 75), kCoinColour);
}

TEST_F(ContainerGumps, APartnerThatGoesCancelsTheTradeAndClosesItsWindow) {
    auto* partner = new CMobile(0x00000055, 400, 0);
    GumpRef<> trade(new CTradeGump(partner, kPack, 0, "Bob"));
    trade->AddToParent(nullptr);
    ClearWire();
    // Releasing the partner does the whole job: it sends the cancel for the pack's serial and
    // deletes the trade window. The fixture's pack pointer is stale from here on, and TearDown
    // does not touch it.
    partner->Release();
    EXPECT_EQ(Wire(),
              (Bytes{0x6F, 0x00, 0x11, 0x01, 0x40, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(trade);
    // The offer left the world with the window.
    EXPECT_EQ(g_World->FindObject(kPack), nullptr);
}

TEST_F(ContainerGumps, AHueAbove60000IsDrawnThroughTheSecondHuesEntry) {
    struct Case {
        uint16_t hue;
        int32_t index;
    };
    // Hues count from 1 and entries from 0, so hue 34 uses entry 33. That holds up to 60000; above
    // it, the result is entry 1 whatever the hue.
    const Case cases[] = {{2, 1}, {34, 33}, {60000, 59999}, {60001, 1}, {65535, 1}};
    for (const Case& c : cases) {
        Put(pack, kFirstItem, kRock, 20, 20, 1, c.hue);
        // An impossible value is set first, so that an index left over from the previous case
        // cannot pass for this one.
        SetCurrentHue(-1);
        // Opening draws the rock and so sets the current hue. Closing must release it, because the
        // next round puts a rock under the same serial.
        delete Open();  // closing releases the rock
        EXPECT_EQ(CurrentHue(), c.index) << c.hue;
    }
}

}  // namespace
