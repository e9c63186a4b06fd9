#pragma once
// vn.cfg and login.cfg: the settings that are not fields of CApp, and the readers and writer
// of the key=value files.
#include <cstdint>
#include <cstdio>

class CApp;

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

// The keys of the two files, in the order of the key table.
enum class ConfigKey : uint8_t {
    DownloadUpdates,
    CdRomDataPath,
    CacheSize,
    HdUsage,
    PlayerName,
    Password,
    Sound,
    SoundVol,
    Music,
    MusicVol,
    ObscenityFilter,
    ObsceneWord,
    FilterPassword,
    PageFlip,
    FrameCounter,
    SavePassword,
    FullScreen,
    EditServer,
    ZaduDoveduz,
    ShowIntroAnim,
    Use565,
    AutoLogIn,
    OrderCache,
    RememberAcctPW,
    LoginServer,
    AcctID,
    AcctLastName,
    AcctPassword,
    NextLoginKey,
    DefaultChar,
    Mouse,
    UseVerData,
    ChestOpening,
    Count
};

// The key as spelled in the files ("SoundVol").
const char* ConfigKeyName(ConfigKey key);

// Reads vn.cfg (fromVnCfg) or login.cfg from app's program folder and applies every line; a
// missing file changes nothing.
void ReadConfigFile(CApp& app, bool fromVnCfg);
// Stores one setting; a value without the key's form leaves the setting as it was.
void ApplyConfigValue(CApp& app, ConfigKey key, const char* value, bool fromVnCfg);
// Replaces the key's line in vn.cfg of the program folder, or appends one, creating the file
// when it is missing. The setting in memory is the caller's to change. The old file stays
// whole when the new one cannot be written.
void WriteConfigValue(ConfigKey key, const char* value);

// One line of a text file, without its line end (CR, LF, CR LF or LF CR), cut to 255
// characters, in a buffer that the next call overwrites; empty at the end of the file.
char* ReadLine(FILE* file);

// The stored-string scramble of the password values, in place.
void ScrambleString(char* text);
void UnscrambleString(char* text);
