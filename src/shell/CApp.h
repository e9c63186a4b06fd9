#pragma once
// The one application object: settings, the program and CD-ROM folders, the player's names,
// the game clock, and the current connection.
#include <cstdint>
#include <mutex>

#include "shell/Global.h"

class CConnection;
class CTextInput;
class CPlayer;
struct MacroRecord;

constexpr int kMaxServers = 32;
constexpr int kMaxCities = 32;
constexpr int kCharacterSlots = 5;

class CApp {
public:
    CApp();
    virtual ~CApp();

    char* GetDataPath(const char* name);
    char* GetCDDataPath(const char* name);
    void CreatePlayer();
    void GameTick();
    void HandleKeyCommand(int code);
    void SetCursorForKind(int kind);

    CConnection* connection = nullptr;
    uint32_t playerSerial = 0;
    char password[30] = {};
    char playerName[31] = {};

    // New-character record, filled by the creation screens and sent by MsgCreateCharacter.
    uint8_t newSex = 0;
    uint8_t newStrength = 0, newDexterity = 0, newIntelligence = 0;
    uint16_t newHairStyle = 0, newHairHue = 0, newSkinHue = 0, newBeardHue = 0, newBeardStyle = 0;
    uint8_t newSkills[3] = {}, newSkillValues[3] = {};
    uint8_t newServerId = 0;  // cleared at construction
    uint8_t newCityId = 0;    // cleared at construction

    uint32_t frameInterval = 50;
    char installFolder[260] = {};
    uint16_t speechHue = 946, speechFont = 3;
    uint16_t emoteHue = 946, emoteFont = 3;
    uint16_t slotSpeechHues[kCharacterSlots] = {};
    uint16_t slotEmoteHues[kCharacterSlots] = {};
    CTextInput* textInput = nullptr;
    int32_t gameHour = 0, gameMinute = 0, gameStep = 0;
    uint32_t maxInstall = 1;
    uint32_t cacheSize = 0;
    char cdFolder[260] = {};
    uint32_t obscenityFilter = 0;
    uint32_t savePassword = 0;
    uint32_t fullScreen = 1;
    char filterPassword[32] = {};

    MacroRecord* macros = nullptr;
    int32_t macroCount = 0;
    uint32_t targetId = 0;
    uint32_t warMode = 4, fightingStyle = 0, warModeExtra = 0;

    int32_t serverCount = 0;
    char* serverNames[kMaxServers] = {};
    int32_t cityCount = 0;
    char* cityNames[kMaxCities] = {};
    uint32_t cityValues[kMaxCities] = {};

    uint8_t nextLoginKey = 0;
    char characterNames[kCharacterSlots][30] = {};
    char characterPasswords[kCharacterSlots][30] = {};
    uint32_t currentSlot = 0;
    char acctLastName[60] = {};
    char acctId[30] = {};
    char acctPassword[30] = {};

    // Guards the busy flag shared by the cursor timer, the music and the sound channels.
    std::mutex appLock;
};

extern Global<CApp> g_App;

// 0 to n - 1; n is at least 1.
int Random(int n);
