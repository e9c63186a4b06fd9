#pragma once
// Where the connection calls into the application, the gump manager, the login flow and the
// display. Each hook stands for the function named beside it; the defaults do nothing (or
// answer "no") until those parts plug their functions in.
#include <cstdint>

class CGump;

struct NetHooks {
    // Clears the application's world-entered and game-server flags (the keep-alive's flags).
    void (*clearKeepAliveFlags)();
    // The gump manager's teardown flag.
    bool (*isTeardownSet)();
    void (*setTeardown)();
    // CGumpManager::ShowMessage and the gump manager's message-gump pointer.
    CGump* (*showMessage)(const char* text, CGump* showAgain, int32_t large, int32_t exitOnClose);
    CGump* (*getMessageGump)();
    void (*setMessageGump)(CGump* gump);
    // The login flow's in-game flag; whether a character has been played (RequestEnterWorld
    // sent) in this run; RequestEnterWorld itself.
    bool (*isInGame)();
    bool (*characterPlayed)();
    void (*requestEnterWorld)(const char* name, const char* password, uint32_t slot);
    // CDisplay::RenderFrame.
    void (*renderFrame)();
    // The login-server entry to try first: seeds the random generator with the tick count and
    // draws a number below count.
    int32_t (*firstLoginServer)(int32_t count);
};

extern NetHooks g_NetHooks;

// Every hook back to its default.
void ResetNetHooks();
