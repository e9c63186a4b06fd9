#pragma once
// The builders of every message the program sends. Each writes its whole message into msg, a
// buffer that the caller owns, and leaves the write position at its end; the caller sends it
// (CConnection::SendMsg) before it builds the next one, since fixed-length messages share one
// write position.
#include <cstdint>

#include "net/BuildSources.h"

// Buffer sizes that always hold the builders whose length depends on the program's lists.
constexpr int32_t kMaxFriendListEntries = 20;
constexpr int32_t kFriendNameLength = 29;
constexpr int32_t kMaxFriendListMsgLength = 5 + kMaxFriendListEntries * (kFriendNameLength + 5);
constexpr int32_t kMaxBookPageLines = 20;
constexpr int32_t kBookLineLength = 79;
constexpr int32_t kMaxBookPageMsgLength = 13 + kMaxBookPageLines * (kBookLineLength + 1);
constexpr int32_t kMaxBBPostLines = 80;
constexpr int32_t kMaxBBPostTextLength = 254;  // its length + 1 must fit a byte
constexpr int32_t kMaxBBPostMsgLength =
    13 + (kMaxBBPostTextLength + 1) + 1 + kMaxBBPostLines * (1 + kMaxBBPostTextLength + 1);
// The speech mode that takes the emote hue and font.
constexpr uint8_t kSpeechModeEmote = 2;
// A speech request always fits this buffer when its text is at most 247 bytes.
constexpr int32_t kSpeechMsgBufferSize = 256;

// Login server and characters.
void BuildMsgAccountLogin(uint8_t* msg, const char* account, const char* password,
                          uint8_t loginKey);
void BuildMsgSelectServer(uint8_t* msg, uint16_t index);
// Gathers the hardware profile afresh.
void BuildMsgMachineInfo(uint8_t* msg);
void BuildMsgPlayCharacter(uint8_t* msg, const char* name, const char* password, uint32_t slot);
// From the application's new-character record.
void BuildMsgCreateCharacter(uint8_t* msg);
void BuildMsgDeleteCharacter(uint8_t* msg, uint32_t slot, const char* password);
void BuildMsgChangePassword(uint8_t* msg, uint32_t slot, const char* oldPassword,
                            const char* newPassword);
void BuildMsgLogout(uint8_t* msg);

// Movement, actions and state.
void BuildMsgWalkRequest(uint8_t* msg, uint8_t direction, uint8_t sequence);
void BuildMsgMoveAck(uint8_t* msg);
void BuildMsgAttackRequest(uint8_t* msg, uint32_t serial);
void BuildMsgUse(uint8_t* msg, uint32_t serial);
void BuildMsgPickUp(uint8_t* msg, uint32_t serial, uint16_t amount);
void BuildMsgDrop(uint8_t* msg, uint32_t serial, uint16_t x, uint16_t y, int8_t z,
                  uint32_t container);
void BuildMsgClick(uint8_t* msg, uint32_t serial);
void BuildMsgWearItem(uint8_t* msg, uint32_t item, uint8_t layer, uint32_t mobile);
void BuildMsgMobileQuery(uint8_t* msg, uint8_t type, uint32_t serial);
void BuildMsgGroup(uint8_t* msg, uint32_t first, uint32_t second);
void BuildMsgWarMode(uint8_t* msg, uint8_t warFlag, uint8_t style0, uint8_t style1, uint8_t style2);
void BuildMsgDeathMenu(uint8_t* msg, uint8_t choice);
void BuildMsgPing(uint8_t* msg, uint8_t value);

// Speech and commands. length is the text's own length, terminator not counted.
void BuildMsgSpeechRequest(uint8_t* msg, const char* text, uint16_t length, uint8_t mode);
void BuildMsgTextCommand(uint8_t* msg, uint8_t type, const char* text, uint16_t length);
void BuildMsgHelpRequest(uint8_t* msg, uint8_t type, const char* text);

// Windows.
void BuildMsgBuyItems(uint8_t* msg, uint32_t vendor, uint8_t flag, const ShopListEntry* list);
void BuildMsgSellItems(uint8_t* msg, uint32_t vendor, const ShopListEntry* list);
// x and y are gump coordinates of the map window.
void BuildMsgMapPlot(uint8_t* msg, uint32_t mapSerial, uint8_t command, uint8_t pin, int32_t x,
                     int32_t y);
void BuildMsgBookHeader(uint8_t* msg, uint32_t serial, const char* title, const char* author);
void BuildMsgBookPageRequest(uint8_t* msg, uint32_t serial, uint16_t page);
// Writes at most kMaxBookPageMsgLength bytes.
void BuildMsgBookPage(uint8_t* msg, const BookPageSource& book, uint16_t page);
// Writes at most kMaxFriendListMsgLength bytes.
void BuildMsgFriendList(uint8_t* msg, uint8_t subType);
void BuildMsgSecureTrade(uint8_t* msg, uint8_t action, uint32_t a, uint32_t b, uint32_t c);
void BuildMsgBulletinBoardRequest(uint8_t* msg, uint8_t subType, uint32_t board, uint32_t message);
// Writes at most kMaxBBPostMsgLength bytes.
void BuildMsgBulletinBoardPost(uint8_t* msg, uint8_t subType, const BBPostSource& post);
void BuildMsgRename(uint8_t* msg, uint32_t serial, const char* name);
void BuildMsgItemMenuChoice(uint8_t* msg, uint32_t serial, uint16_t menuId, uint16_t choice,
                            uint16_t graphic, uint16_t hue);
void BuildMsgHuePicker(uint8_t* msg, uint32_t serial, uint16_t echo, uint16_t hue);
void BuildMsgMobileName(uint8_t* msg, uint32_t serial);
