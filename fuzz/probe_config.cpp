// After each input of the seed corpus of the configuration target, which keeps the application
// object from one input to the next, a vn.cfg and login.cfg that set a few keys give every
// setting of the application object and of the configuration the value it has when they come
// first, and the program folder ends as it ends then: no input leaves a setting or a file it
// changed behind for the next.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "FuzzProgramFolder.h"
#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "shell/CApp.h"
#include "shell/Config.h"

namespace {

const char kProbe[] =
    "PlayerName=Probe\r\n"
    "SoundVol=9\r\n"
    "LoginServer=10.0.0.1,2593\r\n"
    "OrderCache=idle\r\n";

struct Reached {
    // Every setting that the two files can set, as name=value lines.
    std::string settings;
    std::map<std::string, std::string> files;
};

void Add(std::string& to, const char* name, long value) {
    to += name;
    to += '=';
    to += std::to_string(value);
    to += '\n';
}

void Add(std::string& to, const char* name, const char* text, size_t size) {
    to += name;
    to += '=';
    to.append(text, strnlen(text, size));
    to += '\n';
}

void Add(std::string& to, const char* name, const ServerAddress& address) {
    Add(to, name, static_cast<long>(address.address));
    Add(to, name, address.port);
}

std::string Settings() {
    const CApp& app = *g_App;
    std::string s;
    Add(s, "cdFolder", app.cdFolder, sizeof app.cdFolder);
    Add(s, "cacheSize", app.cacheSize);
    Add(s, "maxInstall", app.maxInstall);
    Add(s, "playerName", app.playerName, sizeof app.playerName);
    Add(s, "password", app.password, sizeof app.password);
    Add(s, "obscenityFilter", app.obscenityFilter);
    Add(s, "filterPassword", app.filterPassword, sizeof app.filterPassword);
    Add(s, "savePassword", app.savePassword);
    Add(s, "fullScreen", app.fullScreen);
    Add(s, "acctId", app.acctId, sizeof app.acctId);
    Add(s, "acctLastName", app.acctLastName, sizeof app.acctLastName);
    Add(s, "acctPassword", app.acctPassword, sizeof app.acctPassword);
    Add(s, "nextLoginKey", app.nextLoginKey);
    Add(s, "currentSlot", app.currentSlot);

    const ConfigSettings& c = g_Config;
    Add(s, "soundEnabled", c.soundEnabled);
    Add(s, "soundVolume", c.soundVolume);
    Add(s, "musicEnabled", c.musicEnabled);
    Add(s, "musicVolume", c.musicVolume);
    Add(s, "pageFlip", static_cast<long>(c.pageFlip));
    Add(s, "frameCounter", c.frameCounter);
    Add(s, "hasEditServer", c.hasEditServer);
    Add(s, "editServer", c.editServer);
    Add(s, "hasDirectoryServer", c.hasDirectoryServer);
    Add(s, "directoryServer", c.directoryServer);
    Add(s, "showIntroAnim", c.showIntroAnim);
    Add(s, "use565", c.use565);
    Add(s, "autoLogIn", c.autoLogIn);
    Add(s, "orderCacheIdle", c.orderCacheIdle);
    Add(s, "orderCacheStartup", c.orderCacheStartup);
    Add(s, "orderCacheShutdown", c.orderCacheShutdown);
    Add(s, "rememberAcctPW", c.rememberAcctPW);
    Add(s, "mouseSlow", c.mouseSlow);
    Add(s, "useVerData", c.useVerData);
    Add(s, "chestOpening", c.chestOpening);
    Add(s, "loginServers", c.loginServers.count);
    Add(s, "currentServer", c.loginServers.current);
    for (int32_t i = 0; i < c.loginServers.count && i < kMaxLoginServers; ++i)
        Add(s, "loginServer", c.loginServers.entries[i]);
    return s;
}

// The first line of now that differs from its line in before, with that line.
std::string FirstDifference(const std::string& now, const std::string& before) {
    size_t start = 0;
    for (;;) {
        const size_t end = now.find('\n', start), beforeEnd = before.find('\n', start);
        const std::string line = now.substr(start, end - start);
        const std::string was = before.substr(start, beforeEnd - start);
        if (line != was || end == std::string::npos) return line + " instead of " + was;
        start = end + 1;
    }
}

Reached RunProbe() {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(kProbe), sizeof kProbe - 1);
    return {Settings(), FolderFiles(FuzzProgramFolder().Path())};
}

// Whether the probe's own lines took: its name, its volume, its one login server and its cache
// order, with the written volume in the file.
bool ReachesItsKeys(const Reached& reached) {
    const CApp& app = *g_App;
    const LoginServerList& servers = g_Config.loginServers;
    const auto file = reached.files.find("vn.cfg");
    return std::strcmp(app.playerName, "Probe") == 0 && g_Config.soundVolume == 9 &&
           servers.count == 1 && servers.current == 0 &&
           servers.entries[0].address == 0x0A000001u && servers.entries[0].port == 2593 &&
           g_Config.orderCacheIdle && !g_Config.orderCacheStartup && file != reached.files.end() &&
           file->second.find("SoundVol=7\r\n") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    if (!ReachesItsKeys(alone)) {
        std::fprintf(stderr, "alone: the probe's settings did not take\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            const bool held = SameAsAlone(after.settings, alone.settings, when, "the settings");
            if (!held)
                std::fprintf(stderr, "%s\n",
                             FirstDifference(after.settings, alone.settings).c_str());
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the probe's files give their settings");
}
