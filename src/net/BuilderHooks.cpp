#include "net/BuilderHooks.h"

#include "net/CConnection.h"
#include "shell/CApp.h"

namespace {

void SendOnCurrentConnection(uint8_t* msg) {
    if (g_App.Exists() && g_App->connection) g_App->connection->SendMsg(msg);
}
void DoNothing() {}
int32_t NoFriends(uint8_t) {
    return 0;
}
const char* NoName(uint8_t, int32_t) {
    return "";
}
uint32_t NoSerial(uint8_t, int32_t) {
    return 0;
}

constexpr BuilderHooks kDefaultHooks = {
    .sendMsg = SendOnCurrentConnection,
    .clearTargetMode = DoNothing,
    .friendCount = NoFriends,
    .friendName = NoName,
    .friendSerial = NoSerial,
};

}  // namespace

BuilderHooks g_BuilderHooks = kDefaultHooks;

void ResetBuilderHooks() {
    g_BuilderHooks = kDefaultHooks;
}
