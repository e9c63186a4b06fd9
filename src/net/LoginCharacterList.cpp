// The character list of the login server (with the server and city lists) and of the game
// server, and its update after a deletion.
#include <cstdio>
#include <cstring>

#include "gump/CGumpManager.h"
#include "gump/CLoginGump.h"
#include "gump/CScrollChoiceGump.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "shell/CApp.h"
#include "shell/CMainWindow.h"
#include "shell/CMemory.h"
#include "shell/Config.h"
#include "shell/HWProfile.h"

namespace {

constexpr uint32_t kCharacterField = 30;
// One id byte and the 16-byte name.
constexpr uint32_t kServerEntrySize = 17;
constexpr uint32_t kServerNameField = 16;
// One index byte and two fields of 31 bytes.
constexpr uint32_t kCityEntrySize = 63;
constexpr uint32_t kCityField = 31;
// The city count is a single byte, so 255 entries hold whatever count is sent. ReadCharacterList
// relies on this and does not check the bound itself.
constexpr int32_t kMaxCities = 255;
constexpr uint16_t kGhostHue = 946;
// The tags are passed both when the memory is allocated and when it is freed, so each list must
// use the same one in both places.
constexpr char kServerTag[] = "server names for CApp";
constexpr char kCityTag[] = "city names for CApp";
constexpr char kCityValueTag[] = "city values for CApp";

// The extra byte holds the terminator, so a field filled to its 30 bytes keeps its last character.
struct CharacterEntry {
    char name[kCharacterField + 1];
    char password[kCharacterField + 1];
};

struct ServerEntry {
    uint8_t id;
    char name[kServerNameField];  // 15 characters
};

struct CityEntry {
    uint8_t index;
    char city[kCityField];  // 30 characters
    char place[kCityField];
};

// A character list as read from its message; every field lay within the message.
struct CharacterListMsg {
    uint8_t key = 0;
    CharacterEntry characters[kCharacterSlots] = {};
    int32_t serverCount = 0;  // as sent
    int32_t keptServers = 0;  // at most kMaxServerIds
    ServerEntry servers[kMaxServerIds] = {};
    int32_t cityCount = 0;
    CityEntry cities[kMaxCities] = {};
};

// Moves at past the slots it reads, 60 bytes each, so that the caller can go on with what follows
// them. False means a field ran past the end, and the array may then be partly filled.
bool ReadCharacters(MsgReader& msg, uint32_t& at, CharacterEntry* characters) {
    for (int32_t slot = 0; slot < kCharacterSlots; ++slot, at += 2 * kCharacterField) {
        CharacterEntry& c = characters[slot];
        if (!msg.Text(at, kCharacterField, c.name, sizeof c.name) ||
            !msg.Text(at + kCharacterField, kCharacterField, c.password, sizeof c.password))
            return false;
    }
    return true;
}

// Reads key, characters, servers and cities in message order, with at carried from one part to the
// next. On false the result is incomplete and must not be used.
bool ReadCharacterList(MsgReader& msg, CharacterListMsg& out) {
    uint32_t at = msg.BodyOffset() + 1;  // the character count is not used
    uint8_t count;
    if (!msg.U8(at++, out.key) || !ReadCharacters(msg, at, out.characters)) return false;
    if (!msg.U8(at++, count)) return false;
    out.serverCount = count;
    for (int32_t i = 0; i < count; ++i, at += kServerEntrySize) {
        ServerEntry scratch;
        // Entries past the id table are read past.
        ServerEntry& s = i < kMaxServerIds ? out.servers[out.keptServers++] : scratch;
        if (!msg.U8(at, s.id) || !msg.Text(at + 1, kServerNameField, s.name, sizeof s.name))
            return false;
    }
    if (!msg.U8(at++, count)) return false;
    out.cityCount = count;
    for (int32_t i = 0; i < count; ++i, at += kCityEntrySize) {
        CityEntry& c = out.cities[i];
        if (!msg.U8(at, c.index) || !msg.Text(at + 1, kCityField, c.city, sizeof c.city) ||
            !msg.Text(at + 1 + kCityField, kCityField, c.place, sizeof c.place))
            return false;
    }
    return true;
}

// The copy belongs to the caller, and FreeTexts releases it with the same tag. Null when the
// allocation fails.
char* CopyText(const char* text, const char* tag) {
    size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(CMemory::Alloc(size, tag));
    if (copy) std::memcpy(copy, text, size);
    return copy;
}

// count must be the number of entries the list was filled with, so callers free before they reset
// their count. The pointer is cleared, which makes a second call harmless.
void FreeTexts(char**& list, int32_t count, const char* tag) {
    if (!list) return;
    for (int32_t i = 0; i < count; ++i) CMemory::Free(list[i], tag);
    CMemory::Free(list, tag);
    list = nullptr;
}

// The array is zeroed, so a pointer that is not filled in later reads as null.
template <class T>
T* AllocArray(int32_t count, const char* tag) {
    auto* array = static_cast<T*>(CMemory::Alloc(sizeof(T) * static_cast<size_t>(count), tag));
    if (array) std::memset(array, 0, sizeof(T) * static_cast<size_t>(count));
    return array;
}

void SendMachineInfoWhenChanged() {
    HWProfile current{}, stored{};
    HWProfile::Gather(current);
    // Nothing is sent when a stored profile loads and matches. The new profile is saved only after
    // the message has been handed to the connection, so the next list finds a match.
    if (HWProfile::Load(stored) && CompareMachineInfo(stored, current)) return;
    uint8_t msg[160];
    CProtocol::BuildMsgMachineInfo(msg);
    g_App->connection->SendMsg(msg);
    HWProfile::Save(current);
}

void RebuildServerList(const CharacterListMsg& list) {
    CApp& app = *g_App;
    FreeTexts(app.serverNames, app.serverCount, kServerTag);
    // Both counts are zero until the new array exists, so a failed allocation leaves an empty list
    // and not a count without names.
    app.serverCount = 0;
    g_LoginFlow.serverIdCount = 0;
    app.serverNames = AllocArray<char*>(list.keptServers + 1, kServerTag);
    if (!app.serverNames) return;
    app.serverCount = list.keptServers;
    for (int32_t i = 0; i < list.keptServers; ++i) {
        g_LoginFlow.serverIds[i] = list.servers[i].id;
        // An empty name stays null, and ShowServerChoice then shows its substitute text.
        if (list.servers[i].name[0])
            app.serverNames[i] = CopyText(list.servers[i].name, kServerTag);
    }
    g_LoginFlow.serverIdCount = list.keptServers;
}

// Cities are kept at the position of their index byte; a run of entries with the same city
// name (a city with several places) moves as one group when the list is shuffled, and each
// city's id is the position it had before.
void RebuildCityList(const CharacterListMsg& list) {
    const CityEntry* placed[kMaxCities] = {};
    for (int32_t i = 0; i < list.cityCount; ++i) {
        // An index at or above the count is dropped, and of two entries with the same index the
        // later one wins. Some positions can therefore stay null.
        const CityEntry& c = list.cities[i];
        if (c.index < list.cityCount) placed[c.index] = &c;
    }
    // The filled positions in order, and the groups as runs of them.
    int32_t positions[kMaxCities], filledCount = 0;
    int32_t groupStart[kMaxCities], groupLength[kMaxCities], groupCount = 0;
    for (int32_t i = 0; i < list.cityCount; ++i) {
        if (!placed[i]) continue;
        // Only neighbours among the filled positions are compared. Names A, A, B give groups of 2
        // and 1, while A, B, A give three groups of 1.
        if (filledCount > 0 &&
            std::strcmp(placed[positions[filledCount - 1]]->city, placed[i]->city) == 0) {
            ++groupLength[groupCount - 1];
        } else {
            groupStart[groupCount] = filledCount;
            groupLength[groupCount++] = 1;
        }
        positions[filledCount++] = i;
    }

    CApp& app = *g_App;
    // The old names are freed with the old count, so this has to come before cityCount is reset.
    FreeTexts(app.cityNames, app.cityCount, kCityTag);
    CMemory::Free(app.cityValues, kCityValueTag);
    app.cityValues = nullptr;
    app.cityCount = 0;
    app.cityNames = AllocArray<char*>(filledCount + 1, kCityTag);
    app.cityValues = AllocArray<uint32_t>(filledCount + 1, kCityValueTag);
    if (!app.cityNames || !app.cityValues) return;
    int32_t filled = 0;
    // Draws one of the remaining groups each time and appends its places in their old order. pick
    // indexes the group arrays, so it must lie in 0 to remaining - 1.
    for (int32_t remaining = groupCount; remaining > 0; --remaining) {
        int32_t pick = Random(remaining);
        for (int32_t k = 0; k < groupLength[pick]; ++k) {
            int32_t position = positions[groupStart[pick] + k];
            const CityEntry& c = *placed[position];
            char text[2 * kCityField + 2];
            std::snprintf(text, sizeof text, "%s: %s", c.city, c.place);
            app.cityNames[filled] = CopyText(text, kCityTag);
            // With groups at positions 0-1 and 2, drawing the second group first stores the values
            // 2, 0, 1.
            app.cityValues[filled++] = static_cast<uint32_t>(position);
        }
        // Closes the gap left by the drawn group, so those not yet drawn fill the front of the
        // arrays for the next, smaller draw.
        for (int32_t g = pick; g + 1 < remaining; ++g) {
            groupStart[g] = groupStart[g + 1];
            groupLength[g] = groupLength[g + 1];
        }
    }
    app.cityCount = filled;
}

// Cut to the slot's size, always terminated.
void CopyCut(char* to, size_t size, const char* from) {
    // Looks at no more than size - 1 characters, which leaves room for the terminator.
    size_t n = strnlen(from, size - 1);
    std::memcpy(to, from, n);
    to[n] = 0;
}

void StoreCharacter(int32_t slot, const CharacterEntry& c) {
    CApp& app = *g_App;
    CopyCut(app.characterNames[slot], kNameSize, c.name);
    CopyCut(app.characterPasswords[slot], kNameSize, c.password);
}

void ShowServerChoice() {
    CGumpManager& gumps = *g_GumpManager;
    const CApp& app = *g_App;
    auto* choice = new CScrollChoiceGump(nullptr, kServerChoiceArt);
    for (int32_t i = 0; i < app.serverCount; ++i) {
        // The byte is read as signed, and a negative id is listed by its positive value in the
        // other hue: byte 253 is -3 and becomes choice 3 in hue 946.
        auto id = static_cast<int8_t>(g_LoginFlow.serverIds[i]);
        const char* name = app.serverNames[i] ? app.serverNames[i] : "Unknown Server";
        choice->AddChoice(static_cast<uint32_t>(id < 0 ? -id : id), name, id < 0 ? kGhostHue : 0);
    }
    choice->Redraw();
    choice->AddToParent(nullptr);
    gumps.modal = choice;
}

}  // namespace

