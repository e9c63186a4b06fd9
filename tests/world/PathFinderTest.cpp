// The path search on flat land around the player at (100, 100, 0), with walls of items.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "WalkerTestSupport.h"
#include "world/CPathFinder.h"

namespace {

using Tile = std::pair<int32_t, int32_t>;
using Tiles = std::vector<Tile>;

class PathFinderTest : public WalkerTest {
public:
    void SetUp() override {
        WalkerTest::SetUp();
        g_PathFinder.Construct();
    }
    void TearDown() override {
        g_PathFinder.Destroy();
        WalkerTest::TearDown();
    }
    void Walls(const Tiles& tiles) {
        for (auto [x, y] : tiles) Put(x, y, 0, 0x40, 20);
    }
    // Walls on the 8 tiles around (x, y).
    void WallAround(int32_t x, int32_t y) {
        for (int32_t d = 0; d < 8; ++d) Put(x + kStepX[d], y + kStepY[d], 0, 0x40, 20);
    }
    // A wall along x from y0 to y1.
    void WallAlongY(int32_t x, int32_t y0, int32_t y1) {
        for (int32_t y = y0; y <= y1; ++y) Put(x, y, 0, 0x40, 20);
    }
    static PathNode* Find(int32_t gx, int32_t gy, int32_t gz, int32_t limit = kPathNodeLimit,
                          int32_t tolerance = 0) {
        return g_PathFinder->FindPath(100, 100, 0, gx, gy, gz, limit, tolerance);
    }
    // The tiles of the path from the start, by the next links.
    static Tiles PathTiles(const PathNode* start) {
        Tiles tiles;
        for (const PathNode* n = start; n && tiles.size() < 10000; n = n->next)
            tiles.push_back({n->x, n->y});
        return tiles;
    }
    static const PathNode* Root(const PathNode* n) {
        while (n->parent) n = n->parent;
        return n;
    }
    // Every step of the path is one unit step that enters no wall, and a diagonal one only
    // with both side tiles free.
    static void ExpectWalkable(const Tiles& path, const Tiles& walls) {
        const std::set<Tile> blocked(walls.begin(), walls.end());
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_FALSE(blocked.count(path[i])) << "step " << i << " enters a wall";
            if (i == 0) continue;
            const int32_t dx = path[i].first - path[i - 1].first;
            const int32_t dy = path[i].second - path[i - 1].second;
            EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << "step " << i;
            if (dx && dy) {
                EXPECT_FALSE(blocked.count({path[i - 1].first + dx, path[i - 1].second}))
                    << "step " << i << " cuts a corner";
                EXPECT_FALSE(blocked.count({path[i - 1].first, path[i - 1].second + dy}))
                    << "step " << i << " cuts a corner";
            }
        }
    }
};

// Straight east every node has f = 5 and is taken next (among equal f the newest first), so the
// goal 5 tiles east is the 6th node taken; tolerance 1 stops one tile short; only z within 8 of
// the goal's counts; past the limit there is no answer.
TEST_F(PathFinderTest, TheSearchEndsWithinToleranceAndTheNodeLimit) {
    struct Case {
        const char* name;
        int32_t gx, gy, gz, limit, tolerance;
        bool found;
        int32_t x, y, expansions;
    } cases[] = {
        {"StartIsGoal", 100, 100, 0, 500, 0, true, 100, 100, 1},
        {"FiveEast", 105, 100, 0, 500, 0, true, 105, 100, 6},
        {"FiveEastLimitJustEnough", 105, 100, 0, 6, 0, true, 105, 100, 6},
        {"FiveEastLimitOneShort", 105, 100, 0, 5, 0, false, 0, 0, 6},
        {"FiveEastTolerance1", 105, 100, 0, 500, 1, true, 104, 100, 5},
        {"NextTileTolerance1", 101, 101, 0, 500, 1, true, 100, 100, 1},
        {"Height8Reaches", 100, 100, 8, 500, 0, true, 100, 100, 1},
        {"Height9Never", 100, 100, 9, 20, 0, false, 0, 0, 21},
        {"BelowBy8Reaches", 100, 100, -8, 500, 0, true, 100, 100, 1},
    };
    Start();
    for (const Case& c : cases) {
        PathNode* n = Find(c.gx, c.gy, c.gz, c.limit, c.tolerance);
        EXPECT_EQ(g_PathFinder->expansions, c.expansions) << c.name;
        ASSERT_EQ(n != nullptr, c.found) << c.name;
        if (!n) continue;
        EXPECT_EQ(Tile(n->x, n->y), Tile(c.x, c.y)) << c.name;
        EXPECT_EQ(n->z, 0) << c.name;
        EXPECT_EQ(Tile(Root(n)->x, Root(n)->y), Tile(100, 100)) << c.name;
    }
}

