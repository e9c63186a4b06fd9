/*
 * Builds small trees of gumps and checks how they are linked, reordered, moved, hit-tested,
 * minimised and hovered. The tests share the global gump manager, whose head, tail and focus start
 * afresh with each test's set-up. A typical test links gumps at the front of a list, acts on one
 * of them and compares the labels from front to back, often followed by a walk over the links in
 * both directions. Expected orders therefore read newest first until something is brought to the
 * front.
 */
#include "SimpleGumpTestKit.h"
#include "gump/CButtonGump.h"
#include "ingame/CShopGump.h"
#include "net/LoginFlow.h"

namespace {

using GumpTree = GumpFixture;

// Barks in font 0, each letter 4 x 6.
class GumpTreeBarks : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        Open({}, {BlockFont()});
    }
};

TEST_F(GumpTree, ConstructorsSetTheirFields) {
    CGump plain;
    EXPECT_STREQ(plain.name, "normal gump");
    EXPECT_EQ(plain.gumpArtId, -1);
    EXPECT_EQ(plain.visible, 1u);
    EXPECT_EQ(plain.frameCount, 0);
    EXPECT_EQ(plain.CurrentPicture(), nullptr);

    // The stride is the width rounded up to a multiple of 8: 13 gives 16, 16 stays 16, 17 gives 24
    // and 1 gives 8.
    struct Case {
        int32_t width;
        int32_t stride;
    };
    for (Case c : {Case{13, 16}, Case{16, 16}, Case{17, 24}, Case{1, 8}}) {
        CGump art(5, 6, nullptr, nullptr, 2, c.width, 4);
        EXPECT_EQ(art.stride, c.stride) << c.width;
        EXPECT_EQ(art.width, c.width);
        EXPECT_EQ(art.height, 4);
        EXPECT_EQ(art.frameCount, 2);
        // The constructor makes the frame slots but no pictures, so a slot has to be given one
        // before its pixels can be used.
        EXPECT_EQ(art.frames[0].picture, nullptr);
        EXPECT_EQ(art.frames[1].picture, nullptr);
        EXPECT_EQ(art.x, 5);
        EXPECT_EQ(art.y, 6);
        // The restored and the minimised position both start at the constructor's x and y.
        EXPECT_EQ(art.restoreX, 5);
        EXPECT_EQ(art.restoreY, 6);
        EXPECT_EQ(art.minimisedX, 5);
        EXPECT_EQ(art.minimisedY, 6);
        EXPECT_EQ(art.gumpArtId, -1);
        EXPECT_EQ(art.parent, nullptr);  // the caller links it
    }

    CPlayer* player = NewPlayer(1);
    CMobile* other = NewMobile(2);
    // Only the kind of object passed differs here: a CPlayer gives art id 0, while another mobile
    // leaves it at -1, as no object does.
    EXPECT_EQ(CGump(0, 0, nullptr, player, 1, 8, 8).gumpArtId, 0);
    EXPECT_EQ(CGump(0, 0, nullptr, other, 1, 8, 8).gumpArtId, -1);
}

TEST_F(GumpTree, NewGumpsAreLinkedInFront) {
    TestGump* a = Top("A");
    EXPECT_EQ(Manager().head, a);
    EXPECT_EQ(Manager().tail, a);
    Top("B");
    TestGump* c = Top("C");
    EXPECT_EQ(TopOrder(), "C B A");
    // Linking in front moves only the head; the tail stays the first gump that was linked.
    EXPECT_EQ(Manager().tail, a);

    Add(c, "x", 0, 0, 2, 2);
    TestGump* y = Add(c, "y", 0, 0, 2, 2);
    EXPECT_EQ(Order(c->firstChild), "y x");
    EXPECT_EQ(c->firstChild, y);
    EXPECT_EQ(Label(c->lastChild), "x");
    ExpectTreeSound();
}

TEST_F(GumpTree, BringToFrontKeepsTheListsSound) {
    Top("A");
    TestGump* b = Top("B");
    TestGump* c = Top("C");  // C B A
    TestGump* a = AsTest(Manager().tail);
    // A is the tail, so this move must also hand the tail on to B.
    a->BringToFront(true);
    EXPECT_EQ(TopOrder(), "A C B");
    EXPECT_EQ(Manager().tail, b);
    c->BringToFront(true);
    EXPECT_EQ(TopOrder(), "C A B");
    // C is already the head here; bringing it forward again must leave the list as it is.
    c->BringToFront(true);
    EXPECT_EQ(TopOrder(), "C A B");
    ExpectTreeSound();

    TestGump* z = Add(c, "z", 0, 0, 2, 2);
    Add(c, "y", 0, 0, 2, 2);
    Add(c, "x", 0, 0, 2, 2);
    // The same move within a child list: z is the last child, so lastChild has to pass to y while
    // c itself stays put.
    z->BringToFront(true);
    EXPECT_EQ(Order(c->firstChild), "z x y");
    EXPECT_EQ(Label(c->lastChild), "y");
    ExpectTreeSound();
}

