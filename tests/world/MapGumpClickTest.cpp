// The world view's left button: clicks name, double clicks use or attack, a press that moves or
// is held picks up, Alt follows, and an armed target cursor takes the click as its answer.
#include "MapGumpTestSupport.h"
#include "gump/GumpFactory.h"
#include "ingame/CStatusGump.h"
#include "net/LoginFlow.h"
#include "net/TargetResponse.h"

namespace {

const Bytes kClickItem = {0x09, 0x40, 0x00, 0x05, 0x00};
const Bytes kUseItem = {0x06, 0x40, 0x00, 0x05, 0x00};
const Bytes kPickUpItem = {0x07, 0x40, 0x00, 0x05, 0x00, 0x00, 0x01};

Bytes Twice(const Bytes& b) {
    Bytes all = b;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// Two clicks within the double-click time (500 ms here: no desktop setting) use the item once
// and never name it; further apart they are two clicks, each named once its time has passed.
TEST_F(MapGumpTest, TwoClicksWithinTheDoubleClickTimeUseFurtherApartTheyName) {
    struct Case {
        uint32_t gap;
        Bytes sent;
    } cases[] = {
        {200, kUseItem},
        {500, kUseItem},
        {501, Twice(kClickItem)},
    };
    PutItem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Click(kItemX, kItemY);
        Wait(c.gap);
        Click(kItemX, kItemY);
        Wait(501);
        EXPECT_EQ(TakeSent(), c.sent);
    }
}

// The desktop's double-click time holds from the world view's making.
TEST_F(MapGumpTest, TheDesktopsDoubleClickTimeSeparatesTheClicks) {
    desktop.Write("gtk-3.0/settings.ini", "[Settings]\ngtk-double-click-time=300\n");
    delete view;
    view = new CMapGump;
    view->AddToParent(nullptr);
    EXPECT_EQ(view->doubleClickTime, 300u);
    PutItem();
    Click(kItemX, kItemY);
    Wait(301);
    Click(kItemX, kItemY);
    Wait(301);
    EXPECT_EQ(TakeSent(), Twice(kClickItem));
}

TEST_F(MapGumpTest, OneClickIsNamedOnlyOnceTheDoubleClickTimeHasPassed) {
    PutItem();
    Click(kItemX, kItemY);
    Wait(500);
    EXPECT_EQ(TakeSent(), Bytes{});
    Wait(1);
    EXPECT_EQ(TakeSent(), kClickItem);
    Wait(1000);
    EXPECT_EQ(TakeSent(), Bytes{});
}

TEST_F(MapGumpTest, ClicksOnEmptyGroundDoNothing) {
    Click(kEmptyX, kEmptyY);
    Wait(501);
    Click(kEmptyX, kEmptyY);
    Click(kEmptyX, kEmptyY);
    Wait(501);
    EXPECT_EQ(TakeSent(), Bytes{});
}

// The second press of a double click names no object of its own: the object under the first
// press is used even when the second lands elsewhere.
TEST_F(MapGumpTest, ADoubleClickUsesTheObjectOfTheFirstPress) {
    PutItem();
    Click(kItemX, kItemY);
    Click(kEmptyX - 3, kEmptyY);
    EXPECT_EQ(TakeSent(), kUseItem);
}

// The player and mobiles are used in peace; in war mode another mobile is attacked.
TEST_F(MapGumpTest, DoubleClicksUseInPeaceAndAttackInWar) {
    PutItem();
    PutOtherMobile();
    ShowTheWorld();
    struct Case {
        const char* name;
        int32_t x, y;
        uint32_t warMode;
        Bytes sent;
    } cases[] = {
        {"item", kItemX, kItemY, 1, kUseItem},
        {"mobile in peace", kMobX, kMobY, 0, Msg(0x06, {Serial(kMob)})},
        {"mobile in war", kMobX, kMobY, 1, Msg(0x05, {Serial(kMob)})},
        {"player in war", kPlayerX, kPlayerY, 1, Msg(0x06, {Serial(kPlayerSerial)})},
    };
    for (const Case& c : cases) {
        g_Player->warMode = c.warMode;
        Click(c.x, c.y);
        Click(c.x, c.y);
        EXPECT_EQ(TakeSent(), c.sent) << c.name;
    }
}

// A press that moves 5 pixels from its point in x or y picks the item up at once; 4 pixels
// leave it a click.
TEST_F(MapGumpTest, MovingFivePixelsWhilePressedPicksUpFourDoesNot) {
    struct Case {
        int32_t dx, dy;
        bool picksUp;
    } cases[] = {
        {4, 0, false}, {0, -4, false}, {-4, 4, false}, {5, 0, true}, {0, -5, true}, {-5, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        PutItem();
        Press(kItemX, kItemY);
        MoveTo(kItemX + c.dx, kItemY + c.dy);
        if (c.picksUp) {
            EXPECT_EQ(TakeSent(), kPickUpItem);
            EXPECT_EQ(g_World->FindObject(kItem), nullptr);
            ASSERT_NE(g_World->dragGump, nullptr);
            EXPECT_EQ(g_Mouse->captureGump.Get(), g_World->dragGump.Get());
            EXPECT_EQ(view->dragging, 0u);
            // The drop is the drag gump's; the world view forgets its press.
            delete g_World->dragGump.Get();
            g_World->pickUpPending = 0;
            view->OnLButtonUp(kItemX, kItemY);
        } else {
            EXPECT_EQ(TakeSent(), Bytes{});
            Release(kItemX + c.dx, kItemY + c.dy);
            Wait(501);
            EXPECT_EQ(TakeSent(), kClickItem);
        }
        Wait(1000);
        EXPECT_EQ(TakeSent(), Bytes{});
    }
}

TEST_F(MapGumpTest, APressHeldPastTheDoubleClickTimePicksUpAndItsReleaseIsNoClick) {
    PutItem();
    Press(kItemX, kItemY);
    Wait(500);
    EXPECT_EQ(TakeSent(), Bytes{});
    Wait(1);
    EXPECT_EQ(TakeSent(), kPickUpItem);
    delete g_World->dragGump.Get();
    view->OnLButtonUp(kItemX, kItemY);
    Wait(1000);
    EXPECT_EQ(TakeSent(), Bytes{});
}

// Only one pick-up at a time, and only of what can be moved.
TEST_F(MapGumpTest, ADragPicksUpNothingWhileAPickUpIsPendingOrTheItemIsFixed) {
    struct Case {
        const char* name;
        uint32_t pending;
        uint8_t weight;
    } cases[] = {{"pending", 1, 0}, {"too heavy", 0, 255}};
    for (const Case& c : cases) {
        FixtureItem tile;
        tile.weight = c.weight;
        SetTile(kItemGraphic, tile);
        PutItem();
        g_World->pickUpPending = c.pending;
        Press(kItemX, kItemY);
        MoveTo(kItemX + 9, kItemY);
        Release(kItemX + 9, kItemY);
        Wait(1000);
        EXPECT_EQ(TakeSent(), Bytes{}) << c.name;
        EXPECT_NE(g_World->FindObject(kItem), nullptr) << c.name;
    }
}

TEST_F(MapGumpTest, ADeadPlayersDragDoesNothingAndItsReleaseIsNoClick) {
    PutItem();
    PutOtherMobile();
    g_Player->graphic = 402;
    for (auto [x, y] : {std::pair{kItemX, kItemY}, std::pair{kMobX, kMobY}}) {
        Press(x, y);
        MoveTo(x + 6, y);
        EXPECT_EQ(view->dragging, 0u);
        Release(x + 6, y);
        Wait(1000);
        EXPECT_EQ(TakeSent(), Bytes{});
    }
    EXPECT_NE(g_World->FindObject(kItem), nullptr);
    EXPECT_EQ(g_World->dragGump, nullptr);
}

// A status bar of the factory's kind, as the status gump's creator makes it.
// Dragging a mobile pulls its status bar off it: the open one, or a new minimised one, hangs on
// the pointer by the middle of its small face while the server is asked for the status.
TEST_F(MapGumpTest, DraggingAMobilePullsItsStatusBarAndAsksForItsStatus) {
    CMobile* mobile = PutOtherMobile();
    ShowTheWorld();
    const Bytes query = {0x34, 0x56, 0x45, 0x4C, 0x44, 0x04, 0x00, 0x00, 0x02, 0x00};

    Press(kMobX, kMobY);
    MoveTo(kMobX, kMobY + 5);
    EXPECT_EQ(TakeSent(), query);
    CStatusGump* bar = FindStatusGump(mobile);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent, nullptr);
    EXPECT_EQ(bar->minimised, 1u);
    EXPECT_EQ(g_GumpManager->head, bar);
    EXPECT_EQ(bar->clicks.held, 1u);
    EXPECT_EQ(g_Mouse->captureGump.Get(), bar);

    // The release is the bar's, which gives up the capture; the next click in the world is
    // still a click.
    Release(kMobX, kMobY + 5);
    g_Mouse->ReleaseCapture(bar);
    PutItem();
    Click(kItemX, kItemY);
    Wait(501);
    EXPECT_EQ(TakeSent(), kClickItem);

    // The next drag finds the bar that is open and holds it by the middle of its small face.
    bar->clicks.held = 0;
    bar->minimisedWidth = 40;
    bar->minimisedHeight = 18;
    Press(kMobX, kMobY);
    Wait(501);
    EXPECT_EQ(TakeSent(), query);
    EXPECT_EQ(FindStatusGump(mobile), bar);
    EXPECT_EQ(bar->clicks.held, 1u);
    EXPECT_EQ(bar->grabX, 20);
    EXPECT_EQ(bar->grabY, 9);
}

// Alt with a click follows another mobile or stops following; with Ctrl as well it is a click.
TEST_F(MapGumpTest, AltClickFollowsAMobileAndOnThePlayerStopsFollowing) {
    PutOtherMobile();
    ShowTheWorld();
    headless::SetKeyDown(kVkAlt, true);

    Click(kPlayerX, kPlayerY);
    Wait(501);
    EXPECT_EQ(PlayerText(), "Not following.");

    // A path one tile east is being walked; following another mobile keeps it.
    g_PathFinder->TakePath(g_PathFinder->FindPath(100, 100, 0, 101, 100, 0, kPathNodeLimit, 0));
    ASSERT_EQ(g_PathFinder->active, 1u);
    const PathNode* walking = g_PathFinder->currentNode;
    Click(kMobX, kMobY);
    Wait(501);
    EXPECT_EQ(PlayerText(), "Now following.");
    EXPECT_EQ(g_Player->following, 1u);
    EXPECT_EQ(g_Player->followedSerial, kMob);
    EXPECT_EQ(g_PathFinder->active, 1u);
    EXPECT_EQ(g_PathFinder->currentNode, walking);

    Click(kPlayerX, kPlayerY);  // the active path goes with the following
    Wait(501);
    EXPECT_EQ(PlayerText(), "Stopped following.");
    EXPECT_EQ(g_Player->following, 0u);
    EXPECT_EQ(g_PathFinder->active, 0u);
    EXPECT_EQ(g_PathFinder->currentNode, nullptr);
    EXPECT_EQ(TakeSent(), Bytes{});

    headless::SetKeyDown(kVkControl, true);
    Click(kMobX, kMobY);
    Wait(501);
    EXPECT_EQ(TakeSent(), Msg(0x09, {Serial(kMob)}));
    EXPECT_EQ(g_Player->following, 0u);
    headless::SetKeyDown(kVkControl, false);
    headless::SetKeyDown(kVkAlt, false);
}

TEST_F(MapGumpTest, AltDoubleClickFollowsAnotherMobileAndGroupsWithIt) {
    PutOtherMobile();
    ShowTheWorld();
    headless::SetKeyDown(kVkAlt, true);
    Click(kPlayerX, kPlayerY);
    Click(kPlayerX, kPlayerY);
    EXPECT_EQ(TakeSent(), Msg(0x39, {Serial(kPlayerSerial), Serial(kPlayerSerial)}));
    EXPECT_EQ(PlayerText(), "");
    EXPECT_EQ(g_Player->following, 0u);

    Click(kMobX, kMobY);
    Click(kMobX, kMobY);
    EXPECT_EQ(TakeSent(), Msg(0x39, {Serial(kPlayerSerial), Serial(kMob)}));
    EXPECT_EQ(PlayerText(), "Now following mobile.");
    EXPECT_EQ(g_Player->following, 1u);
    EXPECT_EQ(g_Player->followedSerial, kMob);
    headless::SetKeyDown(kVkAlt, false);
}

// An armed target takes the next single click: an object for type 0, land too for type 1; the
// answer disarms the cursor. A double click while armed does nothing.
TEST_F(MapGumpTest, AClickWhileTheTargetIsArmedAnswersIt) {
    PutItem();
    CRenderObj* land = LandAt(103, 102);
    ASSERT_NE(land, nullptr);
    ShowAt(land, kEmptyX, kEmptyY);
    g_App->targetId = 0x01020304;
    const Bytes id = Serial(0x01020304);
    struct Case {
        uint32_t type;
        int32_t x, y;
        Bytes sent;
    } cases[] = {
        {0, kItemX, kItemY,
         Msg(0x6C, {{0x00}, id, Serial(kItem), {0x00, 101, 0x00, 100, 0x00, 0x00, 0x0F, 0x00}})},
        {1, kEmptyX, kEmptyY,
         Msg(0x6C, {{0x01}, id, Serial(0), {0x00, 103, 0x00, 102, 0x00, 0x00, 0x00, 0x00}})},
        {0, kEmptyX, kEmptyY, {}},  // land is no object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ArmTarget(c.type, SendTargetResponse);
        Click(c.x, c.y);
        Wait(501);
        EXPECT_EQ(TakeSent(), c.sent);
        EXPECT_EQ(IsTargetArmed(), c.sent.empty());
    }

    ArmTarget(0, SendTargetResponse);
    Click(kItemX, kItemY);
    Click(kItemX, kItemY);
    Wait(501);
    EXPECT_EQ(TakeSent(), Bytes{});
    EXPECT_TRUE(IsTargetArmed());
}

TEST_F(MapGumpTest, ThePointerOverTheWorldShowsTheTargetCursorWhileArmed) {
    g_LoginFlow.inGame = 1;
    MoveTo(kEmptyX, kEmptyY);
    EXPECT_EQ(g_Mouse->requestedKind.load(), 0u);
    ArmTarget(1, SendTargetResponse);
    MoveTo(kEmptyX + 1, kEmptyY);
    EXPECT_EQ(g_Mouse->requestedKind.load(), 19u);
    EXPECT_EQ(view->pointerX, kEmptyX + 1);
    g_LoginFlow.inGame = 0;
}

TEST_F(MapGumpTest, APressInTheWorldDropsTheMultiPreview) {
    g_MultiPreview->active = 1;
    Press(kEmptyX, kEmptyY);
    EXPECT_EQ(g_MultiPreview->active, 0u);
    EXPECT_FALSE(g_MultiPreview->HasComponents());
}

TEST_F(MapGumpTest, TheWorldViewCoversTheClientAreaAndIsNotLinkedByItsConstructor) {
    CMapGump other;
    EXPECT_EQ(other.parent, nullptr);
    EXPECT_NE(g_GumpManager->head, &other);
    EXPECT_NE(g_GumpManager->tail, &other);
    EXPECT_STREQ(other.name, "map gump");
    struct Case {
        int32_t x, y;
        bool hit;
    } cases[] = {{0, 0, true}, {639, 479, true}, {640, 0, false}, {0, 480, false}, {-1, 5, false}};
    for (const Case& c : cases) EXPECT_EQ(other.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_TRUE(other.IsMapGump());
    EXPECT_TRUE(other.AcceptsDrop());
    EXPECT_FALSE(other.ClosesOnEscape());
}

}  // namespace
