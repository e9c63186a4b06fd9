// The world view's right button: a press walks towards the pointer (again every frame while it
// is held), a double click searches a path to the object under the pointer and walks it.
#include "MapGumpTestSupport.h"

namespace {

Bytes Walk(uint8_t direction, uint8_t sequence) {
    return {0x02, direction, sequence};
}

// The pointer straight above the centre points "up", which is north-west in the world.
TEST_F(MapGumpTest, TheRightButtonWalksTowardsThePointerWhileHeld) {
    constexpr uint8_t kNorthWest = 7;
    RightPress(320, 100);
    EXPECT_EQ(TakeSent(), Bytes{});
    g_Mouse->Update();
    EXPECT_EQ(TakeSent(), Walk(kNorthWest, 0));  // a turn first: the player faced east
    g_Mouse->Update();                           // the turn is not walked yet: no request
    EXPECT_EQ(TakeSent(), Bytes{});
    g_Walker->walked = g_Walker->pending;
    g_Mouse->Update();
    EXPECT_EQ(TakeSent(), Walk(kNorthWest, 1));
    RightRelease(320, 100);
    g_Walker->walked = g_Walker->pending;
    g_Mouse->Update();
    EXPECT_EQ(TakeSent(), Bytes{});
}

// A right click released without a frame between walks at its release, once the double-click
// time has let the click stand alone.
TEST_F(MapGumpTest, ALoneRightClickAsksForOneStepAtItsRelease) {
    constexpr uint8_t kSouthEast = 3;
    RightPress(320, 400);
    RightRelease(320, 400);
    EXPECT_EQ(view->rightState, 1u);
    Wait(501);  // the pending walk goes out in this frame
    EXPECT_EQ(TakeSent(), Walk(kSouthEast, 0));
    EXPECT_EQ(view->rightState, 0u);
}

struct PathCall {
    int32_t fromX, fromY, fromZ, toX, toY, toZ, limit, tolerance;
    bool operator==(const PathCall&) const = default;
};

struct MapGumpPathTest : MapGumpTest {
    static inline std::vector<PathCall> searches;
    static inline std::vector<bool> answers;
    static inline std::vector<std::string> calls;

    void SetUp() override {
        MapGumpTest::SetUp();
        searches.clear();
        calls.clear();
        g_MapGumpHooks.findPath = [](int32_t fx, int32_t fy, int32_t fz, int32_t tx, int32_t ty,
                                     int32_t tz, int32_t limit, int32_t tolerance) {
            searches.push_back({fx, fy, fz, tx, ty, tz, limit, tolerance});
            return searches.size() <= answers.size() && answers[searches.size() - 1];
        };
        g_MapGumpHooks.takePath = [] { calls.push_back("take"); };
        g_MapGumpHooks.freePath = [] { calls.push_back("free"); };
        goal = LandAt(104, 103);
        ShowAt(goal, kEmptyX, kEmptyY);
    }
    static void RightDoubleClick(int32_t x, int32_t y) {
        RightPress(x, y);
        RightRelease(x, y);
        RightPress(x, y);
        RightRelease(x, y);
    }
    CRenderObj* goal = nullptr;
};

// The exact tile first, then any tile next to it; when neither can be reached the player is
// told so and no path is followed.
TEST_F(MapGumpPathTest, ARightDoubleClickSearchesExactlyThenWithToleranceOne) {
    const PathCall exact = {100, 100, 0, 104, 103, 0, 500, 0};
    PathCall near = exact;
    near.tolerance = 1;
    struct Case {
        std::vector<bool> answers;
        std::vector<PathCall> searches;
        std::vector<std::string> calls;
        std::string text;
    } cases[] = {
        {{true}, {exact}, {"take"}, "Pathfinding!"},
        {{false, true}, {exact, near}, {"take"}, "Pathfinding!"},
        {{false, false}, {exact, near}, {"free"}, "Can't get there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::to_string(c.answers.size()));
        searches.clear();
        calls.clear();
        g_Player->DeleteOverheadTexts();
        answers = c.answers;
        RightDoubleClick(kEmptyX, kEmptyY);
        EXPECT_EQ(searches, c.searches);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(PlayerText(), c.text);
        EXPECT_EQ(TakeSent(), Bytes{});
    }
}

// The search starts where the steps asked for end: at the centre moved by every unconfirmed
// move (a turn moves nothing).
TEST_F(MapGumpPathTest, ThePathStartsWhereThePendingMovesEnd) {
    answers = {true};
    g_Walker->OnWalkKey(kEast + 1, 0);   // a move: the player faces east
    g_Walker->OnWalkKey(kSouth + 1, 0);  // a turn
    g_Walker->OnWalkKey(kSouth + 1, 0);  // a move south
    ASSERT_EQ(g_Walker->pending, 3);
    g_Walker->walked = 3;
    RightDoubleClick(kEmptyX, kEmptyY);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0], (PathCall{101, 101, 0, 104, 103, 0, 500, 0}));
}