TEST_F(GumpTree, CreationScreensNeverMove) {
    for (uint32_t kind : {kCharCreation, kCityChoice}) {
        TestGump* screen = Top("S", kind);
        TestGump* other = Top("O");
        Manager().SetFocus(other);
        // For an ordinary gump this call would give "S O" and, with false, release the focus held
        // by O.
        screen->BringToFront(false);
        EXPECT_EQ(TopOrder(), "O S");
        EXPECT_EQ(Manager().focus, other);  // not even the focus moves
        // Both gumps go before the next kind is tried, so that its expected order again holds just
        // two labels.
        delete screen;
        delete other;
    }
}

TEST_F(GumpTreeBarks, AttachedBarksComeToTheFrontInTheirOrder) {
    TestGump* g = Top("G");
    BarkAt("b1", g, 0, 0);
    TestGump* o = Top("O");
    BarkAt("b2", g, 0, 0);
    BarkAt("b3", o, 0, 0);
    EXPECT_EQ(TopOrder(), "bark b3 bark b2 O bark b1 G");
    // G takes b1 and b2 with it, and they keep their order in front of it. b3 belongs to O, so it
    // stays with O.
    g->BringToFront(true);
    EXPECT_EQ(TopOrder(), "bark b2 bark b1 G bark b3 O");
    ExpectTreeSound();
}

TEST_F(GumpTreeBarks, AGumpAlreadyInFrontLeavesItsBarksBehind) {
    // G is linked only after its bark, which puts it in front of the bark. BringToFront then finds
    // G at the head and does not rearrange the barks.
    CGump* g = new TestGump(0, 0, 10, 10, 0, 1, "G");
    BarkAt("b", g, 0, 0);
    g->AddToParent(nullptr);
    g->BringToFront(true);
    EXPECT_EQ(TopOrder(), "G bark b");
}

TEST_F(GumpTree, AShopBringsItsBillAlong) {
    auto* shop = new CShopGump(0, 0, NewMobile(0x101));
    shop->AddToParent(nullptr);
    Top("O");
    // The bill is a top-level gump of its own, not a child of the shop, so it has to be moved as
    // well; it ends up in front of the shop.
    shop->BringToFront(true);
    EXPECT_EQ(TopOrder(), "bill gump shop gump O");
}

TEST_F(GumpTree, BringToFrontReleasesAFocusOutsideTheGump) {
    TestGump* g = Top("G");
    TestGump* field = Add(g, "field", 0, 0, 5, 5);
    TestGump* other = Top("O");

    Manager().SetFocus(field);
    g->BringToFront(false);
    EXPECT_EQ(Manager().focus, field);  // its own child keeps it

    Manager().SetFocus(other);
    // True keeps a focus that lies outside the gump; false, as in the last call below, releases
    // it.
    g->BringToFront(true);
    EXPECT_EQ(Manager().focus, other);
    // O goes back in front first, so that the next call really has to move g.
    other->BringToFront(true);
    g->BringToFront(false);
    EXPECT_EQ(Manager().focus, nullptr);
}

TEST_F(GumpTree, MoveByKeepsPartOfTheGumpOnTheScreen) {
    struct Case {
        int32_t width, height, dx, dy;
        bool keepOnScreen;
        int32_t x, y;
    };
    // Up to 50 pixels must stay on the 640 x 480 screen in each direction, or the whole gump if it
    // is smaller. Width 200 is held to x from 50 - 200 = -150 to 640 - 50 = 590; width 30 to x
    // from 0 to 640 - 30 = 610. Without keepOnScreen the position is not bounded.
    const Case cases[] = {
        {200, 100, 700, 0, true, 590, 0},   {200, 100, -300, 0, true, -150, 0},
        {30, 30, 700, 0, true, 610, 0},     {30, 30, -50, 0, true, 0, 0},
        {200, 100, 0, 500, true, 0, 430},   {200, 100, 0, -300, true, 0, -50},
        {20, 20, 0, 500, true, 0, 460},     {20, 20, 0, -100, true, 0, 0},
        {200, 100, 120, 70, true, 120, 70}, {200, 100, 700, -300, false, 700, -300},
    };
    for (const Case& c : cases) {
        TestGump* g = Add(nullptr, "G", 0, 0, c.width, c.height);
        g->MoveBy(c.dx, c.dy, c.keepOnScreen);
        EXPECT_EQ(g->x, c.x) << c.width << " " << c.dx << "," << c.dy;
        EXPECT_EQ(g->y, c.y) << c.width << " " << c.dx << "," << c.dy;
        delete g;
    }
}

