/*
 * Covers the status windows of the player and of other mobiles: how gauges are filled, where a
 * window opens, how dragged bars snap together into groups, and how a name is edited. A drag runs
 * as press, move, release; the move finds a snap target and places the bar against it, and only
 * the release joins the two. A group is a chain through nextInGroup whose first member, the head,
 * also records the outermost bars, while the side links tell which bars touch. Closing a bar or
 * taking it out must repair all of these, so the tests check both ends of a link. Bars of other
 * mobiles also share one list of limited length.
 */
#include "ingame/CStatusGump.h"

#include <cstring>

#include "ItemWindowsKit.h"
#include "gump/CInputControlGump.h"

namespace {

// Pixel values that tell the empty part of a gauge from the filled part.
constexpr uint16_t kEmptyGauge = 0x0703, kFullGauge = 0x0704;

class StatusGumps : public ItemWindowFixture {
protected:
    // Windows first, then the mobiles they show, and the base fixture last.
    void TearDown() override {
        while (Manager().head) delete Manager().head;
        for (CMobile* m : mobiles) m->Release();
        mobiles.clear();
        ItemWindowFixture::TearDown();
    }
    // The serial is 0x100 plus the number made so far, so the first is 0x100; the fixture keeps
    // each one to release it at the end.
    CMobile* Mobile() {
        mobiles.push_back(new CMobile(0x00000100 + static_cast<uint32_t>(mobiles.size()), 400, 0));
        return mobiles.back();
    }
    // Another mobile's bar (150 x 50), placed with its top-left at (x, y).
    CStatusGump* Bar(int32_t x, int32_t y) {
        // The constructor places the bar by the pointer, so the wanted position is written over it
        // afterwards.
        auto* bar = new CStatusGump(Mobile(), true);
        bar->AddToParent(nullptr);
        bar->x = x;
        bar->y = y;
        return bar;
    }
    // Dragged by the pointer from its top-left to (x, y), then released.
    static void DragTo(CStatusGump* bar, int32_t x, int32_t y) {
        // Mouse positions count from the bar's own corner. Grabbed at 0, 0, the bar's corner lands
        // on x, y, unless the move snaps it elsewhere.
        bar->OnLButtonDown(0, 0);
        bar->OnMouseMove(x - bar->x, y - bar->y);
        bar->OnLButtonUp(0, 0);
    }
    static StatusBlock Named(const char* name) {
        StatusBlock block;
        std::snprintf(block.name, sizeof block.name, "%s", name);
        return block;
    }
    std::vector<CMobile*> mobiles;
};

TEST_F(StatusGumps, AGaugeFillsItsShareOfTheWidth) {
    struct Case {
        uint32_t current, maximum;
        int32_t fill;
    };
    // The share is rounded down: 109 * 50 / 100 = 54.5 gives 54. More than the maximum is cut to
    // the full width, and a maximum of 0 counts as full, which also avoids a division by zero.
    const Case cases[] = {{50, 100, 54}, {0, 100, 0}, {100, 100, 109}, {150, 100, 109},
                          {5, 0, 109},   {1, 109, 1}, {108, 109, 108}};
    for (const Case& c : cases)
        EXPECT_EQ(StatusBarFill(109, c.current, c.maximum), c.fill)
            << c.current << "/" << c.maximum;
}

TEST_F(StatusGumps, TheFullGaugeEndsOnItsLastFilledColumn) {
    auto* own = new CStatusGump(player, true);
    StatusBlock block = Named("Ardo");
    block.pair1Current = 50;
    block.pair1Maximum = 100;
    own->TakeRecord(block, false);
    const Bitmap16* bar = own->frames[1].picture.get();
    // Pair 1 at y 12: {34, 12, 87, 22} full, the rest of the 109 columns empty.
    EXPECT_EQ(PixelOf(bar, 34, 12), kFullGauge);
    EXPECT_EQ(PixelOf(bar, 87, 22), kFullGauge);
    EXPECT_EQ(PixelOf(bar, 88, 12), kEmptyGauge);
    EXPECT_EQ(PixelOf(bar, 34, 23), 0x0701);  // below the gauge: the bar's art
    // Pair 2 (0 of 0) is full, at y 25.
    EXPECT_EQ(PixelOf(bar, 142, 25), kFullGauge);
    delete own;
}

TEST_F(StatusGumps, WithoutANameBothFacesAreBareArt) {
    auto* own = new CStatusGump(player, true);
    // This point lies inside the first gauge, so any gauge drawn before a name arrives would show
    // here.
    EXPECT_EQ(PixelOf(own->frames[1].picture.get(), 40, 15), 0x0701);
    EXPECT_EQ(own->width, 272);  // 270 rounded up to a multiple of 8
    EXPECT_EQ(own->minimisedWidth, 160);
    delete own;
}

TEST_F(StatusGumps, ANameIsTerminatedWithinItsField) {
    auto* own = new CStatusGump(player, false);
    StatusBlock block;
    // Fills the field to its last byte without a terminator, as a record from outside might. The
    // copy must end within 30 bytes, hence 29 characters.
    std::memset(block.name, 'a', sizeof block.name);
    own->TakeRecord(block, false);
    EXPECT_EQ(std::strlen(own->block.name), 29u);
    delete own;
}

TEST_F(StatusGumps, TheNinthBarOfAnotherMobilePushesTheOldestOut) {
    auto* own = new CStatusGump(player, false);
    own->AddToParent(nullptr);
    std::vector<GumpRef<>> bars;
    for (int i = 0; i < 8; ++i) bars.emplace_back(Bar(0, 0));
    EXPECT_EQ(OtherStatusGumps.count, 8);
    // The list holds eight bars, so the ninth closes the first and the others move down one place,
    // leaving the newest at index 7. The player's own window is open too but does not count.
    bars.emplace_back(Bar(0, 0));
    EXPECT_FALSE(bars[0]);
    for (int i = 1; i < 9; ++i) EXPECT_TRUE(bars[i]) << i;
    EXPECT_EQ(OtherStatusGumps.count, 8);
    EXPECT_EQ(OtherStatusGumps.gumps[7], bars[8].Get());
    GumpRef<> ownRef(own);
    EXPECT_TRUE(ownRef);
}

TEST_F(StatusGumps, AGumpOpensOnThePointerInsideTheScreen) {
    struct Case {
        int32_t pointerX, pointerY;
        bool own, minimised;
        int32_t x, y;
    };
    // The offset from the pointer is half the small bar even when the full face opens: 300 - 80 =
    // 220, with the player's bar 160 wide. Only the limits at the screen edges use the size of the
    // face that is shown.
    const Case cases[] = {
        {5, 5, false, true, 0, 0},
        {630, 470, false, true, 489, 429},  // 639 - 150, 479 - 50
        {100, 100, false, true, 25, 75},
        {630, 5, true, false, 367, 0},      // the full face: 639 - 272
        {300, 470, true, false, 220, 339},  // 479 - 140
    };
    for (const Case& c : cases) {
        PointAt(c.pointerX, c.pointerY);
        auto* gump = new CStatusGump(c.own ? static_cast<CMobile*>(player) : Mobile(), c.minimised);
        EXPECT_EQ(gump->x, c.x) << c.pointerX << "," << c.pointerY;
        EXPECT_EQ(gump->y, c.y) << c.pointerX << "," << c.pointerY;
        EXPECT_EQ(gump->minimised, c.minimised ? 1u : 0u);
        delete gump;
    }
}

TEST_F(StatusGumps, ADraggedBarSnapsFlushAgainstTheNearestSide) {
    struct Case {
        int32_t dx, dy;
        uint8_t side;
        int32_t x, y;
    };
    // dx and dy are the moved bar's offset from a standing bar of 150 x 50 at 100, 100. In these
    // cases the longer offset picks the side: 10, 3 goes to the right at 100 + 150 = 250. At 150,
    // 0 the bars no longer overlap, so there is nothing to snap to.
    const Case cases[] = {
        {10, 3, CStatusGump::kRight, 250, 100},   {-10, 3, CStatusGump::kLeft, -50, 100},
        {3, 10, CStatusGump::kBelow, 100, 150},   {3, -10, CStatusGump::kAbove, 100, 50},
        {149, 49, CStatusGump::kRight, 250, 100}, {150, 0, CStatusGump::kNone, 250, 100},
    };
    for (const Case& c : cases) {
        CStatusGump* still = Bar(100, 100);
        CStatusGump* moved = Bar(400, 300);
        // Checked before the release, because snapping already happens during the move.
        moved->OnLButtonDown(0, 0);
        moved->OnMouseMove(100 + c.dx - 400, 100 + c.dy - 300);
        if (c.side == CStatusGump::kNone) {
            EXPECT_EQ(moved->snapTarget, nullptr);
        } else {
            EXPECT_EQ(moved->snapTarget, still) << c.dx << "," << c.dy;
            EXPECT_EQ(moved->snapSide, c.side) << c.dx << "," << c.dy;
            EXPECT_EQ(moved->x, c.x) << c.dx << "," << c.dy;
            EXPECT_EQ(moved->y, c.y) << c.dx << "," << c.dy;
        }
        moved->OnLButtonUp(0, 0);
        delete moved;
        delete still;
    }
}

TEST_F(StatusGumps, ReleasedSnappedBarsFormAGroupHeadedByTheOneThatStoodStill) {
    CStatusGump* a = Bar(100, 100);
    CStatusGump* b = Bar(400, 300);
    // Overlaps the first bar by an offset of 10, 3, so it snaps to its right at 250, 100.
    DragTo(b, 110, 103);
    EXPECT_EQ(b->x, 250);
    EXPECT_EQ(a->group, a);
    EXPECT_EQ(b->group, a);
    EXPECT_EQ(a->nextInGroup, b);
    EXPECT_EQ(a->right, b);
    EXPECT_EQ(b->left, a);
    EXPECT_EQ(a->leftmost, a);
    EXPECT_EQ(a->rightmost, b);
    // A third below the first closes the corner with the second's right neighbour below it.
    CStatusGump* c = Bar(400, 300);
    DragTo(c, 103, 140);
    EXPECT_EQ(c->top, a);
    EXPECT_EQ(a->bottom, c);
    EXPECT_EQ(c->group, a);
    EXPECT_EQ(a->bottommost, c);
    CStatusGump* d = Bar(400, 300);
    // Snaps below b to 250, 150, which also puts it flush against c at 100, 150. Both links must
    // be set although only b was the snap target.
    DragTo(d, 255, 140);  // below b, and so right of c
    EXPECT_EQ(d->left, c);
    EXPECT_EQ(d->top, b);
    EXPECT_EQ(b->bottom, d);
    EXPECT_EQ(c->nextInGroup, d);

    // Leaving: the head's extremes are made again over who is left.
    d->LeaveGroup();
    EXPECT_EQ(b->bottom, nullptr);
    EXPECT_EQ(c->right, nullptr);
    EXPECT_EQ(d->group, nullptr);
    EXPECT_EQ(a->rightmost, b);
    // b and c no longer share a side, yet they stay one group: membership follows the chain and
    // not the side links.
    a->LeaveGroup();  // the head: the next one heads the rest
    EXPECT_EQ(b->group, b);
    EXPECT_EQ(c->group, b);
    EXPECT_EQ(b->nextInGroup, c);
    EXPECT_EQ(b->left, nullptr);
    EXPECT_EQ(c->top, nullptr);
    EXPECT_EQ(b->topmost, b);
    EXPECT_EQ(b->bottommost, c);
    // A group needs two members, so the last one also loses its head, chain and extremes.
    c->LeaveGroup();  // one is left: no group at all
    EXPECT_EQ(b->group, nullptr);
    EXPECT_EQ(b->nextInGroup, nullptr);
    EXPECT_EQ(b->leftmost, nullptr);
}

TEST_F(StatusGumps, ABarWhoseSnapTargetClosesMeanwhileJoinsNothingOnRelease) {
    CStatusGump* still = Bar(100, 100);
    CStatusGump* moved = Bar(400, 300);
    moved->OnLButtonDown(0, 0);
    moved->OnMouseMove(110 - 400, 103 - 300);
    ASSERT_EQ(moved->snapTarget, still);
    // The deleted bar has to clear itself from the other's snapTarget; otherwise the release would
    // join a bar that is gone.
    delete still;  // its mobile left the world while the other bar was dragged
    EXPECT_EQ(moved->snapTarget, nullptr);
    moved->OnLButtonUp(0, 0);
    EXPECT_EQ(moved->group, nullptr);
    EXPECT_EQ(moved->left, nullptr);
}

TEST_F(StatusGumps, AGroupMovesAndClosesAsOne) {
    CStatusGump* a = Bar(100, 100);
    CStatusGump* b = Bar(400, 300);
    DragTo(b, 110, 103);
    CStatusGump* c = Bar(400, 300);
    DragTo(c, 103, 140);
    b->OnLButtonDown(10, 10);
    // 20 right and 5 down of the grab point, and every member must move by the same amount.
    b->OnMouseMove(30, 15);
    b->OnLButtonUp(30, 15);
    EXPECT_EQ(a->x, 120);
    EXPECT_EQ(a->y, 105);
    EXPECT_EQ(b->x, 270);
    EXPECT_EQ(c->x, 120);
    EXPECT_EQ(c->y, 155);
    // Bounded by the group's outer members: the rightmost stops at 589.
    b->OnLButtonDown(0, 0);
    // b stands at 270 and may go to 589, so only 319 of the 500 are used; a goes from 120 to 439.
    b->OnMouseMove(500, 0);
    EXPECT_EQ(b->x, 589);
    EXPECT_EQ(a->x, 439);
    b->OnLButtonUp(0, 0);

    GumpRef<> refs[] = {a, b, c};
    CStatusGump* alone = Bar(0, 400);
    // A right click on one member closes the whole group and leaves the separate bar open.
    b->OnRButtonUp(1, 1);
    for (GumpRef<>& ref : refs) EXPECT_FALSE(ref);
    EXPECT_EQ(Manager().head, alone);
}

TEST_F(StatusGumps, DoubleClickingAGroupedBarTakesItOutHangingOnThePointer) {
    CStatusGump* a = Bar(100, 100);
    CStatusGump* b = Bar(400, 300);
    DragTo(b, 110, 103);
    // Puts a second between the press of the drag and the two clicks below, so that only these two
    // form the double click.
    headless::AdvanceClock(1000);
    b->OnLButtonDown(5, 5);
    b->OnLButtonUp(5, 5);
    b->OnLButtonDown(5, 5);
    b->OnLButtonUp(5, 5);
    EXPECT_EQ(b->group, nullptr);
    EXPECT_EQ(a->group, nullptr);
    EXPECT_EQ(b->clicks.held, 1u);
    // The bar is held by its centre, half of 150 x 50, and stays captured although the button is
    // already up.
    EXPECT_EQ(b->grabX, 75);
    EXPECT_EQ(b->grabY, 25);
    EXPECT_EQ(Captured(), b);
    EXPECT_EQ(b->minimised, 1u);
}

TEST_F(StatusGumps, DoubleClickingThePlayersBarRestoresTheFullFace) {
    PointAt(100, 100);
    auto* own = new CStatusGump(player, true);
    own->AddToParent(nullptr);
    own->OnLButtonDown(5, 5);
    own->OnLButtonUp(5, 5);
    own->OnLButtonDown(5, 5);
    own->OnLButtonUp(5, 5);
    EXPECT_EQ(own->minimised, 0u);
    EXPECT_EQ(own->x, 20);  // where it opened: 100 - 80, 100 - 25
    EXPECT_EQ(own->y, 75);
    // Another mobile's bar has no full face to go to.
    CStatusGump* other = Bar(300, 300);
    other->OnLButtonDown(5, 5);
    other->OnLButtonUp(5, 5);
    other->OnLButtonDown(5, 5);
    other->OnLButtonUp(5, 5);
    EXPECT_EQ(other->minimised, 1u);
}

TEST_F(StatusGumps, ARenameRecordShowsAnEditorWhoseEnterSendsTheName) {
    CMobile* pet = Mobile();
    auto* bar = new CStatusGump(pet, true);
    bar->AddToParent(nullptr);
    bar->TakeRecord(Named("Rex"), true);
    ASSERT_NE(bar->nameEditor, nullptr);
    EXPECT_STREQ(bar->nameEditor->text, "Rex");
    EXPECT_EQ(bar->nameEditor->maxLength, 30);
    EXPECT_EQ(bar->nameEditor->width, 150 - 32);
    // The name goes to the editor only; the bar's own copy stays empty.
    EXPECT_STREQ(bar->block.name, "");
    bar->TakeRecord(Named("Rex"), true);  // one editor only
    // The bar has two children in all, so the second record must not have added another editor.
    EXPECT_EQ(bar->firstChild->next->next, nullptr);
    bar->nameEditor->SetText("Fido");
    bar->OnEnter();
    Bytes expected{0x75, 0x00, 0x00, 0x01, 0x00, 'F', 'i', 'd', 'o'};
    // The command byte and serial take 5 bytes and the name is padded with zeros to 30, which
    // makes 35.
    expected.resize(35, 0);
    EXPECT_EQ(Wire(), expected);
}

TEST_F(StatusGumps, MoveByHoldsAGroupByItsOuterMembers) {
    // A group whose outer members stand at x 50 and 500 and at y 10 and 400; the moved member
    // is 150 x 50 at (100, 200).
    struct Case {
        int32_t dx, dy, x, y;
    };
    const Case cases[] = {
        {100, 0, 189, 200},   // the rightmost's 500 would pass 589
        {-300, 0, -50, 200},  // the leftmost's 50 would pass 50 - 150
        {0, 50, 100, 229},    // the bottommost's 400 would pass 429
        {0, -100, 100, 190},  // the topmost's 10 would pass 50 - 50
        {20, 10, 120, 210},
    };
    for (const Case& c : cases) {
        CStatusGump* moved = Bar(100, 200);
        CStatusGump* left = Bar(50, 300);
        CStatusGump* right = Bar(500, 300);
        CStatusGump* up = Bar(300, 10);
        CStatusGump* down = Bar(300, 400);
        // The group is linked by hand, so these tests need no snapping. The moved bar is its head
        // and therefore holds the outermost members that MoveBy looks up.
        moved->group = left->group = right->group = up->group = down->group = moved;
        moved->nextInGroup = left;
        left->nextInGroup = right;
        right->nextInGroup = up;
        up->nextInGroup = down;
        moved->leftmost = left;
        moved->rightmost = right;
        moved->topmost = up;
        moved->bottommost = down;
        // The whole step is cut to what the outer member allows: 500 may only go to 589, so 100
        // becomes 89 and the moved bar ends at 189.
        moved->MoveBy(c.dx, c.dy, true);
        EXPECT_EQ(moved->x, c.x) << c.dx << "," << c.dy;
        EXPECT_EQ(moved->y, c.y) << c.dx << "," << c.dy;
        for (CStatusGump* g : {moved, left, right, up, down}) delete g;
    }
    CStatusGump* alone = Bar(100, 200);
    alone->MoveBy(700, 0, true);
    // A bar without a group stops at 590, one column farther than the outer member of a group.
    EXPECT_EQ(alone->x, 590);
}

}  // namespace
