#pragma once
// The world lookups that the handlers share.
#include <cstdint>

class CItem;
class CMobile;

bool IsPlayerSerial(uint32_t serial);
// The player for the player's serial, else the known object of that serial; null when none.
CItem* FindAnyObject(uint32_t serial);
// The same, only when it is a mobile.
CMobile* FindMobile(uint32_t serial);
// A new item to be worn or put back: a container when its graphic is one, else a plain item.
CItem* MakeItem(uint32_t serial, uint16_t graphic, int8_t frameOffset);
