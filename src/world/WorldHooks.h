#pragma once
// What the world object manager calls in parts of the program that plug themselves in later.
// Each hook is named after the function it stands for; the defaults do nothing, find nothing
// and answer no, so the manager runs (and is tested) on its own.
#include <cstdint>

class CMobile;

void WalkerRequestWalk(int32_t directionPlusOne);
uint32_t WalkerLastRequestTime();
void WalkerAdvanceAnimation();
int32_t MapLandHeight(int32_t x, int32_t y);

struct WorldHooks {
    // --- the walker (the defaults reach it while it exists) ---
    // CWalker::RequestWalk with a direction + 1 (a turn while standing).
    void (*requestWalk)(int32_t directionPlusOne) = WalkerRequestWalk;
    // The calendar second of the walker's last walk request.
    uint32_t (*lastWalkRequestTime)() = WalkerLastRequestTime;
    // The walker's own animation counter for the player's body advances by one.
    void (*advanceWalkerAnimation)() = WalkerAdvanceAnimation;

    // --- the terrain map ---
    // The height of the land cell (x, y); 0 while no map is loaded.
    int32_t (*landHeight)(int32_t x, int32_t y) = MapLandHeight;

    // --- gumps of the pick-up and the use ---
    // The journal's prefix mode for the next overhead text (3: "You see: ").
    void (*setJournalPrefixMode)(int32_t mode) = [](int32_t) {};
};

extern WorldHooks g_WorldHooks;
