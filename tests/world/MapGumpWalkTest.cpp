// The world view's right button: a press walks towards the pointer (again every frame while it
// is held), a double click searches a path to the object under the pointer and walks it.
#include <utility>
#include <vector>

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

// A right double click on the land at (104, 103), which the tests wall in; the real path
// finder searches the flat land around the player at (100, 100, 0).
struct MapGumpPathTest : MapGumpTest {
    static constexpr int32_t kGoalX = 104, kGoalY = 103;
    static constexpr int32_t kUntouched = -1;  // expansions before any search

    void SetUp() override {
        MapGumpTest::SetUp();
        goal = LandAt(kGoalX, kGoalY);
        ShowAt(goal, kEmptyX, kEmptyY);
        g_PathFinder->expansions = kUntouched;
    }
    static void RightDoubleClick(int32_t x, int32_t y) {
        RightPress(x, y);
        RightRelease(x, y);
        RightPress(x, y);
        RightRelease(x, y);
    }
    void Wall(int32_t x, int32_t y) { Put(x, y, 0, 0x40, 20); }
    // The tiles of the path taken, from the node the player walks from.
    static std::vector<std::pair<int32_t, int32_t>> PathTiles() {
        std::vector<std::pair<int32_t, int32_t>> tiles;
        for (const PathNode* n = g_PathFinder->currentNode; n && tiles.size() < 1000; n = n->next)
            tiles.push_back({n->x, n->y});
        return tiles;
    }
    CRenderObj* goal = nullptr;
};

enum class PathScene { kOpen, kGoalWalled, kRingTwoOut };
struct PathCase {
    const char* name;
    PathScene scene;
    bool taken;
    bool endsOnGoal;
    const char* text;
};

struct MapGumpPathSceneTest : MapGumpPathTest, ::testing::WithParamInterface<PathCase> {};

// The exact tile first; a walled goal is reached on a tile next to it; a goal walled in by a
// ring two tiles out cannot be reached within 500 nodes, and the player is told so.
TEST_P(MapGumpPathSceneTest, ARightDoubleClickSearchesExactlyThenWithToleranceOne) {
    const PathCase& c = GetParam();
    if (c.scene == PathScene::kGoalWalled) Wall(kGoalX, kGoalY);
    if (c.scene == PathScene::kRingTwoOut)
        for (int32_t dx = -2; dx <= 2; ++dx)
            for (int32_t dy = -2; dy <= 2; ++dy)
                if (std::abs(dx) == 2 || std::abs(dy) == 2) Wall(kGoalX + dx, kGoalY + dy);
    RightDoubleClick(kEmptyX, kEmptyY);
    EXPECT_EQ(PlayerText(), c.text);
    EXPECT_EQ(TakeSent(), Bytes{});  // the path is walked by the frame ticks
    EXPECT_EQ(g_PathFinder->goalX, kGoalX);
    EXPECT_EQ(g_PathFinder->goalY, kGoalY);
    EXPECT_EQ(g_PathFinder->goalZ, 0);
    EXPECT_EQ(g_PathFinder->active, c.taken ? 1u : 0u);
    if (!c.taken) {
        EXPECT_EQ(g_PathFinder->currentNode, nullptr);
        EXPECT_EQ(g_PathFinder->expansions, 501);  // both searches ran into the limit
        return;
    }
    const auto tiles = PathTiles();
    ASSERT_GE(tiles.size(), 2u);
    EXPECT_EQ(tiles.front(), std::make_pair(100, 100));
    EXPECT_EQ(g_PathFinder->currentNode->direction, kEast);  // the player's facing
    const auto [lastX, lastY] = tiles.back();
    if (c.endsOnGoal) {
        EXPECT_EQ(tiles.back(), std::make_pair(kGoalX, kGoalY));
    } else {
        EXPECT_NE(tiles.back(), std::make_pair(kGoalX, kGoalY));
        EXPECT_LE(std::abs(lastX - kGoalX), 1);
        EXPECT_LE(std::abs(lastY - kGoalY), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MapGumpPathSceneTest,
    ::testing::Values(PathCase{"Open", PathScene::kOpen, true, true, "Pathfinding!"},
                      PathCase{"GoalWalled", PathScene::kGoalWalled, true, false, "Pathfinding!"},
                      PathCase{"RingTwoOut", PathScene::kRingTwoOut, false, false,
                               "Can't get there"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// The search starts where the steps asked for end: at the centre moved by every unconfirmed
// move (a turn moves nothing).
TEST_F(MapGumpPathTest, ThePathStartsWhereThePendingMovesEnd) {
    g_Walker->OnWalkKey(kEast + 1, 0);   // a move: the player faces east
    g_Walker->OnWalkKey(kSouth + 1, 0);  // a turn
    g_Walker->OnWalkKey(kSouth + 1, 0);  // a move south
    ASSERT_EQ(g_Walker->pending, 3);
    g_Walker->walked = 3;
    RightDoubleClick(kEmptyX, kEmptyY);
    ASSERT_EQ(g_PathFinder->active, 1u);
    const PathNode* start = g_PathFinder->currentNode;
    EXPECT_EQ(start->x, 101);
    EXPECT_EQ(start->y, 101);
    EXPECT_EQ(start->z, 0);
    EXPECT_EQ(start->parent, nullptr);
    EXPECT_EQ(PathTiles().back(), std::make_pair(kGoalX, kGoalY));
}

// No search while a path is followed, while the walker is behind or being put right, or for a
// point with nothing under it.
TEST_F(MapGumpPathTest, NoPathIsSearchedWhileBusyOrWithoutAGoal) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_PathFinder->FreePathLists();
        const PathNode* followed = nullptr;
        if (c.pathActive) {
            g_PathFinder->TakePath(g_PathFinder->FindPath(100, 100, 0, 101, 100, 0, 500, 0));
            ASSERT_EQ(g_PathFinder->active, 1u);
            followed = g_PathFinder->currentNode;
        }
        g_PathFinder->expansions = kUntouched;
        g_Walker->pending = c.pending;
        g_Walker->walked = c.walked;
        g_Walker->resync = c.resync;
        RightDoubleClick(c.x, c.y);
        EXPECT_EQ(g_PathFinder->expansions, kUntouched);
        EXPECT_EQ(g_PathFinder->currentNode, followed);
        EXPECT_EQ(PlayerText(), "");
        Wait(501);
        TakeSent();
    }
}

TEST_F(MapGumpPathTest, MovingFivePixelsBetweenTheRightPressesMakesNoDoubleClick) {
    for (int32_t d : {4, 5}) {
        g_PathFinder->FreePathLists();
        g_PathFinder->expansions = kUntouched;
        RightPress(kEmptyX, kEmptyY);
        MoveTo(kEmptyX - d, kEmptyY);
        RightRelease(kEmptyX - d, kEmptyY);
        g_Walker->walked = g_Walker->pending = 0;
        TakeSent();
        RightPress(kEmptyX, kEmptyY);
        RightRelease(kEmptyX, kEmptyY);
        EXPECT_EQ(g_PathFinder->expansions != kUntouched, d == 4) << d;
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
