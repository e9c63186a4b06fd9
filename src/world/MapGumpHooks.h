#pragma once
// What the world view gump calls in parts of the program that plug themselves in later. Each
// hook is named after what it stands for; the defaults find no path, answer no and do nothing.
#include <cstdint>

class CGump;

struct MapGumpHooks {
    // --- the path finder ---
    // Its active flag: a path is being followed.
    bool (*pathActive)() = [] { return false; };
    // FindPath from the start to within tolerance of the goal with a node limit; true when a
    // path was found, which takePath then follows (active, from its start node).
    bool (*findPath)(int32_t fromX, int32_t fromY, int32_t fromZ, int32_t toX, int32_t toY,
                     int32_t toZ, int32_t nodeLimit,
                     int32_t tolerance) = [](int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                             int32_t, int32_t) { return false; };
    void (*takePath)() = [] {};
    // FreePathLists, and the path is no longer active.
    void (*freePath)() = [] {};

    // CStatusGump's held flag := 1: the status bar pulled off a mobile hangs on the pointer.
    void (*holdStatusGump)(CGump* status) = [](CGump*) {};
};

extern MapGumpHooks g_MapGumpHooks;
