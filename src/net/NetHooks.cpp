/*
 * Holds the table of hooks, which starts as a copy of constant defaults and is copied back whole
 * on a reset.
 */
#include "net/NetHooks.h"

#include <cstdlib>

#include "platform/Clock.h"
#include "shell/CApp.h"

namespace {

void DoNothing() {}
bool No() {
    return false;
}
CGump* NoGump() {
    return nullptr;
}
CGump* ShowNothing(const char*, CGump*, int32_t, int32_t) {
    return nullptr;
}
void KeepNoGump(CGump*) {}
void EnterNothing(const char*, const char*, uint32_t) {}

int32_t RandomLoginServer(int32_t count) {
    // The same seed restarts the same rand sequence, so calls within one tick value start from the
    // same state.
    std::srand(platform::TickCount());
    return Random(count);
}

// Initializers must follow the order of the struct's fields; a hook left out would be null.
constexpr NetHooks kDefaultHooks = {
    .clearKeepAliveFlags = DoNothing,
    .isTeardownSet = No,
    .setTeardown = DoNothing,
    .showMessage = ShowNothing,
    .getMessageGump = NoGump,
    .setMessageGump = KeepNoGump,
    .isInGame = No,
    .characterPlayed = No,
    .requestEnterWorld = EnterNothing,
    .renderFrame = DoNothing,
    .firstLoginServer = RandomLoginServer,
};

}  // namespace

NetHooks g_NetHooks = kDefaultHooks;

void ResetNetHooks() {
    g_NetHooks = kDefaultHooks;
}
