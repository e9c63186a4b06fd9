#pragma once
// The in-game flag as the main window's commands read it; tests of the window set their own.
#include <cstdint>

#include "net/LoginFlow.h"

struct LoginHooks {
    bool (*inGame)() = [] { return g_LoginFlow.inGame != 0; };
};

extern LoginHooks g_LoginHooks;
