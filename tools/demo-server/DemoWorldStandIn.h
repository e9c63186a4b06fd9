#pragma once
// The demo world as the demo server plays it: the player's start, the creatures that wander,
// the items and the container, the two characters, and the walk rule's two questions about a
// tile. Plain data and pure functions; the same answers on every run.
#include <array>
#include <cstdint>
#include <vector>

namespace demoworld {

struct Mobile {
    uint32_t serial;
    uint16_t body;
    uint16_t hue;
    int32_t x, y;  // the start tile; wandering creatures stay within kWanderRadius of it
    int8_t z;
    uint8_t direction;
    const char* name;
};
inline constexpr int32_t kWanderRadius = 4;
// The player as it enters the world.
const Mobile& Player();
// The creatures that wander about their home tile.
const std::vector<Mobile>& Creatures();

struct Item {
    uint32_t serial;
    uint16_t graphic;
    uint16_t amount;
    int32_t x, y;  // on the ground, or the position inside the container
    int8_t z;
    uint16_t hue;
    uint32_t container;  // serial of the container holding it, 0 on the ground
};
// The items: on the ground first, then the contents of the container.
const std::vector<Item>& Items();
inline constexpr uint32_t kContainerSerial = 0x40000010;

inline constexpr std::array<const char*, 2> kCharacterNames = {"Aldric", "Maren"};
inline constexpr const char* kServerName = "Eldmere Demo";

// Whether something on the tile (water, a wall) keeps a walker off it.
bool Blocks(int32_t x, int32_t y);
// The height a walker stands at on the tile.
int8_t StandZ(int32_t x, int32_t y);

}  // namespace demoworld