TEST_F(GumpTree, MoveByUsesTheMinimisedSizeAndTheStoredPosition) {
    TestGump* g = Add(nullptr, "G", 0, 0, 200, 100);
    g->minimisedWidth = 30;
    g->minimisedHeight = 20;
    g->minimised = 1;
    g->MoveBy(700, 700, true);
    // The minimised size gives 640 - 30 and 480 - 20; the full size of 200 x 100 would have
    // stopped at 590 and 430.
    EXPECT_EQ(g->x, 610);
    EXPECT_EQ(g->y, 460);

    // A child is bounded as stored, whatever its parent adds.
    TestGump* parent = Add(nullptr, "P", 100, 0, 300, 300);
    TestGump* child = Add(parent, "c", 0, 0, 200, 100);
    child->MoveBy(700, 0, true);
    // On the screen this is 100 + 590 = 690, so a bounded child can still lie beyond the right
    // edge.
    EXPECT_EQ(child->x, 590);
}

TEST_F(GumpTreeBarks, AttachedBarksMoveByTheGumpsChange) {
    TestGump* g = Add(nullptr, "G", 500, 0, 200, 100);
    CBarkGump* bark = BarkAt("bark", g, 0, 0);
    CBarkGump* loose = BarkAt("l", nullptr, 0, 0);
    ASSERT_TRUE(bark && loose);
    // Placed after both are made: a new bark pushes the older ones of its chain up.
    for (CBarkGump* b : {bark, loose}) {
        b->x = 510;
        b->y = 5;
    }
    // The bound cuts the step from 700 to 90 (500 to 590). The attached bark follows by those 90,
    // not by 700: 510 + 90 = 600, and 5 + 3 = 8. The loose bark has no gump and stays.
    g->MoveBy(700, 3, true);
    EXPECT_EQ(g->x, 590);
    EXPECT_EQ(bark->x, 600);
    EXPECT_EQ(bark->y, 8);
    EXPECT_EQ(loose->x, 510);
    EXPECT_EQ(loose->y, 5);
}

