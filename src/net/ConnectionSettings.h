#pragma once
// What the next connect uses and how a lost connection is treated. The configured servers
// themselves are in g_Config ("EditServer", "ZaduDoveduz", the "LoginServer" list).
#include <cstdint>

#include "shell/Config.h"

struct ConnectionSettings {
    ServerAddress target;        // the server that the next connect uses
    uint32_t seed = 0;           // 0 until a connect or a relay key sets it
    int32_t autoReconnect = 0;   // while set a lost connection is shown and retried
    int32_t retryCountdown = 0;  // lost-connection polls until the next reconnect try
};

extern ConnectionSettings g_ConnectionSettings;

// Connects and the directory read never wait longer than this.
constexpr uint32_t kNetWaitMs = 5000;

// The fixed game server of "EditServer", or nullptr when none (or address 0) is configured.
const ServerAddress* FixedGameServer();
// The directory server of "ZaduDoveduz", or nullptr when none (or address 0) is configured.
const ServerAddress* DirectoryServer();