// No search while a path is followed, while the walker is behind or being put right, for a
// point with nothing under it, or when the second press moved 5 pixels away.
TEST_F(MapGumpPathTest, NoPathIsSearchedWhileBusyOrWithoutAGoal) {
    answers = {true};
    struct Case {
        const char* name;
        bool pathActive;
        int32_t pending, walked;
        uint32_t resync;
        int32_t x, y;
    } cases[] = {
        {"path active", true, 0, 0, 0, kEmptyX, kEmptyY},
        {"walker behind", false, 1, 0, 0, kEmptyX, kEmptyY},
        {"resynchronising", false, 0, 0, 1, kEmptyX, kEmptyY},
        {"nothing there", false, 0, 0, 0, 5, 470},
    };
    static bool active;
    g_MapGumpHooks.pathActive = [] { return active; };
    for (const Case& c : cases) {
        active = c.pathActive;
        g_Walker->pending = c.pending;
        g_Walker->walked = c.walked;
        g_Walker->resync = c.resync;
        RightDoubleClick(c.x, c.y);
        EXPECT_EQ(searches.size(), 0u) << c.name;
    }
}

TEST_F(MapGumpPathTest, MovingFivePixelsBetweenTheRightPressesMakesNoDoubleClick) {
    answers = {true};
    for (int32_t d : {4, 5}) {
        searches.clear();
        RightPress(kEmptyX, kEmptyY);
        MoveTo(kEmptyX - d, kEmptyY);
        RightRelease(kEmptyX - d, kEmptyY);
        g_Walker->walked = g_Walker->pending = 0;
        TakeSent();
        RightPress(kEmptyX, kEmptyY);
        RightRelease(kEmptyX, kEmptyY);
        EXPECT_EQ(searches.size(), d == 4 ? 1u : 0u) << d;
        Wait(501);
        g_Walker->walked = g_Walker->pending = 0;
        TakeSent();
    }
}

// The right release gives up the capture, unless a dragged item holds it (the drag gump passes
// the right button on to the world view while it carries the item).
TEST_F(MapGumpTest, TheRightReleaseGivesUpTheCaptureButNotADraggedItems) {
    RightPress(320, 400);
    EXPECT_EQ(g_Mouse->captureGump.Get(), view);
    RightRelease(320, 400);
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);

    PutItem();
    Press(kItemX, kItemY);
    MoveTo(kItemX + 5, kItemY);
    CGump* drag = g_World->dragGump.Get();
    ASSERT_NE(drag, nullptr);
    ASSERT_EQ(g_Mouse->captureGump.Get(), drag);
    view->OnRButtonDown(kItemX, kItemY);
    view->OnRButtonUp(kItemX, kItemY);
    EXPECT_EQ(g_Mouse->captureGump.Get(), drag);
    delete drag;
}

}  // namespace
