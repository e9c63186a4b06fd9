#pragma once
// What the world view gump calls in a part of the program that plugs itself in later: the
// status bar. The hook is named after what it stands for; the default does nothing.
#include <cstdint>

class CGump;

struct MapGumpHooks {
    // CStatusGump's held flag := 1: the status bar pulled off a mobile hangs on the pointer.
    void (*holdStatusGump)(CGump* status) = [](CGump*) {};
};

extern MapGumpHooks g_MapGumpHooks;
