#pragma once
// The one application object: settings, the program and CD-ROM folders, the player's names,
// the word lists, the game clock, and the current connection.
#include <cstdint>
#include <mutex>

#include "shell/Global.h"

class CConnection;
class CTextInput;
class CPlayer;
struct MacroRecord;

constexpr int kCharacterSlots = 5;
constexpr int kNameSize = 30;  // a name slot: 29 characters and the zero
constexpr int kMaxIgnored = 20;
constexpr int kMaxObsceneWords = 80;
constexpr int kMaxFriends = 20;

inline constexpr char kVersionText[] = "1.25";

class CApp {
public:
    CApp();
    virtual ~CApp();
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;

    char* GetDataPath(const char* name);
    char* GetCDDataPath(const char* name);
    void CreatePlayer();
    void GameTick();
    void HandleKeyCommand(int code);
    void SetCursorForKind(int kind);
    // Collapses the caller's text in place, puts an emote (mode 2) between stars and sends it as
    // a speech request on the connection. The length argument is the caller's; what goes out is
    // the collapsed text's own length, cut so that the message fits its 256-byte buffer.
    void SendSpeech(char* text, int32_t length, uint8_t mode);
    // obscene.lst and ignore.lst of the program folder, read at start-up; a missing obscene.lst
    // is written with the default words, a missing ignore.lst created empty.
    void LoadWordLists();
    // kObsceneList rewrites obscene.lst, kIgnoreList ignore.lst; a file that cannot be written
    // is skipped.
    enum WordList : int32_t { kObsceneList = 0, kIgnoreList = 1 };
    void SaveWordList(int32_t which);
    // The key names of keynames.txt and the macros of macros.txt in place of the list (the
    // skill names read again first when they were loaded).
    void LoadMacros();
    // Rewrites macros.txt from the list; a file that cannot be written keeps its old macros.
    void SaveMacros();
    // Runs the macro at that position of the list, counting from 0.
    void ExecuteMacro(int32_t index);

    CConnection* connection = nullptr;
    uint32_t playerSerial = 0;
    char password[31] = {};  // 30 characters, as its wire field
    char playerName[31] = "VN Player";

    // New-character record, filled by the creation screens and sent by MsgCreateCharacter.
    uint8_t newSex = 0;
    uint8_t newStrength = 0, newDexterity = 0, newIntelligence = 0;
    uint16_t newHairStyle = 0, newHairHue = 0, newSkinHue = 0, newBeardHue = 0, newBeardStyle = 0;
    uint8_t newSkills[3] = {}, newSkillValues[3] = {};
    uint8_t newServerId = 0;  // cleared at construction
    uint8_t newCityId = 0;    // cleared at construction

    uint32_t frameInterval = 50;
    char installFolder[260] = {};  // ends in "/" unless empty
    uint16_t speechHue = 946, speechFont = 3;
    uint16_t emoteHue = 946, emoteFont = 3;
    uint16_t slotSpeechHues[kCharacterSlots] = {690, 690, 690, 690, 690};
    uint16_t slotEmoteHues[kCharacterSlots] = {549, 549, 549, 549, 549};
    CTextInput* textInput = nullptr;
    int32_t gameHour = 0, gameMinute = 0, gameStep = 0;
    uint32_t maxInstall = 1;
    uint32_t cacheSize = 0;
    char cdFolder[260] = {};
    uint32_t obscenityFilter = 0;
    uint32_t savePassword = 0;
    uint32_t fullScreen = 1;
    char filterPassword[32] = {};

    int32_t ignoreCount = 0;
    int32_t obsceneCount = 0;
    char ignoreNames[kMaxIgnored][kNameSize] = {};
    uint32_t ignoreSerials[kMaxIgnored] = {};
    char obsceneWords[kMaxObsceneWords][kNameSize] = {};

    // The friends the server tells of, and the mobiles allowed to hear of the player.
    int32_t friendCount = 0;
    char friendNames[kMaxFriends][kNameSize] = {};
    uint32_t friendSerials[kMaxFriends] = {};
    uint32_t friendOnline[kMaxFriends] = {};
    uint32_t friendStatus[kMaxFriends] = {};
    int32_t permitCount = 0;
    char permitNames[kMaxFriends][kNameSize] = {};
    uint32_t permitSerials[kMaxFriends] = {};
    uint32_t permitAll = 0;

    MacroRecord* macros = nullptr;
    int32_t macroCount = 0;
    uint32_t targetId = 0;
    uint32_t warMode = 4, fightingStyle = 0, warModeExtra = 0;

    // Heap arrays from CMemory, freed with the object: serverCount names, cityCount names and
    // values.
    int32_t serverCount = 0;
    char** serverNames = nullptr;
    int32_t cityCount = 0;
    char** cityNames = nullptr;
    uint32_t* cityValues = nullptr;

    uint8_t nextLoginKey = 0;
    char characterNames[kCharacterSlots][kNameSize] = {};
    char characterPasswords[kCharacterSlots][kNameSize] = {};
    uint32_t currentSlot = 0;
    char acctLastName[60] = {};
    // 30 characters each, as their wire fields.
    char acctId[31] = {};
    char acctPassword[31] = {};

    // Guards the busy flag shared by the cursor timer, the music and the sound channels.
    std::mutex appLock;

    // Whether "ExePath" named the program; without it start-up stops.
    bool installFound = false;

private:
    void ReadCharData();

    uint32_t lastBodyTick = 0;
    uint32_t lastSecondTick = 0;
    uint32_t lastKeepAliveTime = 0;
};

extern Global<CApp> g_App;

// Taken at the start of every frame tick: milliseconds and calendar seconds.
extern uint32_t g_FrameTickCount;
extern uint32_t g_FrameTime;
// Either one turns the keep-alive on: set on entering the world and on following the relay to
// a game server, both cleared when a login server is chosen.
extern uint32_t g_WorldEnteredFlag;
extern uint32_t g_GameServerFlag;
// The player's own mobile, made at start-up and deleted at shutdown.
extern CPlayer* g_Player;

// 0 to n - 1; n is at least 1.
int Random(int n);

// "VN Version 1.25." as a system line.
void PrintVersionLine();
// Sends the menu's text command (type 0x43, empty text) on the current connection.
void SendMenuTextCommand();
// Shows the out-of-memory text and ends the program with exit code 1.
[[noreturn]] void OutOfMemoryHandler();
