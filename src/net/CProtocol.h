#pragma once
// The protocol object: the builders of outgoing messages and some of the handlers are its
// operations; it holds no data.
#include <cstdint>

#include "net/BuildLimits.h"
#include "net/BuildSources.h"
#include "shell/Global.h"

// Each builder writes its whole message into msg, a buffer that the caller owns, and leaves the
// write position at its end; the caller sends it (CConnection::SendMsg) before it builds the
// next one, since fixed-length messages share one write position.
class CProtocol {
public:
    virtual ~CProtocol();

    // Login server and characters.
    static void BuildMsgAccountLogin(uint8_t* msg, const char* account, const char* password,
                                     uint8_t loginKey);
    static void BuildMsgSelectServer(uint8_t* msg, uint16_t index);
    // Gathers the hardware profile afresh.
    static void BuildMsgMachineInfo(uint8_t* msg);
    static void BuildMsgPlayCharacter(uint8_t* msg, const char* name, const char* password,
                                      uint32_t slot);
    // From the application's new-character record.
    static void BuildMsgCreateCharacter(uint8_t* msg);
    static void BuildMsgDeleteCharacter(uint8_t* msg, uint32_t slot, const char* password);
    static void BuildMsgChangePassword(uint8_t* msg, uint32_t slot, const char* oldPassword,
                                       const char* newPassword);
    static void BuildMsgLogout(uint8_t* msg);

    // Movement, actions and state.
    static void BuildMsgWalkRequest(uint8_t* msg, uint8_t direction, uint8_t sequence);
    static void BuildMsgMoveAck(uint8_t* msg);
    static void BuildMsgAttackRequest(uint8_t* msg, uint32_t serial);
    static void BuildMsgUse(uint8_t* msg, uint32_t serial);
    static void BuildMsgPickUp(uint8_t* msg, uint32_t serial, uint16_t amount);
    static void BuildMsgDrop(uint8_t* msg, uint32_t serial, uint16_t x, uint16_t y, int8_t z,
                             uint32_t container);
    static void BuildMsgClick(uint8_t* msg, uint32_t serial);
    static void BuildMsgWearItem(uint8_t* msg, uint32_t item, uint8_t layer, uint32_t mobile);
    static void BuildMsgMobileQuery(uint8_t* msg, uint8_t type, uint32_t serial);
    static void BuildMsgGroup(uint8_t* msg, uint32_t first, uint32_t second);
    static void BuildMsgWarMode(uint8_t* msg, uint8_t warFlag, uint8_t style0, uint8_t style1,
                                uint8_t style2);
    static void BuildMsgDeathMenu(uint8_t* msg, uint8_t choice);
    static void BuildMsgPing(uint8_t* msg, uint8_t value);

    // Speech and commands. length is the text's own length, terminator not counted.
    static void BuildMsgSpeechRequest(uint8_t* msg, const char* text, uint16_t length,
                                      uint8_t mode);
    static void BuildMsgTextCommand(uint8_t* msg, uint8_t type, const char* text, uint16_t length);
    static void BuildMsgHelpRequest(uint8_t* msg, uint8_t type, const char* text);

    // Windows.
    // The two shop builders write at most kMaxShopMsgLength bytes.
    static void BuildMsgBuyItems(uint8_t* msg, uint32_t vendor, uint8_t flag,
                                 const ShopListEntry* list);
    static void BuildMsgSellItems(uint8_t* msg, uint32_t vendor, const ShopListEntry* list);
    // x and y are gump coordinates of the map window.
    static void BuildMsgMapPlot(uint8_t* msg, uint32_t mapSerial, uint8_t command, uint8_t pin,
                                int32_t x, int32_t y);
    static void BuildMsgBookHeader(uint8_t* msg, uint32_t serial, const char* title,
                                   const char* author);
    static void BuildMsgBookPageRequest(uint8_t* msg, uint32_t serial, uint16_t page);
    // Writes at most kMaxBookPageMsgLength bytes.
    static void BuildMsgBookPage(uint8_t* msg, const BookPageSource& book, uint16_t page);
    // Writes at most kMaxFriendListMsgLength bytes.
    static void BuildMsgFriendList(uint8_t* msg, uint8_t subType);
    static void BuildMsgSecureTrade(uint8_t* msg, uint8_t action, uint32_t a, uint32_t b,
                                    uint32_t c);
    static void BuildMsgBulletinBoardRequest(uint8_t* msg, uint8_t subType, uint32_t board,
                                             uint32_t message);
    // Writes at most kMaxBBPostMsgLength bytes.
    static void BuildMsgBulletinBoardPost(uint8_t* msg, uint8_t subType, const BBPostSource& post);
    static void BuildMsgRename(uint8_t* msg, uint32_t serial, const char* name);
    static void BuildMsgItemMenuChoice(uint8_t* msg, uint32_t serial, uint16_t menuId,
                                       uint16_t choice, uint16_t graphic, uint16_t hue);
    static void BuildMsgHuePicker(uint8_t* msg, uint32_t serial, uint16_t echo, uint16_t hue);
    static void BuildMsgMobileName(uint8_t* msg, uint32_t serial);
};

extern Global<CProtocol> g_Protocol;