// Walls east of the start: north and south of it tie, and so do the tiles beyond them; each
// time the one added last is taken first, so the search ends south-east of the walls, at the
// 6th node: start, (100, 101), (100, 99), (101, 99), (101, 101), (102, 101).
TEST_F(PathFinderTest, AmongEqualCostsTheNewestNodeIsTakenFirst) {
    Start();
    Walls({{101, 100}, {102, 100}});
    PathNode* n = Find(103, 100, 0, kPathNodeLimit, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(Tile(n->x, n->y), Tile(102, 101));
    EXPECT_EQ(g_PathFinder->expansions, 6);
}

TEST_F(PathFinderTest, ReversePathLinksTheNodesFromTheStart) {
    PathNode a, b, c;
    b.parent = &a;
    c.parent = &b;
    CPathFinder::ReversePath(&c);
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(b.next, &c);
    EXPECT_EQ(c.next, nullptr);

    Start();
    PathNode* reached = Find(103, 100, 0);
    ASSERT_NE(reached, nullptr);
    CPathFinder::ReversePath(reached);
    EXPECT_EQ(PathTiles(Root(reached)), (Tiles{{100, 100}, {101, 100}, {102, 100}, {103, 100}}));
}

// A diagonal step needs the diagonal tile and both side tiles; with a side walled the path goes
// through the other side.
TEST_F(PathFinderTest, ADiagonalStepNeedsBothSidesOpen) {
    struct Case {
        const char* name;
        Tiles walls;
        Tiles path;  // empty: any path that does not take the diagonal
    } cases[] = {
        {"Open", {}, {{100, 100}, {101, 99}}},
        {"EastWalled", {{101, 100}}, {{100, 100}, {100, 99}, {101, 99}}},
        {"NorthWalled", {{100, 99}}, {{100, 100}, {101, 100}, {101, 99}}},
        {"BothWalled", {{100, 99}, {101, 100}}, {}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (CObject* o : StaticsAt(100, 99)) o->Release();
        for (CObject* o : StaticsAt(101, 100)) o->Release();
        Walls(c.walls);
        PathNode* reached = Find(101, 99, 0);
        ASSERT_NE(reached, nullptr);
        CPathFinder::ReversePath(reached);
        const Tiles path = PathTiles(Root(reached));
        ExpectWalkable(path, c.walls);
        if (!c.path.empty()) {
            EXPECT_EQ(path, c.path);
        } else {
            EXPECT_GT(path.size(), 3u);
            EXPECT_EQ(path.back(), Tile(101, 99));
        }
    }
}

// A wall across the straight line: the path goes around one of its ends (not necessarily the
// shortest way), and each node's g counts its steps from the start.
TEST_F(PathFinderTest, APathGoesAroundAWall) {
    Start();
    WallAlongY(102, 95, 105);
    Tiles walls;
    for (int32_t y = 95; y <= 105; ++y) walls.push_back({102, y});
    PathNode* reached = Find(104, 100, 0);
    ASSERT_NE(reached, nullptr);
    g_PathFinder->TakePath(reached);
    const PathNode* start = g_PathFinder->currentNode;
    const Tiles path = PathTiles(start);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), Tile(100, 100));
    EXPECT_EQ(path.back(), Tile(104, 100));
    ExpectWalkable(path, walls);
    bool aroundAnEnd = false;
    for (const Tile& t : path) aroundAnEnd |= t.first == 102 && (t.second < 95 || t.second > 105);
    EXPECT_TRUE(aroundAnEnd);
    float steps = 0;
    for (const PathNode* n = start; n; n = n->next, ++steps) EXPECT_EQ(n->g, steps);
}

