// What the options window's Apply, OK and Defaults take from its controls and write.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gump/CEditListGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CToggleControlGump.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CMacroCmdGump.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CMacroListGump.h"
#include "ingame/CharData.h"
#include "ingame/MacroFile.h"
#include "ingame/MacroValidate.h"
#include "net/BuildLimits.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Files.h"
#include "platform/KeyNames.h"
#include "shell/CApp.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CMainWindow.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "shell/WordLists.h"

namespace {

constexpr char kNewMobileRow[] = "(new)";
constexpr int32_t kDefaultHueRange = 1000;
// The byte that tells BuildMsgFriendList which list goes into the message: the first two are the
// two forms of the permit message, chosen by permitAll, and the third is the friends list.
constexpr uint8_t kPermitEverybody = 0, kPermitList = 1, kFriendsList = 2;

// The text cut to size - 1 characters and terminated.
void CopyCut(char* to, size_t size, const char* text) {
    // The length is measured to size - 1 at most, so a 10-byte buffer takes 9 characters and the
    // terminator. The size must be at least 1, because size - 1 would wrap round for 0.
    const size_t n = strnlen(text, size - 1);
    std::memcpy(to, text, n);
    to[n] = '\0';
}

// The row for a new entry that every list ends with while it has room: "(new)" in a mobile
// list, an empty text in a word list. A full list has none, and all its rows are entries.
bool IsNewEntryRow(const CEditListGump& list, const CEditListGump::Row* row) {
    // Just the last row can be the new-entry row; a blank text further up counts as an entry.
    if (row != list.lastRow) return false;
    const CInputControlGump& c = *row->control;
    // A mobile row needs both the zero serial and the text, so a mobile that is really called
    // "(new)" still counts as an entry through its serial.
    return list.mobileList ? c.numberValue == 0 && std::strcmp(c.text, kNewMobileRow) == 0
                           : c.text[0] == '\0';
}

// The list's entries, at most max, each into its name slot and serial.
int32_t TakeEntries(const CEditListGump& list, int32_t max, char (*names)[kNameSize],
                    uint32_t* serials) {
    // Both arrays must have room for max entries. Slots past the returned count keep what they
    // held before, so callers must store the count and go by it.
    int32_t count = 0;
    for (const CEditListGump::Row* row = list.firstRow; row && count < max; row = row->next) {
        if (IsNewEntryRow(list, row)) break;
        CopyCut(names[count], kNameSize, row->control->text);
        if (serials) serials[count] = static_cast<uint32_t>(row->control->numberValue);
        ++count;
    }
    return count;
}

// Rebuilds the friends from the rows and carries the online and status flags over by serial, since
// a friend's slot changes when a row above it is removed. With serials 7 and 9 stored and 7
// removed, 9 moves from slot 1 to slot 0 and takes its flags from oldOnline[1] and oldStatus[1].
void TakeFriends(const CEditListGump& list) {
    CApp& app = *g_App;
    uint32_t oldSerials[kMaxFriends], oldOnline[kMaxFriends], oldStatus[kMaxFriends];
    const int32_t oldCount = app.friendCount;
    // TakeEntries writes over the application's serials in place, so the old arrays have to be
    // copied before it runs.
    std::memcpy(oldSerials, app.friendSerials, sizeof oldSerials);
    std::memcpy(oldOnline, app.friendOnline, sizeof oldOnline);
    std::memcpy(oldStatus, app.friendStatus, sizeof oldStatus);
    app.friendCount = TakeEntries(list, kMaxFriends, app.friendNames, app.friendSerials);
    // A friend who stays keeps what the server said of it; a new one waits for the server.
    for (int32_t i = 0; i < app.friendCount; ++i) {
        app.friendOnline[i] = app.friendStatus[i] = 0;
        for (int32_t j = 0; j < oldCount && j < kMaxFriends; ++j) {
            if (oldSerials[j] != app.friendSerials[i]) continue;
            app.friendOnline[i] = oldOnline[j];
            app.friendStatus[i] = oldStatus[j];
            break;
        }
    }
}

// Replaces the whole macro list with new records, in the order of the rows. The old records are
// deleted here, so no pointer to one may be kept across an Apply.
void TakeMacros(const CMacroListGump& list) {
    CApp& app = *g_App;
    DeleteMacroList(app.macros);
    app.macros = nullptr;
    app.macroCount = 0;
    // The tail is the link that the next record goes into. It starts at the list's head, so the
    // first record needs no case of its own and an empty editor leaves a null list.
    MacroRecord** tail = &app.macros;
    // The last node is the blank row for a new macro and is left out; a list with that row alone
    // gives no macros.
    for (const MacroRowNode* node = list.firstNode; node && node != list.lastNode;
         node = node->next) {
        const CMacroKeyGump& row = *node->keyRow;
        auto* record = new MacroRecord;
        record->vk = row.vk;
        record->keyData = row.keyData;
        record->ctrl = row.ctrlToggle->state;
        record->alt = row.altToggle->state;
        record->shift = row.shiftToggle->state;
        // Rows without an action do nothing and stand for no action; the ones after them count.
        for (const CMacroCmdGump* c = row.firstCommand; c && record->count < kMaxMacroActions;
             c = c->next) {
            // Valid codes run from 1 to kMacroActionCount - 1. Kept actions close up: rows with
            // the valid code 5, then 0, then the valid code 7 fill actions[0] and actions[1].
            if (c->Code() <= 0 || c->Code() >= kMacroActionCount) continue;
            MacroAction& action = record->actions[record->count++];
            action.code = c->Code();
            action.argument = c->Argument();
            action.text = c->Text() ? c->Text() : "";
        }
        *tail = record;
        tail = &record->next;
        ++app.macroCount;
    }
}

// Without a connection the message is dropped, so the options can also be saved offline.
void Send(uint8_t* msg) {
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

const char* OnOff(const CToggleControlGump* toggle) {
    return toggle->state ? "on" : "off";
}

}  // namespace

// The macro check comes first because it is the one step that can refuse; from there on each
// setting takes effect at once and nothing is rolled back.
bool ApplyClientCfg(CClientCfgGump& o) {
    if (!ValidateMacroKeys(*o.macroList)) return false;
    CApp& app = *g_App;
    app.speechHue = o.speechColour;
    app.emoteHue = o.emoteColour;
    // Both sides are reduced to true or false before they are compared, and Enable is called just
    // for a real change. The music below follows the same rule.
    if (g_SoundSystem.Exists() && (o.soundToggle->state != 0) != (g_SoundSystem->enabled != 0))
        g_SoundSystem->Enable(o.soundToggle->state != 0);
    if (g_Music.Exists() && (o.musicToggle->state != 0) != (g_Music->enabled != 0))
        g_Music->Enable(o.musicToggle->state != 0);
    app.fullScreen = o.fullScreenToggle->state;
    // ToggleFullScreen flips the mode instead of setting it, so it may run only when the wanted
    // mode differs from the present one.
    if ((app.fullScreen != 0) != IsFullScreenActive()) ToggleFullScreen();
    TakeMacros(*o.macroList);
    // While the FILTERS page is locked, the password, the ignore list and the obscenity settings
    // in the application stay as they were.
    if (o.FiltersUnlocked()) {
        CopyCut(app.filterPassword, sizeof app.filterPassword, o.filterPasswordField->text);
        app.ignoreCount =
            TakeEntries(*o.ignoreList, kMaxIgnored, app.ignoreNames, app.ignoreSerials);
        app.obscenityFilter = o.obscenityToggle->state;
        app.obsceneCount = TakeEntries(*o.obsceneList, kMaxObsceneWords, app.obsceneWords, nullptr);
    }
    app.permitAll = o.permitAllToggle->state;
    const int32_t permits =
        TakeEntries(*o.permitList, kMaxFriends, app.permitNames, app.permitSerials);
    // With permitAll on, the names and serials are still copied but the count is 0, so the
    // application sees an empty permit list.
    app.permitCount = app.permitAll ? 0 : permits;
    TakeFriends(*o.friendsList);
    return true;
}

void ClientCfgApply(CGump* options) {
    ApplyClientCfg(*static_cast<CClientCfgGump*>(options));
}

// Applies first, because the hues, macros and word lists are saved from the application's fields
// and not from the controls. A refused macro key ends it before anything is written or sent.
void ClientCfgSave(CGump* gump) {
    auto& o = *static_cast<CClientCfgGump*>(gump);
    if (!ApplyClientCfg(o)) return;
    CApp& app = *g_App;
    char number[16];
    WriteConfigValue(ConfigKey::Sound, OnOff(o.soundToggle));
    // The volume is read from the running sound system; 255 is written when there is none.
    std::snprintf(number, sizeof number, "%d",
                  g_SoundSystem.Exists() ? g_SoundSystem->volume : 255);
    WriteConfigValue(ConfigKey::SoundVol, number);
    WriteConfigValue(ConfigKey::Music, OnOff(o.musicToggle));
    std::snprintf(number, sizeof number, "%d", g_Music.Exists() ? g_Music->volume : 255);
    WriteConfigValue(ConfigKey::MusicVol, number);
    if (app.currentSlot < kCharacterSlots) {
        app.slotSpeechHues[app.currentSlot] = app.speechHue;
        app.slotEmoteHues[app.currentSlot] = app.emoteHue;
    }
    SaveCharData();
    WriteConfigValue(ConfigKey::FullScreen, OnOff(o.fullScreenToggle));
    app.SaveMacros();
    char scrambled[CInputControlGump::kMaxText + 1];
    // ScrambleString changes its buffer in place, so it gets a copy and the field keeps the
    // readable text.
    std::snprintf(scrambled, sizeof scrambled, "%s", o.filterPasswordField->text);
    ScrambleString(scrambled);
    WriteConfigValue(ConfigKey::FilterPassword, scrambled);
    WriteConfigValue(ConfigKey::ObscenityFilter, OnOff(o.obscenityToggle));
    app.SaveWordList(CApp::kObsceneList);
    app.SaveWordList(CApp::kIgnoreList);
    uint8_t msg[kMaxFriendListMsgLength];
    // One buffer serves both messages, so the first must be sent before the second is built.
    CProtocol::BuildMsgFriendList(msg, app.permitAll ? kPermitEverybody : kPermitList);
    Send(msg);
    CProtocol::BuildMsgFriendList(msg, kFriendsList);
    Send(msg);
}

// Resets just the page that is showing, and only in the window: the application's settings follow
// with Apply or OK.
void ClientCfgDefaults(CGump* gump) {
    auto& o = *static_cast<CClientCfgGump*>(gump);
    switch (o.page) {
        case CClientCfgGump::kGeneral:
            // The remainder is 0 to 999, so the hue is 1 to 1000 and never 0; a random 1999 gives
            // 1000 and 2000 gives 1.
            o.speechColour = static_cast<uint16_t>(std::rand() % kDefaultHueRange + 1);
            o.emoteColour = static_cast<uint16_t>(std::rand() % kDefaultHueRange + 1);
            for (auto [toggle, state] : {std::pair{o.soundToggle, 1u}, std::pair{o.musicToggle, 1u},
                                         std::pair{o.fullScreenToggle, 0u}}) {
                toggle->state = state;
                toggle->SetState();
            }
            o.DrawColorSamples();
            break;
        case CClientCfgGump::kMacros:
            o.RestoreDefaultMacros();
            break;
        case CClientCfgGump::kFilters:
            if (!o.FiltersUnlocked()) break;
            o.obscenityToggle->state = 0;
            o.obscenityToggle->SetState();
            while (o.obsceneList->firstRow) o.obsceneList->RemoveRow(o.obsceneList->firstRow);
            for (const char* word : kDefaultObsceneWords) o.obsceneList->AddRow(word, 0);
            // The list was emptied completely, so its new-entry row has to be put back after the
            // default words.
            o.obsceneList->AddRow("", 0);
            break;
        case CClientCfgGump::kFriends:
            o.permitAllToggle->state = 0;
            o.permitAllToggle->SetState();
            break;
        default:
            break;
    }
}

// Empties the editor before it reads the file. If default.mac cannot be read, just the blank row
// remains, and a following Apply leaves the application without macros.
void CClientCfgGump::RestoreDefaultMacros() {
    CMacroListGump& list = *macroList;
    while (list.firstNode) list.RemoveMacro(list.firstNode);
    // The key names must be loaded first, since ReadMacroEntries looks the file's keys up in them.
    g_KeyNames.Load(platform::FindFileNoCase(g_App->installFolder, "keynames.txt").c_str());
    std::string text;
    if (ReadFolderFile(g_App->installFolder, "default.mac", text)) {
        for (const MacroFileEntry& entry : ReadMacroEntries(text, g_KeyNames)) {
            // One key row stays free for the empty new-macro row.
            if (list.rowCount >= list.capacity - 1) break;
            // The scan code is shifted to where a Windows key message carries it, from bit 16 up:
            // 0x3B becomes 0x3B0000.
            const auto scan = static_cast<uint32_t>(entry.scanCode);
            list.AddMacro(platform::VirtualKeyOfScanCode(scan), scan << 16, entry.ctrl, entry.alt,
                          entry.shift);
            CMacroKeyGump* row = list.lastNode->keyRow;
            for (int32_t a = 0; a < entry.count; ++a)
                row->AddCommand(entry.actions[a].code, entry.actions[a].argument,
                                entry.actions[a].text);
            // A blank action row for the user to fill, added while the macro has room; its code 0
            // makes TakeMacros skip it.
            if (entry.count < kMaxMacroActions) row->AddCommand(0, 0, "");
        }
    }
    // TakeMacros leaves out the last node, so without this blank row the last default macro would
    // be lost on Apply.
    list.AddMacro(0, 0, 0, 0, 0);
    list.topNode = list.firstNode;
    list.topCommand = nullptr;
    list.Layout();
}
