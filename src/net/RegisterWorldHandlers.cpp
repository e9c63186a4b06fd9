#include "net/MsgHandlers.h"
#include "net/MsgTable.h"
#include "net/WorldHandlers.h"
#include "world/WorldHooks.h"

namespace {

struct HandlerEntry {
    uint8_t id;
    MsgHandler handler;
};

constexpr HandlerEntry kWorldHandlers[] = {
    {MsgObjectInfo, OnMsgObjectInfo},
    {MsgDeleteObject, OnMsgDeleteObject},
    {MsgContainerAddItem, OnMsgContainerAddItem},
    {MsgContainerContents, OnMsgContainerContents},
    {MsgEquipItem, OnMsgEquipItem},
    {MsgMobileInfo, OnMsgMobileInfo},
    {MsgCorpseEquipment, OnMsgCorpseEquipment},
    {MsgMobileUpdate, OnMsgMobileUpdate},
    {MsgPlayerUpdate, OnMsgPlayerUpdate},
    {MsgMoveReject, OnMsgMoveReject},
    {MsgMoveAck, OnMsgMoveAck},
    {MsgForcedStep, OnMsgForcedStep},
    {MsgPathfind, OnMsgPathfind},
    {MsgWorldBounds, OnMsgWorldBounds},
    {MsgPickUpReject, OnMsgPickUpReject},
    {MsgPickUpClear, OnMsgPickUpClear},
    {MsgPickUpDone, OnMsgPickUpDone},
    {MsgGlobalLight, OnMsgGlobalLight},
    {MsgPersonalLight, OnMsgPersonalLight},
    {MsgGameTime, OnMsgGameTime},
    {MsgPlaySound, OnMsgPlaySound},
    {MsgPlayMusic, OnMsgPlayMusic},
    {MsgWeather, OnMsgWeather},
    {MsgAnimation, OnMsgAnimation},
    {MsgGraphicEffect, OnMsgGraphicEffect},
    {MsgDragEffect, OnMsgDragEffect},
    {MsgDisconnect, OnMsgDisconnect},
    {MsgSpeech, OnMsgSpeech},
    {MsgGroup, OnMsgGroup},
    {MsgFollow, OnMsgFollow},
    {MsgStatusRecord, OnMsgStatusRecord},
    {MsgMobileAttributes, OnMsgMobileAttributes},
    {MsgAttribute1, OnMsgAttribute1},
    {MsgAttribute2, OnMsgAttribute2},
    {MsgAttribute3, OnMsgAttribute3},
    {MsgSkillList, OnMsgSkillList},
    {MsgCombatant, OnMsgCombatant},
    {MsgWarMode, OnMsgWarMode},
    {MsgDeathMenu, OnMsgDeathMenu},
    {MsgSetPlayerRef, OnMsgSetPlayerRef},
    {MsgClearPlayerRef, OnMsgClearPlayerRef},
    {MsgFriendNotify, OnMsgFriendNotify},
    {MsgEffectSequence, OnMsgEffectSequence},
    {MsgNoop5C, OnMsgNoop5C},
    {MsgHuePicker, OnMsgHuePicker},
    {MsgFriendList, OnMsgFriendList},
};

}  // namespace

void RegisterWorldHandlers() {
    for (const HandlerEntry& entry : kWorldHandlers) RegisterMsgHandler(entry.id, entry.handler);
    g_WorldHooks.combatantSerial = [] { return g_CombatantSerial; };
}
