#pragma once
// What the world view gump calls in parts of the program that plug themselves in later. Each
// hook is named after what it stands for; the defaults answer no and do nothing.
class CGump;

struct MapGumpHooks {
    // The path finder follows a path (its active flag).
    bool (*pathActive)() = [] { return false; };
    // CStatusGump's held flag := 1: the status bar pulled off a mobile hangs on the pointer.
    void (*holdStatusGump)(CGump* status) = [](CGump*) {};
};

extern MapGumpHooks g_MapGumpHooks;
