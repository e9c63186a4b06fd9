#pragma once
// Buffer sizes and values that the builders of CProtocol and their callers share.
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
// A shopping list that a message cannot carry is cut where the message is full, so that the
// u16 length never wraps.
constexpr int32_t kMaxShopMsgLength = 65535;
constexpr int32_t kMaxBuyItemsEntries = (kMaxShopMsgLength - 8) / 7;
constexpr int32_t kMaxSellItemsEntries = (kMaxShopMsgLength - 9) / 6;
// The speech mode that takes the emote hue and font.
constexpr uint8_t kSpeechModeEmote = 2;
// A speech request always fits this buffer when its text is at most 247 bytes.
constexpr int32_t kSpeechMsgBufferSize = 256;
