/*
 * Exercises the paperdoll window: what its figure is made of, which worn item lies under a point,
 * its clicks, drags and buttons, and its two faces, open and minimised. The fixture dresses a
 * mobile, opens a window on it and clears the sent bytes, so that a test sees just what its own
 * actions send. Painting is followed through a recorder in place of a real painter, and messages
 * by comparing raw bytes. A second fixture adds the drag gump, which marks a free layer on the
 * paperdoll under the pointer and sends the drop or wear message on release.
 */
#include "ingame/CPaperdollGump.h"

#include <tuple>

#include "ItemWindowsKit.h"
#include "gump/CButtonGump.h"
#include "gump/CDragGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/CTradeGump.h"
#include "ingame/PaperdollCallbacks.h"
#include "ingame/WarMode.h"
#include "world/CWorld.h"
#include "world/PixelFormat.h"

namespace {

constexpr uint32_t kOther = 0x00000055;
constexpr uint16_t kShroud = 0x33;

// What the figure asked to paint, in order: art, x, y, painter, hue index.
using Painted = std::tuple<int32_t, int32_t, int32_t, const RowPainter*, int32_t>;
// PaintFigure hands its pictures to a FigurePainter, so this one can keep the order and arguments
// without drawing a pixel. Painters are told apart by address, which is why the tests compare with
// &BlitRowHued and the like.
class Recorder : public FigurePainter {
public:
    void Paint(int32_t art, int32_t x, int32_t y, const RowPainter& painter,
               int32_t hueIndex) override {
        calls.emplace_back(art, x, y, &painter, hueIndex);
    }
    std::vector<int32_t> Arts() const {
        std::vector<int32_t> arts;
        for (const Painted& p : calls) arts.push_back(std::get<0>(p));
        return arts;
    }
    std::vector<Painted> calls;
};

class Paperdolls : public ItemWindowFixture {
protected:
    // Item tile data is applied in groups of 32. Graphic 0x33 is 51, so it belongs to the second
    // item group (32 to 63) at index 51 - 32 = 19, and that group's number is kLandGroups + 1.
    void SetUp() override {
        ItemWindowFixture::SetUp();
        // The shroud: graphic 0x33, worn in layer 22 with the robe's picture.
        std::map<int, FixtureItem> group;
        group[kShroud - 32].flags = kWearable;
        group[kShroud - 32].layer = 22;
        group[kShroud - 32].animation = 10;
        const std::string bytes = ItemGroup(0, group);
        ASSERT_TRUE(g_TileData->ApplyGroup(kLandGroups + 1,
                                           reinterpret_cast<const uint8_t*>(bytes.data()),
                                           static_cast<uint32_t>(bytes.size())));
    }
    // The serial is made from the layer, so the expected messages can be read directly: layer 5
    // gives 0x40000505 and layer 22 gives 0x40000516. The backpack has to be a CContainer, as
    // things are dropped into it.
    CItem* Wear(CMobile* mobile, uint16_t graphic, int32_t layer, uint16_t hue = 0) {
        const uint32_t serial = 0x40000500 + static_cast<uint32_t>(layer);
        CItem* item = graphic == kBackpackGraphic ? new CContainer(serial, graphic, 0)
                                                  : CItem::Create(serial, graphic, 0);
        item->hue = hue;
        item->amount = 1;
        item->Equip(mobile, layer);
        return item;
    }
    // The window opens at (378, 0), which the screen positions further down build on. Clearing the
    // wire last drops whatever opening it sent.
    CPaperdollGump* Open(CMobile* mobile, uint8_t war = 0) {
        auto* gump = new CPaperdollGump(378, 0, nullptr, mobile, 1, 0, 0, "The Brave", war);
        gump->AddToParent(nullptr);
        ClearWire();
        return gump;
    }
    static std::vector<int32_t> ArtsOf(const CPaperdollGump* gump) {
        Recorder recorder;
        gump->PaintFigure(recorder);
        return recorder.Arts();
    }
    static void Click(CGump* gump, int32_t x, int32_t y) {
        gump->OnLButtonDown(x, y);
        gump->OnLButtonUp(x, y);
    }
    // One click waits in case a second follows. Moving the clock on by 501 ends that wait, and
    // OnIdle then carries out the single click.
    static void SingleClick(CGump* gump, int32_t x, int32_t y) {
        Click(gump, x, y);
        headless::AdvanceClock(501);
        gump->OnIdle();
    }
    static std::string NewestText(CObject* object) {
        CGump* bark = object->overheadTexts;
        return bark ? static_cast<CBarkGump*>(bark)->text : "<none>";
    }
};

TEST_F(Paperdolls, LayersArePaintedInTheirOrderAndCoveredOnesArePassedOver) {
    Wear(player, kRobe, 22);
    Wear(player, kShirt, 5);
    Wear(player, kTunic, 13);  // under the robe
    Wear(player, kPants, 4);   // under the cloak
    Wear(player, kCloak, 24);
    Wear(player, kHair, 11);  // painted, though its picture is missing
    Wear(player, kBackpackGraphic, 21);
    CPaperdollGump* own = Open(player);
    // The items were put on in another order than they are painted: the shirt's 50007 comes before
    // the robe's 50010 although the robe went on first. The tunic's 50009 is absent because the
    // robe hides it. 2002 and 12 are the guide picture and the body, and the backpack's 50011
    // comes last.
    EXPECT_EQ(ArtsOf(own), (std::vector<int32_t>{2002, 12, 50007, 50013, 50010, 50008, 50011}));
}

TEST_F(Paperdolls, TheFigurePaintsThroughItsHues) {
    player->hue = 0x8022;
    Wear(player, kShirt, 5, 34);
    Wear(player, kRobe, 22);
    Recorder recorder;
    Open(player)->PaintFigure(recorder);
    ASSERT_EQ(recorder.calls.size(), 4u);
    EXPECT_EQ(recorder.calls[0], (Painted{2002, 27, 196, &BlitRowTransparent, -1}));
    // The top bit of 0x8022 selects the painter that hues grey pixels only; the rest, 0x22, less
    // one is the table index 0x21. In the same way hue 34 becomes index 33, and an unhued picture
    // gets -1 and the plain transparent painter.
    EXPECT_EQ(recorder.calls[1], (Painted{12, 8, 19, &BlitRowHueGrey, 0x21}));
    EXPECT_EQ(recorder.calls[2], (Painted{50007, 8, 19, &BlitRowHued, 33}));
    EXPECT_EQ(recorder.calls[3], (Painted{50010, 8, 19, &BlitRowTransparent, -1}));

    // The hue stays 34, without the top bit. This time it is the item's own graphic that calls for
    // the grey-only painter.
    player->layers[5]->graphic = kGreyShirt;
    recorder.calls.clear();
    static_cast<CPaperdollGump*>(Manager().head)->PaintFigure(recorder);
    EXPECT_EQ(recorder.calls[2], (Painted{50007, 8, 19, &BlitRowHueGrey, 33}));
}

TEST_F(Paperdolls, AFemaleBodyTakesTheFemalePictureWhereOneExists) {
    auto* woman = new CMobile(kOther, 401, 0);
    Wear(woman, kShirt, 5);   // no 60007: the 50007 picture
    Wear(woman, kTunic, 13);  // 60009 exists
    // A female picture is 60000 plus the animation and the common one 50000 plus it. The tunic,
    // animation 9, has its 60009, while the shirt, animation 7, falls back to 50007.
    EXPECT_EQ(ArtsOf(Open(woman)), (std::vector<int32_t>{13, 50007, 60009}));
    EXPECT_EQ(WornArt(9, true), 60009);
    EXPECT_EQ(WornArt(9, false), 50009);
    // An animation of 0 and one far out of range both give -1 instead of an art number.
    EXPECT_EQ(WornArt(0, false), -1);
    EXPECT_EQ(WornArt(0xFFF6, true), -1);
    while (Manager().head) delete Manager().head;
    woman->Release();
}

TEST_F(Paperdolls, AnotherBodyShowsOnlyItsBackpack) {
    auto* beast = new CMobile(kOther, 200, 0);
    Wear(beast, kShirt, 5);
    Wear(beast, kBackpackGraphic, 21);
    // Body 200 gets neither the guide picture nor a body picture, and the shirt it wears is left
    // out.
    EXPECT_EQ(ArtsOf(Open(beast)), (std::vector<int32_t>{50011}));
    while (Manager().head) delete Manager().head;
    beast->Release();
}

TEST_F(Paperdolls, TheMarkedEmptyLayerPreviewsTheDraggedItemTranslucently) {
    CPaperdollGump* own = Open(player);
    DragRecord& drag = g_World->drag;
    struct Case {
        uint16_t graphic, hue;
        const RowPainter* painter;
        int32_t hueIndex;
    };
    const Case cases[] = {{kShirt, 0, &BlitRowBlend, -1},
                          {kShirt, 5, &BlitRowHuedBlend, 4},
                          {kGreyShirt, 5, &BlitRowHueGreyBlend, 4}};
    // The mark stays on the gump while the drag record changes, so the three cases need no new
    // window. The preview is the third picture, after the guide and the body.
    own->SetMarkedLayer(5);
    for (const Case& c : cases) {
        drag = DragRecord{};
        drag.graphic = c.graphic;
        drag.hue = c.hue;
        drag.tileFlags = GetTileDataItem(c.graphic).flags;
        Recorder recorder;
        own->PaintFigure(recorder);
        ASSERT_EQ(recorder.calls.size(), 3u);
        EXPECT_EQ(recorder.calls[2], (Painted{50007, 8, 19, c.painter, c.hueIndex})) << c.hue;
    }
    // A worn item in the marked layer is painted as it is.
    Wear(player, kShirt, 5);
    // The picture appears once: the worn shirt takes the place of the preview and is not painted
    // on top of it.
    EXPECT_EQ(ArtsOf(own), (std::vector<int32_t>{2002, 12, 50007}));
}

TEST_F(Paperdolls, TheLayerAtAPointIsTheTopmostPictureUnderIt) {
    Wear(player, kShirt, 5);
    Wear(player, kTunic, 13);
    Wear(player, kRobe, 22);  // covers the tunic's picture, but not in the test
    Wear(player, kHair, 11);
    Wear(player, kBackpackGraphic, 21);
    CPaperdollGump* own = Open(player);
    struct Case {
        int32_t x, y;
        bool backpack;
        int32_t layer;
    };
    // The third value says whether the backpack may be found. It lies on top at (10, 20), so true
    // gives 21 and false looks through it to the robe in 22. The figure starts at (8, 19), which
    // makes x 7 and y 18 misses, and x 47 is its last column.
    const Case cases[] = {
        {10, 20, true, 21},  {10, 20, false, 22}, {47, 78, false, 22},
        {48, 20, false, -1}, {7, 30, true, -1},   {10, 18, true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(own->LayerAtPoint(c.x, c.y, c.backpack), c.layer) << c.x << "," << c.y;
    player->layers[22]->Detach();
    // With the robe gone the tunic in 13 is next, ahead of the shirt in 5 beneath it.
    EXPECT_EQ(own->LayerAtPoint(10, 20, false), 13);
    CGump::Minimize(own);
    // The small face has no figure, so even a point that was on the backpack finds nothing.
    EXPECT_EQ(own->LayerAtPoint(10, 20, true), -1);
}

TEST_F(Paperdolls, MinimisingAndRestoringKeepsEachFacesPosition) {
    CPaperdollGump* own = Open(player);
    EXPECT_EQ(own->minimisedWidth, 80);
    // The small face has a position of its own, which is (0, 0) until it is moved. Minimize and
    // Restore store the position of the face they leave and bring back that of the other.
    CGump::Minimize(own);
    EXPECT_EQ(own->x, 0);
    EXPECT_EQ(own->y, 0);
    EXPECT_TRUE(own->HitTest(79, 19));
    EXPECT_FALSE(own->HitTest(81, 19));
    own->MoveBy(30, 40, true);
    CGump::Restore(own);
    EXPECT_EQ(own->x, 378);
    EXPECT_EQ(own->y, 0);
    CGump::Minimize(own);
    EXPECT_EQ(own->x, 30);
    EXPECT_EQ(own->y, 40);
    // A double click on the small face restores it.
    Click(own, 5, 5);
    Click(own, 5, 5);
    EXPECT_EQ(own->minimised, 0u);
    EXPECT_EQ(own->x, 378);
}

TEST_F(Paperdolls, MinimisingTwiceOrRestoringAnOpenFaceKeepsBothPositions) {
    // The macro actions Minimize and Maximize run whatever face the gump shows.
    CPaperdollGump* own = Open(player);
    // From (378, 0) this gives (278, 20). If Restore exchanged the positions of a window that is
    // already open, it would jump to the small face's (0, 0) and the open position would be mixed
    // up with the small one.
    own->MoveBy(-100, 20, true);
    CGump::Restore(own);
    EXPECT_EQ(own->minimised, 0u);
    EXPECT_EQ(own->x, 278);
    EXPECT_EQ(own->y, 20);
    CGump::Minimize(own);
    own->MoveBy(30, 40, true);
    // The second Minimize has to leave both stored positions alone; the Restore after it still
    // finds (278, 20).
    CGump::Minimize(own);
    EXPECT_EQ(own->x, 30);
    EXPECT_EQ(own->y, 40);
    CGump::Restore(own);
    EXPECT_EQ(own->x, 278);
    EXPECT_EQ(own->y, 20);
    CGump::Minimize(own);
    EXPECT_EQ(own->x, 30);
    EXPECT_EQ(own->y, 40);
}

TEST_F(Paperdolls, ADeadPlayerCannotUseWornItemsButTheShroud) {
    Wear(player, kShirt, 5);
    CPaperdollGump* own = Open(player);
    // 402 is the body of a dead player. It is set after the window has opened, so being dead is
    // judged at the click and not when the window was made.
    player->graphic = 402;
    // Two clicks with no time between them make a double click, which would otherwise send the use
    // message.
    Click(own, 10, 20);
    Click(own, 10, 20);
    EXPECT_EQ(NewestText(player), "I am dead and cannot do that.");
    EXPECT_TRUE(Wire().empty());
    // Nor drag them off.
    own->OnLButtonDown(10, 20);
    own->OnMouseMove(20, 30);
    EXPECT_TRUE(Wire().empty());
    own->OnLButtonUp(20, 30);

    player->layers[5]->Detach();
    Wear(player, kShroud, 22);
    // Lets enough time pass that the earlier presses cannot pair with the next click.
    headless::AdvanceClock(1000);
    Click(own, 10, 20);
    Click(own, 10, 20);
    // 0x06 asks to use the item with serial 0x40000516, the shroud in layer 22.
    EXPECT_EQ(Wire(), (Bytes{0x06, 0x40, 0x00, 0x05, 0x16}));
}

TEST_F(Paperdolls, ASingleClickNamesAWornItemAndTheGuideNamesTheBackpack) {
    Wear(player, kShirt, 5);
    CPaperdollGump* own = Open(player);
    SingleClick(own, 10, 20);
    EXPECT_EQ(Wire(), (Bytes{0x09, 0x40, 0x00, 0x05, 0x05}));
    // The guide picture (27, 196) without a backpack names nothing.
    SingleClick(own, 30, 200);
    EXPECT_EQ(Named("bark gump").size(), 0u);
    CItem* backpack = Wear(player, kBackpackGraphic, 21);
    SingleClick(own, 30, 200);
    EXPECT_EQ(NewestText(backpack), "VN Guide");
}

TEST_F(Paperdolls, DraggingAWornItemOffTheOwnPaperdollPicksItUp) {
    Wear(player, kShirt, 5);
    CPaperdollGump* own = Open(player);
    own->OnLButtonDown(10, 20);
    // Four pixels away from the press in both directions is still a click. The move after it is
    // five pixels across, and that starts the drag.
    own->OnMouseMove(14, 24);
    EXPECT_TRUE(Wire().empty());
    own->OnMouseMove(15, 20);
    // 0x07 carries the serial and an amount of 1. The item leaves its layer at once, without
    // waiting for an answer.
    EXPECT_EQ(Wire(), (Bytes{0x07, 0x40, 0x00, 0x05, 0x05, 0x00, 0x01}));
    EXPECT_EQ(player->layers[5], nullptr);
    // The vacated layer shows the dragged shirt's preview.
    EXPECT_EQ(own->markedLayer, 5);
    EXPECT_EQ(ArtsOf(own), (std::vector<int32_t>{2002, 12, 50007}));
}

TEST_F(Paperdolls, PressingTheBackpackAndMovingMovesTheWindow) {
    Wear(player, kBackpackGraphic, 21);
    CPaperdollGump* own = Open(player);
    // The backpack covers this point but is not taken off by a drag. The window moves by the
    // mouse's (10, 5) instead, from (378, 0) to (388, 5).
    own->OnLButtonDown(10, 20);
    own->OnMouseMove(20, 25);
    EXPECT_EQ(own->x, 388);
    EXPECT_EQ(own->y, 5);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Paperdolls, TheOwnPaperdollHasItsButtonsAndTheFightingStyleTakesNoClick) {
    CPaperdollGump* own = Open(player);
    std::vector<int32_t> arts;
    int32_t disabled = -1;
    // The children of the player's own paperdoll are its buttons, so the cast holds here. The loop
    // keeps the art of a disabled one, which has to be 2018.
    for (CGump* g = own->firstChild; g; g = g->next) {
        auto* button = static_cast<CButtonGump*>(g);
        arts.push_back(button->gumpArtId);
        if (button->disabled) disabled = button->gumpArtId;
    }
    EXPECT_EQ(arts.size(), 9u);
    EXPECT_EQ(disabled, 2018);
    EXPECT_EQ(own->warButton->gumpArtId, 2021);
    auto* other = new CMobile(kOther, 400, 0);
    CPaperdollGump* theirs = Open(other);
    // Equal ends mean at most one child, so another mobile's paperdoll lacks the row of nine
    // buttons, and its warButton is null.
    EXPECT_EQ(theirs->firstChild, theirs->lastChild);
    EXPECT_EQ(theirs->warButton, nullptr);
    while (Manager().head) delete Manager().head;
    other->Release();
}

TEST_F(Paperdolls, WarAndPeaceWhileDeadLeavesTheDeathMenuFirst) {
    CPaperdollGump* own = Open(player);
    player->graphic = 402;
    PaperdollWarPeace(own);
    // The dead player first sends 0x2C with 0 and then asks for war with 0x72 and 1. The request
    // is the opposite of the present mode, so with warMode at 1 the later one carries 0, and no
    // 0x2C comes before it once the player is alive.
    EXPECT_EQ(Wire(), (Bytes{0x2C, 0x00, 0x72, 0x01, 0x04, 0x00, 0x00}));
    ClearWire();
    player->graphic = 400;
    player->warMode = 1;
    PaperdollWarPeace(own);
    EXPECT_EQ(Wire(), (Bytes{0x72, 0x00, 0x04, 0x00, 0x00}));
    // The button changes only with the server's answer.
    EXPECT_EQ(own->warButton->gumpArtId, 2021);
    SetPlayerWarMode(1);
    EXPECT_EQ(own->warButton->gumpArtId, 2024);
    EXPECT_EQ(own->warButton->pressedArt, 2025);
    EXPECT_EQ(own->warButton->hoverArt, 2026);
}

TEST_F(Paperdolls, TheStatusButtonOpensTheStatusGumpNotAnotherWindowOfTheMobile) {
    auto* other = new CMobile(kOther, 400, 0);
    CPaperdollGump* theirs = Open(other);
    auto* trade = new CTradeGump(other, 0, 0, nullptr);  // another window of that mobile
    trade->AddToParent(nullptr);
    // The trade window belongs to the same mobile and is in front, so a search by owner alone
    // would find it and no status window would be made.
    PaperdollStatus(theirs);
    CGump* front = Manager().head;
    ASSERT_TRUE(front->IsStatusGump());
    EXPECT_EQ(front->owner, other);
    EXPECT_EQ(front->minimised, 1u);
    // The request ends in the serial of the mobile, 0x00000055.
    EXPECT_EQ(Wire(), (Bytes{0x34, 0x56, 0x45, 0x4C, 0x44, 0x04, 0x00, 0x00, 0x00, 0x55}));
    // Again: the same one comes to the front.
    trade->BringToFront(false);
    // The status window already exists, so it is brought in front of the trade window and no
    // second one is made.
    PaperdollStatus(theirs);
    EXPECT_EQ(Manager().head, front);
    while (Manager().head) delete Manager().head;
    other->Release();
}

TEST_F(Paperdolls, TheQuitButtonAsksFirst) {
    // The button must not leave the game by itself; it puts a question window in front.
    PaperdollQuit(Open(player));
    ASSERT_NE(Manager().head, nullptr);
    EXPECT_STREQ(Manager().head->name, "YesNo gump");
}

TEST_F(Paperdolls, TheServersPaperdollTakesThePendingDesktopLayout) {
    // A layout from the saved desktop is waiting for a paperdoll. When the window is opened it
    // takes the record in place of its own (378, 0), and as that was the last one, the count and
    // the flag both go back to 0.
    Manager().pendingRestore = 1;
    Manager().pendingCount = 1;
    Manager().pendingRecords[0] = DesktopRecord{.type = 0, .minimised = 1, .x = 12, .y = 34};
    CPaperdollGump* own = Open(player);
    EXPECT_EQ(own->x, 12);
    EXPECT_EQ(own->y, 34);
    EXPECT_EQ(own->minimised, 1u);
    EXPECT_EQ(Manager().pendingCount, 0);
    EXPECT_EQ(Manager().pendingRestore, 0u);
}

// The drag gump over a paperdoll: the free layer of a wearable item is marked and previewed,
// a drop on a worn container goes into it, and a drop on the marked paperdoll wears the item.
class PaperdollDrops : public Paperdolls {
protected:
    // The drag record and the pointer have to be set before the gump is made, because its
    // constructor already looks for a paperdoll under the pointer and marks a layer from the
    // record. The caller deletes the gump if the release does not.
    CDragGump* Drag(uint16_t graphic, int32_t screenX, int32_t screenY) {
        DragRecord& d = g_World->drag;
        d = DragRecord{};
        d.serial = 0x40000010;
        d.graphic = graphic;
        d.amount = 1;
        d.tileFlags = GetTileDataItem(graphic).flags;
        PointAt(screenX, screenY);
        auto* drag = new CDragGump;
        g_World->dragGump = drag;
        return drag;
    }
    // OnMouseMove takes a point local to the drag gump. The conversion is done anew on each call,
    // as the gump may have moved since the last one.
    static void MoveTo(CDragGump* drag, int32_t x, int32_t y) {
        CGump::ScreenToLocal(drag, x, y);
        drag->OnMouseMove(x, y);
    }
    static void ReleaseAt(CDragGump* drag, int32_t x, int32_t y) {
        CGump::ScreenToLocal(drag, x, y);
        drag->OnLButtonUp(x, y);
    }
};

TEST_F(PaperdollDrops, ADropOnTheBackpackGoesIntoIt) {
    CItem* backpack = Wear(player, kBackpackGraphic, 21);
    CPaperdollGump* own = Open(player);
    CDragGump* drag = Drag(kRock, 388, 20);  // the backpack's picture at (10, 20)
    GumpRef<> alive(drag);
    ReleaseAt(drag, 388, 20);
    // 0x08 is the drop: serial 0x40000010, 0xFFFF for both x and y, a zero, and the serial of the
    // backpack as its container. A drop on a picture in the paperdoll thus names no place inside
    // the bag.
    EXPECT_EQ(Wire(), (Bytes{0x08, 0x40, 0x00, 0x00, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x40, 0x00,
                             0x05, 0x15}));
    EXPECT_EQ(backpack->serial, 0x40000515u);
    EXPECT_FALSE(alive);
    EXPECT_EQ(own->markedLayer, -1);
    EXPECT_EQ(Captured(), nullptr);
}

TEST_F(PaperdollDrops, AWearableItemMarksItsFreeLayerAndIsWornOnRelease) {
    CPaperdollGump* own = Open(player);
    CDragGump* drag = Drag(kShirt, 388, 20);
    GumpRef<> alive(drag);
    EXPECT_EQ(drag->targetPaperdoll.Get(), own);
    // The constructor alone has done this; no mouse move has come yet.
    EXPECT_EQ(own->markedLayer, 5);
    EXPECT_EQ(ArtsOf(own), (std::vector<int32_t>{2002, 12, 50007}));  // the preview
    // The window's own picture is redrawn when the mark changes: the shirt's 0x0507 is blended
    // three to one with the body's 0x0400 below it.
    EXPECT_EQ(PixelOf(own->frames[0].picture.get(), 10, 20),
              Blend3To1(0x0507, 0x0400, kBlendMasks555));
    // Away from the paperdoll the mark goes; back over it, it comes again.
    MoveTo(drag, 10, 400);
    EXPECT_EQ(drag->targetPaperdoll.Get(), nullptr);
    EXPECT_EQ(own->markedLayer, -1);
    EXPECT_EQ(PixelOf(own->frames[0].picture.get(), 10, 20), 0x0400);  // the body again
    MoveTo(drag, 388, 20);
    EXPECT_EQ(own->markedLayer, 5);
    ReleaseAt(drag, 388, 20);
    // 0x13 wears the item: its serial, layer 5 and the serial of the wearer, 1.
    EXPECT_EQ(Wire(), (Bytes{0x13, 0x40, 0x00, 0x00, 0x10, 0x05, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_FALSE(alive);
    EXPECT_EQ(own->markedLayer, -1);
}

TEST_F(PaperdollDrops, AnItemWhoseLayerIsTakenIsRefused) {
    Wear(player, kGreyShirt, 5);
    CPaperdollGump* own = Open(player);
    CDragGump* drag = Drag(kShirt, 388, 20);
    GumpRef<> alive(drag);
    // Layer 5 already holds the grey shirt, so the paperdoll does not become a target although the
    // pointer is over it.
    EXPECT_EQ(drag->targetPaperdoll.Get(), nullptr);
    EXPECT_EQ(own->markedLayer, -1);
    ReleaseAt(drag, 388, 20);
    // A refused release sends nothing and plays sound 81, and the item stays on the pointer. The
    // drag gump therefore lives on and is deleted by hand at the end.
    EXPECT_TRUE(alive);
    EXPECT_EQ(Playing(), std::vector<int32_t>{81});
    EXPECT_TRUE(Wire().empty());
    delete drag;
}

}  // namespace
