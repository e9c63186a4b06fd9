#pragma once
// The handlers of the server's word about the world around the player (objects, mobiles,
// movement, pick-ups, light, time, sounds, effects, the end of the connection) and about the
// player's character (speech, status, attributes, skills, war mode, death, friends, effect
// sequences). Each reads its message through the bounded reader and drops what it cannot read.
#include <cstdint>

#include "net/MsgReader.h"

// World objects and mobiles.
void OnMsgObjectInfo(MsgReader& msg);
void OnMsgDeleteObject(MsgReader& msg);
void OnMsgContainerAddItem(MsgReader& msg);
void OnMsgContainerContents(MsgReader& msg);
void OnMsgEquipItem(MsgReader& msg);
void OnMsgMobileInfo(MsgReader& msg);
void OnMsgCorpseEquipment(MsgReader& msg);
void OnMsgMobileUpdate(MsgReader& msg);

// The player's position and steps.
void OnMsgPlayerUpdate(MsgReader& msg);
void OnMsgMoveReject(MsgReader& msg);
void OnMsgMoveAck(MsgReader& msg);
void OnMsgForcedStep(MsgReader& msg);
void OnMsgPathfind(MsgReader& msg);
void OnMsgWorldBounds(MsgReader& msg);

// Picking up.
void OnMsgPickUpReject(MsgReader& msg);
void OnMsgPickUpClear(MsgReader& msg);
void OnMsgPickUpDone(MsgReader& msg);

// Light, time, sound, music, weather, animations, effects, disconnection.
void OnMsgGlobalLight(MsgReader& msg);
void OnMsgPersonalLight(MsgReader& msg);
void OnMsgGameTime(MsgReader& msg);
void OnMsgPlaySound(MsgReader& msg);
void OnMsgPlayMusic(MsgReader& msg);
void OnMsgWeather(MsgReader& msg);
void OnMsgAnimation(MsgReader& msg);
void OnMsgGraphicEffect(MsgReader& msg);
void OnMsgDragEffect(MsgReader& msg);
void OnMsgDisconnect(MsgReader& msg);

// Speech and remarks.
void OnMsgSpeech(MsgReader& msg);
void OnMsgGroup(MsgReader& msg);
void OnMsgFollow(MsgReader& msg);

// The character.
void OnMsgStatusRecord(MsgReader& msg);
void OnMsgMobileAttributes(MsgReader& msg);
void OnMsgAttribute1(MsgReader& msg);
void OnMsgAttribute2(MsgReader& msg);
void OnMsgAttribute3(MsgReader& msg);
void OnMsgSkillList(MsgReader& msg);
void OnMsgCombatant(MsgReader& msg);
void OnMsgWarMode(MsgReader& msg);
void OnMsgDeathMenu(MsgReader& msg);
void OnMsgSetPlayerRef(MsgReader& msg);
void OnMsgClearPlayerRef(MsgReader& msg);
void OnMsgFriendNotify(MsgReader& msg);
void OnMsgEffectSequence(MsgReader& msg);
void OnMsgNoop5C(MsgReader& msg);

// The dye picker and the friend lists.
void OnMsgHuePicker(MsgReader& msg);
void OnMsgFriendList(MsgReader& msg);

// The mobile the player turns to face in war mode, and the object the server last named for
// the player (kept as serials: the objects may go first).
extern uint32_t g_CombatantSerial;
extern uint32_t g_PlayerRefSerial;

// Plugs every handler above, and the target, prompt, edit-mode, map and menu handlers, into the
// registry, and the combatant into the world.
void RegisterWorldHandlers();