// Serves both servers. In game mode, with a fixed game server or after a relay, it fills a new
// character window; otherwise it offers the server list. The message is read whole before anything
// changes, so a short one leaves the program as it was.
void OnMsgCharacterList(MsgReader& msg) {
    static CharacterListMsg list;  // large: kept out of the stack, read afresh every time
    list = CharacterListMsg{};
    if (!ReadCharacterList(msg, list)) return;
    CApp& app = *g_App;
    CGumpManager& gumps = *g_GumpManager;
    const bool relayed = g_LoginFlow.relayed != 0;

    if (!relayed && app.connection) SendMachineInfoWhenChanged();
    char title[sizeof app.acctId + sizeof app.acctLastName + 2];
    std::snprintf(title, sizeof title, "%s %s", app.acctId, app.acctLastName);
    SetWindowTitle(title);

    // The window is made early so that the slots can be added to it, but it is linked only at the
    // end. The early returns below are taken outside game mode, where no window was made.
    const bool gameMode = FixedGameServer() || relayed;
    CLoginGump* newList = gameMode ? new CLoginGump : nullptr;
    if (!relayed) {
        // Three digits and the terminator are enough, since the key is one byte.
        char key[4];
        std::snprintf(key, sizeof key, "%u", list.key);
        WriteConfigValue(ConfigKey::NextLoginKey, key);
        app.nextLoginKey = list.key;
    }
    if (gameMode) {
        for (int32_t slot = 0; slot < kCharacterSlots; ++slot) {
            const CharacterEntry& c = list.characters[slot];
            StoreCharacter(slot, c);
            if (c.name[0]) newList->AddCharacter(c.name, c.password, static_cast<uint32_t>(slot));
        }
    }

    // With no server to offer, the account window gives way to a message, automatic reconnection
    // is turned off and the connection is closed. The lists already held are not touched.
    if (!gameMode && list.serverCount == 0) {
        CGump* account = gumps.acctLoginGump;
        if (!account) return;
        ReplaceMessageGump(
            "The Veldrun servers are currently down, please try again in a few moments.", account,
            true, false);
        account->visible = 0;
        g_ConnectionSettings.autoReconnect = 0;
        if (app.connection) app.connection->Close();
        return;
    }
    if (!relayed) RebuildServerList(list);
    // A message without cities keeps the cities held so far.
    if (!relayed && list.cityCount != 0) RebuildCityList(list);

    // The old windows go before the new one is stored: loginGump is assigned further down, and
    // deleting after that would destroy the new window.
    delete gumps.messageGump.Get();
    delete gumps.loginGump.Get();
    if (CGump* account = gumps.acctLoginGump) account->visible = 0;

    if (!gameMode) {
        ShowServerChoice();
        return;
    }
    gumps.loginGump = newList;
    newList->AddToParent(nullptr);
    // Entering comes last, when the window has its characters and is linked.
    if (g_Config.autoLogIn) newList->OnEnter();
}

// Reads the slots into a local array first, so a short message changes nothing. Without an open
// character list the stored names are left alone too.
void OnMsgCharacterListUpdate(MsgReader& msg) {
    CharacterEntry characters[kCharacterSlots];
    uint32_t at = msg.BodyOffset() + 1;
    if (!ReadCharacters(msg, at, characters)) return;
    CGumpManager& gumps = *g_GumpManager;
    CLoginGump* list = CharacterList();
    if (!list) return;
    CApp& app = *g_App;
    // Every slot is cleared in the window and in the program before the named ones are added
    // again, so a deleted character leaves neither a row nor a stored password behind.
    for (int32_t slot = 0; slot < kCharacterSlots; ++slot) {
        list->RemoveCharacter(static_cast<uint32_t>(slot));
        app.characterNames[slot][0] = 0;
        app.characterPasswords[slot][0] = 0;
    }
    for (int32_t slot = 0; slot < kCharacterSlots; ++slot) {
        const CharacterEntry& c = characters[slot];
        if (!c.name[0]) continue;
        StoreCharacter(slot, c);
        list->AddCharacter(c.name, c.password, static_cast<uint32_t>(slot));
    }
    delete gumps.messageGump.Get();
    list->visible = 1;
}
