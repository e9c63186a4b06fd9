#pragma once
// The calls that the sound effects and the music make into parts that are not built yet: the
// cursor manager's busy lock, the player's position and the map distance. The defaults keep
// sound working without them: no lock, a player at (0, 0), the larger of the two differences.
#include <cstdint>
#include <cstdlib>

struct SoundHooks {
    // CMouse::AcquireBusyLock and CMouse::ReleaseBusyLock: keep the cursor timer away.
    void (*acquireBusyLock)() = [] {};
    void (*releaseBusyLock)() = [] {};
    // The player's tile; false when there is no player.
    bool (*playerPosition)(int32_t& x, int32_t& y) = [](int32_t& x, int32_t& y) {
        x = y = 0;
        return true;
    };
    // MapDistance, in tiles.
    int32_t (*mapDistance)(int32_t ax, int32_t ay, int32_t bx,
                           int32_t by) = [](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
        const int32_t dx = std::abs(ax - bx), dy = std::abs(ay - by);
        return dx > dy ? dx : dy;
    };
};

extern SoundHooks g_SoundHooks;
