/*
 * Plugs the handlers for play in the world into the registry, from one constant table of ids and
 * functions. Once RegisterWorldHandlers has run, FindMsgHandler returns these functions for their
 * ids. ResetMsgHandlers takes them out again, so this has to be called anew after a reset. The
 * ping and login handlers are not listed, because the registry starts with them and a reset
 * restores them.
 */
#include "net/BoardHandlers.h"
#include "net/BookHandlers.h"
#include "net/EditModeHandlers.h"
#include "net/ItemMenuHandler.h"
#include "net/MapHandlers.h"
#include "net/MsgHandlers.h"
#include "net/MsgTable.h"
#include "net/OpenGumpHandlers.h"
#include "net/PromptHandlers.h"
#include "net/ShopHandlers.h"
#include "net/TargetHandlers.h"
#include "net/TradeHandlers.h"
#include "net/WorldHandlers.h"

namespace {

// One row of the table. The handler must match MsgHandler exactly, a plain function that takes a
// MsgReader reference and returns nothing.
struct HandlerEntry {
    uint8_t id;
    MsgHandler handler;
};

// To handle another message, add its row here. Each id has one slot in the registry, so if an id
// were listed twice the later row would win; otherwise the order of the rows has no effect.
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
    {MsgOpenCourseMap, OnMsgOpenCourseMap},
    {MsgMapPlot, OnMsgMapPlot},
    {MsgItemMenu, OnMsgItemMenu},
    {MsgBuyPriceList, OnMsgBuyPriceList},
    {MsgSellList, OnMsgSellList},
    {MsgBuyItems, OnMsgBuyItems},
    {MsgBookHeader, OnMsgBookHeader},
    {MsgBookPage, OnMsgBookPage},
    {MsgBulletinBoard, OnMsgBulletinBoard},
    {MsgOpenGump, OnMsgOpenGump},
    {MsgOpenPaperdoll, OnMsgOpenPaperdoll},
    {MsgSecureTrade, OnMsgSecureTrade},
    {MsgOpenSign, OnMsgOpenSign},
    {MsgTextPrompt, OnMsgTextPrompt},
    {MsgMobileName, OnMsgMobileName},
    {MsgTarget, OnMsgTarget},
    {MsgMultiTarget, OnMsgMultiTarget},
    {MsgTileDataPatch, OnMsgTileDataPatch},
    {MsgArtPatch, OnMsgArtPatch},
    {MsgMultiPatch, OnMsgMultiPatch},
    {MsgSkillsPatch, OnMsgSkillsPatch},
    {MsgRegion, OnMsgRegion},
    {MsgEditData3E, OnMsgEditData3E},
    {MsgEditData3F, OnMsgEditData3F},
    {MsgEditData40, OnMsgEditData40},
    {MsgEditData43, OnMsgEditData43},
    {MsgEditMapBlock, OnMsgEditMapBlock},
    {MsgEditData45, OnMsgEditData45},
    {MsgHuePicker, OnMsgHuePicker},
    {MsgFriendList, OnMsgFriendList},
};

}  // namespace

void RegisterWorldHandlers() {
    // The result is not looked at, so a row with an id that the registry refuses has no effect:
    // 0xA4, for example, lies past the last handled id 0xA3, and FindMsgHandler would go on
    // returning nullptr for it. Running the loop again just stores the same pointers.
    for (const HandlerEntry& entry : kWorldHandlers) RegisterMsgHandler(entry.id, entry.handler);
}
