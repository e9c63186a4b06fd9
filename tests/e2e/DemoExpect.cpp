// demo_expect STEPS: for the end-to-end test, where the demo world's player stands after STEPS
// steps the way it faces at the start (each step as the demo server's walk rule allows it), and
// the window points where road and grass tiles around that place must show: land tiles
// whose four corners lie at the player's height, with nothing standing on them and out of the
// creatures' reach. Prints "player X Y Z", then "road PX PY" and "grass PX PY" lines.
#include <cstdio>
#include <cstdlib>

#include "demo-server/DemoGame.h"
#include "demoworld/DemoWorld.h"

namespace {

constexpr int32_t kStepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kStepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
// The player's tile's top corner in the window: the view's scroll puts it there.
constexpr int32_t kPlayerCornerX = 319, kPlayerCornerY = 217;
constexpr int32_t kHalfTile = 22;

bool Covered(int32_t x, int32_t y) {
    for (const demoworld::Static& s : demoworld::Statics())
        if (std::abs(s.x - x) <= 1 && std::abs(s.y - y) <= 2) return true;
    for (const demoworld::Item& i : demoworld::Items())
        if (!i.container && std::abs(i.x - x) <= 1 && std::abs(i.y - y) <= 1) return true;
    for (const demoworld::Mobile& m : demoworld::Creatures())
        if (std::abs(m.x - x) <= demoworld::kWanderRadius + 2 &&
            std::abs(m.y - y) <= demoworld::kWanderRadius + 2)
            return true;
    const demoworld::House& house = demoworld::TheHouse();
    for (const demoworld::MultiRecord& r : house.records)
        if (std::abs(house.x + r.dx - x) <= 1 && std::abs(house.y + r.dy - y) <= 2) return true;
    return false;
}

bool FlatAt(int32_t x, int32_t y, int32_t z) {
    return demoworld::LandZ(x, y) == z && demoworld::LandZ(x + 1, y) == z &&
           demoworld::LandZ(x + 1, y + 1) == z && demoworld::LandZ(x, y + 1) == z;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const demoworld::Mobile& start = demoworld::Player();
    int32_t x = start.x, y = start.y;
    int8_t z = start.z;
    const int32_t d = start.direction & 7;
    DemoGame rule(0);
    for (int32_t step = std::atoi(argv[1]); step > 0; --step) {
        int8_t standZ = 0;
        if (!rule.StepAllowed(x + kStepX[d], y + kStepY[d], z, standZ)) break;
        x += kStepX[d];
        y += kStepY[d];
        z = standZ;
    }
    std::printf("player %d %d %d\n", x, y, z);
    // Up to three tiles of each kind within 5 of the player, all well inside the view; a road
    // tile next to grass first, so that land drawn one tile off shows the wrong colour.
    int32_t roads = 0, grasses = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t a = -5; a <= 5; ++a) {
            for (int32_t b = -5; b <= 5; ++b) {
                const int32_t tx = x + a, ty = y + b;
                if (std::abs(a) + std::abs(b) < 2 || !FlatAt(tx, ty, z) || Covered(tx, ty))
                    continue;
                const uint16_t land = demoworld::LandTile(tx, ty);
                const bool edge = demoworld::LandTile(tx + 1, ty) != land ||
                                  demoworld::LandTile(tx - 1, ty) != land;
                if ((pass == 0) != edge) continue;
                int32_t& count = land == demoworld::kLandDirt ? roads : grasses;
                if ((land != demoworld::kLandDirt && land != demoworld::kLandGrass) || count == 3)
                    continue;
                ++count;
                // The centre of the tile's diamond, one half tile below its top corner.
                std::printf("%s %d %d\n", land == demoworld::kLandDirt ? "road" : "grass",
                            kPlayerCornerX + kHalfTile * (a - b),
                            kPlayerCornerY + kHalfTile * (a + b) + kHalfTile);
            }
        }
    }
    return roads > 0 && grasses > 0 ? 0 : 1;
}
