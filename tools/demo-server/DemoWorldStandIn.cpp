#include "demo-server/DemoWorldStandIn.h"

namespace demoworld {

namespace {

// A meadow at height 0 with a lake to the east, a low wall to the north and a knoll of
// height 10 to the south-east of the start.
constexpr int32_t kLakeX = 1064;
constexpr int32_t kWallY = 1050, kWallX0 = 1052, kWallX1 = 1060;
constexpr int32_t kKnollX0 = 1058, kKnollX1 = 1060, kKnollY0 = 1058, kKnollY1 = 1060;
constexpr int8_t kKnollZ = 10;

bool OnKnoll(int32_t x, int32_t y) {
    return x >= kKnollX0 && x <= kKnollX1 && y >= kKnollY0 && y <= kKnollY1;
}

}  // namespace

const Mobile& Player() {
    static const Mobile player{0x00000001, 0x0190, 0, 1056, 1056, 0, 4, "Aldric"};
    return player;
}

const std::vector<Mobile>& Creatures() {
    static const std::vector<Mobile> creatures = {
        {0x00000020, 0x00E1, 0x0455, 1050, 1056, 0, 2, "a grey wolf"},
        {0x00000021, 0x00CF, 0, 1056, 1062, 0, 0, "a sheep"},
    };
    return creatures;
}

const std::vector<Item>& Items() {
    static const std::vector<Item> items = {
        {kContainerSerial, 0x0E43, 1, 1054, 1055, 0, 0, 0},
        {0x40000011, 0x0A25, 1, 1058, 1055, 0, 0, 0},
        {0x40000012, 0x0EED, 120, 45, 60, 0, 0, kContainerSerial},
        {0x40000013, 0x09D0, 3, 80, 70, 0, 0, kContainerSerial},
    };
    return items;
}

bool Blocks(int32_t x, int32_t y) {
    return x >= kLakeX || (y == kWallY && x >= kWallX0 && x <= kWallX1);
}

int8_t StandZ(int32_t x, int32_t y) {
    return OnKnoll(x, y) ? kKnollZ : 0;
}

}  // namespace demoworld
