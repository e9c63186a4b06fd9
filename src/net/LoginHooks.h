#pragma once
// The login and character selection flow, which is not built yet: what the connection and the
// main window read or call in it. Each hook is named after the flag or function it stands for;
// the defaults answer no and do nothing until the flow plugs its own in.
#include <cstdint>

struct LoginHooks {
    // The in-game flag: set when the login completes, never cleared.
    bool (*inGame)() = [] { return false; };
    // Whether a character has been played (RequestEnterWorld sent) in this run.
    bool (*characterPlayed)() = [] { return false; };
    // RequestEnterWorld.
    void (*requestEnterWorld)(const char* name, const char* password,
                              uint32_t slot) = [](const char*, const char*, uint32_t) {};
};

extern LoginHooks g_LoginHooks;
