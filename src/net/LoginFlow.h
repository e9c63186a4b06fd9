#pragma once
// The login and character selection flow: from the account login to the first frame in the
// world. The requests are called by the front-end screens and the lost-connection handling; the
// handlers answer the login and game servers' messages.
#include <cstdint>

#include "net/MsgReader.h"

class CConnection;
struct HWProfile;

constexpr int32_t kMaxServerIds = 64;

struct LoginFlowState {
    // 1 once the relay to a game server was followed (MsgGameLogin sent); while 0 (and no fixed
    // game server is set) a character list is the login server's.
    int32_t relayed = 0;
    // Set when the login completes, never cleared.
    uint32_t inGame = 0;
    // A character was played (RequestEnterWorld sent) in this run.
    bool characterPlayed = false;
    // The login server's connection, closed but kept once the relay replaced it.
    CConnection* keptLoginConnection = nullptr;
    // The ids of the login server's list, by entry.
    int32_t serverIdCount = 0;
    uint8_t serverIds[kMaxServerIds] = {};
};

extern LoginFlowState g_LoginFlow;

// Back to the state of a fresh start (the kept login connection is deleted).
void ResetLoginFlow();

void RequestAccountLogin(const char* account, const char* password, uint8_t key);
void RequestEnterWorld(const char* name, const char* password, uint32_t slot);
void RequestCreateCharacter();
// Empties the world for a new entry.
void ResetWorld();
// 1 when the two machine records are alike, else 0.
int32_t CompareMachineInfo(const HWProfile& stored, const HWProfile& current);
void CompleteLogin();

void OnMsgCharacterList(MsgReader& msg);
void OnMsgLoginRefused(MsgReader& msg);
void OnMsgRelayToGameServer(MsgReader& msg);
void OnMsgCharacterListUpdate(MsgReader& msg);
void OnMsgDeleteRefused(MsgReader& msg);
void OnMsgLoginError(MsgReader& msg);
void OnMsgEnterWorld(MsgReader& msg);
void OnMsgLoginComplete(MsgReader& msg);

// Deletes the gump manager's message gump and shows a new one in its place: centred, modal, at
// top level.
void ReplaceMessageGump(const char* text, class CGump* showAgain, bool large, bool exitOnClose);
