#pragma once
// vn.cfg and login.cfg: the settings that are not fields of CApp, and the readers and writer
// of the key=value files.
#include <cstdint>

// One "%d.%d.%d.%d,%d" address: the first number in the highest byte.
struct ServerAddress {
    uint32_t address = 0;
    uint16_t port = 0;
};

constexpr int kMaxLoginServers = 16;

// The login-server list of login.cfg; the connection chooses from it.
struct LoginServerList {
    ServerAddress entries[kMaxLoginServers];
    int32_t count = 0;
    int32_t current = -1;  // becomes 0 with the first entry read
};

enum class PageFlipMode : uint8_t { Flip, Gdi, None };

struct ConfigSettings {
    bool soundEnabled = true;
    uint8_t soundVolume = 255;
    bool musicEnabled = true;
    uint8_t musicVolume = 255;
    PageFlipMode pageFlip = PageFlipMode::Flip;
    bool frameCounter = false;
    bool hasEditServer = false;
    ServerAddress editServer;
    bool hasDirectoryServer = false;
    ServerAddress directoryServer;  // "ZaduDoveduz"
    bool showIntroAnim = true;
    bool use565 = false;
    bool autoLogIn = false;
    bool orderCacheIdle = false, orderCacheStartup = false, orderCacheShutdown = false;
    bool rememberAcctPW = false;
    bool mouseSlow = false;
    bool useVerData = true;
    bool chestOpening = true;
    LoginServerList loginServers;
};

extern ConfigSettings g_Config;
