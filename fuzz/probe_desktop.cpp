// After each input of the seed corpus of the desktop target, which keeps its application object,
// connection and program folder from one input to the next, a desktop file of one window of
// each kind restores, saves and sends what it does when it comes first, and the headless
// platform shows what it shows then: no input leaves message boxes, timers, settings, files or
// the skill window's request behind for the next.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FuzzProgramFolder.h"
#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "ingame/SkillTables.h"
#include "net/CConnection.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"

namespace {

// The records after the serial, little-endian: a status bar at (100, 50); a text window at
// (10, 20), minimised, 300 x 200; a skill window 0 wide, which is dropped; the options
// window, whose art is missing; a fighting window at (30, 40); the icon of spell 5 at
// (200, 300); the paperdoll, kept for the server to open.
constexpr uint8_t kProbe[] = {0x01, 0x64, 0x00, 0x32, 0x00, 0x00,                          //
                              0x02, 0x0A, 0x00, 0x14, 0x00, 0x01, 0x2C, 0x01, 0xC8, 0x00,  //
                              0x04, 0x05, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,  //
                              0x06, 0x00, 0x01, 0x00, 0x01, 0x00,                          //
                              0x07, 0x1E, 0x00, 0x28, 0x00, 0x00,                          //
                              0x08, 0xC8, 0x00, 0x2C, 0x01, 0x05,                          //
                              0x00, 0x07, 0x00, 0x08, 0x00, 0x00};

struct Reached {
    // Every file of the program folder, with its bytes, after the input: the desktop it saved.
    std::map<std::string, std::string> files;
    // What went to the server, and the count of messages that found no room.
    std::string sent;
    uint32_t dropped = 0;
    std::vector<std::string> boxes;
    int32_t timers = 0;
    std::map<std::string, std::string> settings;
    bool skillWindowWanted = false;
};

Reached RunProbe() {
    LLVMFuzzerTestOneInput(kProbe, sizeof kProbe);
    Reached reached;
    reached.files = FolderFiles(FuzzProgramFolder().Path());
    const CConnection& connection = *g_App->connection;
    reached.sent.assign(reinterpret_cast<const char*>(connection.sendBuffer),
                        static_cast<size_t>(connection.sendFill));
    reached.dropped = connection.sendDrops;
    for (const headless::MessageBoxRecord& box : headless::MessageBoxes())
        reached.boxes.push_back(box.caption + ": " + box.text);
    reached.timers = headless::RunningTimerCount();
    reached.settings = headless::SettingsStore();
    reached.skillWindowWanted = SkillWindowWanted;
    return reached;
}

// The record types of a saved desktop, in the order it holds them.
std::string SavedTypes(const std::string& desktop) {
    std::string types;
    for (size_t at = 4; at < desktop.size();) {
        const uint8_t type = static_cast<uint8_t>(desktop[at]);
        types += static_cast<char>('0' + type);
        at += 1 + (type == 2 || type == 4 ? 9 : 5);
    }
    return types;
}

// The probe reaches the restore: the status bar, the text, the fighting window and the spell
// icon are saved back to front, a status query and the paperdoll's use go out, and the missing
// options art is told.
bool Reaches(const Reached& reached) {
    const auto desktop = reached.files.find("desktop.vn1");
    const std::string types = desktop == reached.files.end() ? "" : SavedTypes(desktop->second);
    bool ok = true;
    if (types != "1278") {
        std::fprintf(stderr, "alone: the saved desktop holds records '%s'\n", types.c_str());
        ok = false;
    }
    // The status query (head word "VELD", type 4) and the use, both of the player 0x01020304.
    const std::string statusQuery("\x34VELD\x04\x01\x02\x03\x04", 10);
    const std::string use("\x06\x01\x02\x03\x04", 5);
    if (reached.sent.rfind(statusQuery, 0) != 0 || reached.sent.find(use) == std::string::npos) {
        std::fprintf(stderr, "alone: the status query and the use were not sent\n");
        ok = false;
    }
    if (reached.boxes.empty()) {
        std::fprintf(stderr, "alone: the missing options art was not told\n");
        ok = false;
    }
    if (reached.skillWindowWanted) {
        std::fprintf(stderr, "alone: the dropped skill record asked for the skill window\n");
        ok = false;
    }
    return ok;
}

bool Same(const std::string& when, const Reached& after, const Reached& alone) {
    bool same = SameFoldersAsBefore(after.files, alone.files, when);
    same = SameAsAlone(after.sent, alone.sent, when, "the bytes sent") && same;
    same = SameAsAlone(after.dropped, alone.dropped, when, "the sends dropped") && same;
    same = SameAsAlone(after.boxes, alone.boxes, when, "the message boxes") && same;
    same = SameAsAlone(after.timers, alone.timers, when, "the running timers") && same;
    same = SameAsAlone(after.settings, alone.settings, when, "the settings") && same;
    return SameAsAlone(after.skillWindowWanted, alone.skillWindowWanted, when,
                       "the skill window request") &&
           same;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    if (!Reaches(alone)) return 1;
    return ProbeAfterEachInput(
        corpus, [&](const std::string& when) { return Same(when, RunProbe(), alone); },
        "the desktop restores and saves its windows");
}