TEST_F(PathFinderTest, AWalledInGoalIsNotFoundWithinTheLimit) {
    Start();
    WallAround(110, 100);
    EXPECT_EQ(Find(110, 100, 0), nullptr);
    EXPECT_EQ(g_PathFinder->expansions, kPathNodeLimit + 1);
}

// A search that floods the land around scattered walls (the goal is a wall) reaches some
// tiles again by shorter ways: afterwards every node's g is one more than its parent's, counts
// the steps of its parent chain, and is at most one more than that of any expanded node that
// has it as a child.
TEST_F(PathFinderTest, ShorterWaysFoundLaterLowerTheStepCounts) {
    Start();
    Walls({{98, 103}, {101, 99}, {104, 97}, {103, 102}});
    EXPECT_EQ(Find(104, 97, 0), nullptr);
    int32_t nodes = 0;
    for (const PathNode* head : {&g_PathFinder->openList, &g_PathFinder->closedList}) {
        for (const PathNode* n = head->listNext; n; n = n->listNext, ++nodes) {
            int32_t chain = 0;
            for (const PathNode* p = n; p->parent && chain < 100000; p = p->parent) ++chain;
            EXPECT_EQ(n->g, static_cast<float>(chain)) << n->x << "," << n->y;
            if (n->parent) {
                EXPECT_EQ(n->g, n->parent->g + 1) << n->x << "," << n->y;
            }
            for (const PathNode* c : n->children) {
                if (c) {
                    EXPECT_LE(c->g, n->g + 1) << n->x << "," << n->y;
                }
            }
        }
    }
    EXPECT_GT(nodes, kPathNodeLimit);
}

// Each search frees the one before, and with it the path being followed: nothing of it is
// followed any more.
TEST_F(PathFinderTest, ANewSearchDropsThePathBeingFollowed) {
    Start();
    PathNode* reached = Find(100, 97, 0);
    ASSERT_NE(reached, nullptr);
    g_PathFinder->TakePath(reached);
    EXPECT_EQ(g_PathFinder->active, 1u);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Find(130, 100, 0), nullptr);  // off the land
    EXPECT_EQ(g_PathFinder->active, 0u);
    EXPECT_EQ(g_PathFinder->currentNode, nullptr);
    g_PathFinder->FollowPathStep();
    EXPECT_TRUE(TakeSent().empty());
}

// Facing east, a path north first turns the player, then each request moves it; the walker is
// not asked for more while 3 steps are pending.
TEST_F(PathFinderTest, FollowingTurnsThenMovesAndPausesAtThreePending) {
    Start();
    PathNode* reached = Find(100, 95, 0);
    ASSERT_NE(reached, nullptr);
    g_PathFinder->TakePath(reached);
    EXPECT_EQ(g_PathFinder->currentNode->direction, kEast);
    for (int32_t i = 0; i < 6; ++i) g_PathFinder->FollowPathStep();
    EXPECT_EQ(TakeSent(), (Bytes{0x02, 0, 0, 0x02, 0, 1, 0x02, 0, 2}));
    EXPECT_EQ(g_Walker->pending, 3);
    EXPECT_EQ(g_Walker->records[0].oldFacing, kEast);   // a turn
    EXPECT_EQ(g_Walker->records[1].oldFacing, kNorth);  // a move
    EXPECT_EQ(Tile(g_PathFinder->currentNode->x, g_PathFinder->currentNode->y), Tile(100, 98));

    g_Walker->OnWalkAck(0);
    Frames(1);  // the confirmed turn is done at once
    EXPECT_EQ(g_Walker->pending, 2);
    g_PathFinder->FollowPathStep();
    EXPECT_EQ(TakeSent(), (Bytes{0x02, 0, 3}));
}