TEST_F(GumpTree, LocalAndScreenCoordinates) {
    TestGump* parent = Add(nullptr, "P", 10, 20, 100, 100);
    TestGump* child = Add(parent, "c", 3, 4, 50, 50);
    TestGump* grandchild = Add(child, "g", 1, 1, 5, 5);
    int32_t x = 0, y = 0;
    // Adds the positions of the gump and its ancestors: 10 + 3 + 1 = 14 and 20 + 4 + 1 = 25.
    CGump::LocalToScreen(grandchild, x, y);
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 25);
    // Subtracts the child's screen origin (13, 24) from the point just computed.
    CGump::ScreenToLocal(child, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // With no gump there is no offset, so both calls leave the point alone.
    CGump::LocalToScreen(nullptr, x, y);
    CGump::ScreenToLocal(nullptr, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

TEST_F(GumpTree, ChildAtPassesOverWhatIsNotShown) {
    struct Case {
        const char* what;
        uint8_t childPage, parentPage;
        bool button;
        uint32_t mode, minimised;
        bool visible, excluded;
        int32_t x;  // local to the parent; the child spans 10..29
        const char* found;
    };
    // A child on page 0 takes hits on whatever page the parent shows; another page must equal the
    // parent's. A button takes hits only if its mode equals the parent's minimised flag. A child
    // passed over lets the parent take the hit, while a point outside the parent finds nothing.
    const Case cases[] = {
        {"plain", 0, 0, false, 0, 0, true, false, 15, "c"},
        {"other page", 3, 2, false, 0, 0, true, false, 15, "P"},
        {"same page", 2, 2, false, 0, 0, true, false, 15, "c"},
        {"every page", 0, 5, false, 0, 0, true, false, 15, "c"},
        {"minimised button, normal parent", 0, 0, true, 1, 0, true, false, 15, "P"},
        {"minimised button, minimised parent", 0, 0, true, 1, 1, true, false, 15, "c"},
        {"normal button, minimised parent", 0, 0, true, 0, 1, true, false, 15, "P"},
        {"normal button, normal parent", 0, 0, true, 0, 0, true, false, 15, "c"},
        {"invisible", 0, 0, false, 0, 0, false, false, 15, "P"},
        {"excluded", 0, 0, false, 0, 0, true, true, 15, "P"},
        {"beside the child", 0, 0, false, 0, 0, true, false, 35, "P"},
        {"outside the parent", 0, 0, false, 0, 0, true, false, 60, "null"},
    };
    for (const Case& c : cases) {
        TestGump* parent = Add(nullptr, "P", 100, 100, 50, 50);
        CGump* child = nullptr;
        if (c.button) {
            // A hot spot over the child's 20 x 20 box, taking hits in the given mode.
            child = new CButtonGump(10, 10, 29, 29, parent, CButtonGump::kPush, 0, nullptr, c.mode);
            child->AddToParent(parent);
        } else {
            child = Add(parent, "c", 10, 10, 20, 20);
        }
        parent->page = c.parentPage;
        parent->minimised = c.minimised;
        child->page = c.childPage;
        child->visible = c.visible;
        const std::string found = c.found;
        CGump* expected = found == "c" ? child : found == "P" ? parent : nullptr;
        // The y of 15 lies within the child's rows 10 to 29, so x alone decides whether the point
        // is over it.
        EXPECT_EQ(parent->ChildAt(c.x, 15, c.excluded ? child : nullptr), expected) << c.what;
        delete parent;
    }
}

TEST_F(GumpTree, ChildAtGoesDeepAndTakesTheFrontChild) {
    TestGump* parent = Add(nullptr, "P", 100, 100, 100, 100);
    Add(parent, "back", 0, 0, 60, 60);
    TestGump* front = Add(parent, "front", 20, 20, 60, 60);
    TestGump* inner = Add(front, "inner", 10, 10, 10, 10);
    TestGump* hole = Add(front, "hole", 30, 30, 10, 10);
    // Only this one pixel is cleared. In the parent's coordinates the hole starts at 20 + 30 = 50,
    // so (50, 50) falls through to front while (51, 51) still hits the hole.
    hole->frames[0].picture->Pixels()[0] = 0;  // transparent at its top-left

    EXPECT_EQ(Label(parent->ChildAt(35, 35, nullptr)), "inner");
    EXPECT_EQ(Label(parent->ChildAt(25, 25, nullptr)), "front");
    EXPECT_EQ(Label(parent->ChildAt(5, 5, nullptr)), "back");
    EXPECT_EQ(Label(parent->ChildAt(50, 50, nullptr)), "front");  // through the hole
    EXPECT_EQ(Label(parent->ChildAt(51, 51, nullptr)), "hole");
    // The exclusion holds only among the direct children of the gump first hit.
    EXPECT_EQ(Label(parent->ChildAt(35, 35, inner)), "inner");
    // Excluding front passes over its children too, so inner is not found although the point lies
    // on it.
    EXPECT_EQ(Label(parent->ChildAt(35, 35, front)), "back");
}

TEST_F(GumpTree, MinimizeAndRestoreKeepEachFacesPosition) {
    TestGump* g = Add(nullptr, "G", 10, 20, 100, 100);
    g->minimisedX = 300;
    g->minimisedY = 400;
    CGump::Minimize(g);
    EXPECT_EQ(g->minimised, 1u);
    EXPECT_EQ(g->x, 300);
    EXPECT_EQ(g->y, 400);
    // Moves the minimised face only, from (300, 400) to (310, 410). Restore has to save that
    // position before it brings back (10, 20), or the second Minimize would return to (300, 400).
    g->MoveBy(10, 10, false);
    CGump::Restore(g);
    EXPECT_EQ(g->minimised, 0u);
    EXPECT_EQ(g->x, 10);
    EXPECT_EQ(g->y, 20);
    CGump::Minimize(g);
    EXPECT_EQ(g->x, 310);
    EXPECT_EQ(g->y, 410);
}

// The pointer over a plain gump asks for the cursor of object kind 0 (type 17); leaving it
// gives cursor 0.
TEST_F(GumpTree, PointerOverAndLeavingSetTheCursor) {
    g_LoginFlow.inGame = 1;
    TestGump* g = Top("G");
    g->OnMouseOver(1, 1);
    EXPECT_EQ(g_Mouse->requestedKind.load(), 17u);
    g->OnMouseLeave();
    EXPECT_EQ(g_Mouse->requestedKind.load(), 0u);
    // The login flow is global and the fixture's tear-down does not reset it, so the test does
    // this itself to keep inGame from reaching later tests.
    ResetLoginFlow();
}

}  // namespace