// The server acknowledges every request and the picture walks each step: the player ends on
// the goal and the path is freed at its last node.
TEST_F(PathFinderTest, APathAroundAWallIsWalkedThroughTheWalker) {
    Start();
    WallAlongY(100, 96, 98);
    Tiles walls = {{100, 96}, {100, 97}, {100, 98}};
    PathNode* reached = Find(100, 95, 0);
    ASSERT_NE(reached, nullptr);
    g_PathFinder->TakePath(reached);
    const Tiles path = PathTiles(g_PathFinder->currentNode);
    ExpectWalkable(path, walls);
    int32_t requests = 0;
    for (int32_t tick = 0; tick < 2000 && (g_PathFinder->active || g_Walker->pending); ++tick) {
        g_PathFinder->FollowPathStep();
        const Bytes sent = TakeSent();
        for (size_t i = 0; i + 2 < sent.size(); i += 3) {
            ASSERT_EQ(sent[i], 0x02);
            g_Walker->OnWalkAck(sent[i + 2]);
            ++requests;
        }
        g_Walker->Update();
    }
    EXPECT_EQ(g_PathFinder->active, 0u);
    EXPECT_EQ(g_PathFinder->currentNode, nullptr);
    EXPECT_EQ(Tile(g_Player->x, g_Player->y), Tile(100, 95));
    EXPECT_EQ(Tile(g_WorldMap->centreX, g_WorldMap->centreY), Tile(100, 95));
    // One move per step, and a turn before each change of direction.
    int32_t facing = kEast, expected = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        int32_t d = 0;
        while (d < 8 && (path[i - 1].first + kStepX[d] != path[i].first ||
                         path[i - 1].second + kStepY[d] != path[i].second))
            ++d;
        expected += d == facing ? 1 : 2;
        facing = d;
    }
    EXPECT_EQ(requests, expected);
}

std::vector<std::string> TextsOver(CObject* object) {
    std::vector<std::string> texts;
    for (auto* b = static_cast<CBarkGump*>(object->overheadTexts.Get()); b; b = b->older)
        texts.push_back(b->text);
    return texts;
}

// The server's path messages: the first 18 do nothing, the 19th searches, then every 20th.
TEST_F(PathFinderTest, TheServersPathRunsOnlyEveryTwentiethCall) {
    Start();
    for (int32_t call = 1; call <= 40; ++call) {
        g_PathFinder->PathfindTo(call, 100, 0);  // far off the land: never found
        const int32_t searched = call >= 38 ? 38 : call >= 19 ? 19 : 0;
        EXPECT_EQ(g_PathFinder->goalX, searched) << "call " << call;
    }
    EXPECT_EQ(g_PathFinder->expansions, kPathNodeLimit + 1);
    EXPECT_EQ(g_PathFinder->active, 0u);
    EXPECT_EQ(TextsOver(g_Player), (std::vector<std::string>{"38 100 0", "19 100 0"}));
}

TEST_F(PathFinderTest, TheServersPathIsTakenFromTheMapsCentreWithTolerance1) {
    Start();
    MovePlayer(90, 100);  // the picture elsewhere: the search starts at the last confirmed tile
    for (int32_t call = 0; call < 19; ++call) g_PathFinder->PathfindTo(103, 100, -2);
    EXPECT_EQ(g_PathFinder->active, 1u);
    const PathNode* start = g_PathFinder->currentNode;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(PathTiles(start), (Tiles{{100, 100}, {101, 100}, {102, 100}}));
    EXPECT_EQ(TextsOver(g_Player),
              (std::vector<std::string>{"Pathfinding to 103, 100, -2.", "103 100 -2"}));
}

// Following a mobile: a search of at most 100 nodes to within 1 tile of it.
TEST_F(PathFinderTest, FollowingAMobileSearchesAPathToIt) {
    Start();
    CMobile* m = PutMobile(103, 100, 0);
    g_Player->following = 1;
    g_Player->followedSerial = m->serial;
    Describe(m->serial, 400, 105, 100, 0);
    EXPECT_EQ(g_PathFinder->active, 1u);
    EXPECT_EQ(PathTiles(g_PathFinder->currentNode),
              (Tiles{{100, 100}, {101, 100}, {102, 100}, {103, 100}, {104, 100}}));

    WallAround(110, 100);
    Describe(m->serial, 400, 110, 100, 0);
    EXPECT_EQ(g_PathFinder->active, 0u);
    EXPECT_EQ(g_PathFinder->expansions, kFollowPathNodeLimit + 1);
}

}  // namespace
