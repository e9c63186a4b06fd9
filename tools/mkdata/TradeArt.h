#pragma once
// The art of the trade, dye, skill and selling windows: the secure-trade window with its two
// offers and accept boxes, the hue picker, the skill window's pieces and the dye tub.
#include <cstdint>
#include <map>

#include "fixtures/PictureEntries.h"

namespace mkdata {

class Art;

// The gump art of these windows.
void TradeGumps(Art& art);
// The item art of the dye tub (art.mul, at 0x4000 + its graphic).
void AddTradeItemArt(std::map<uint32_t, PictureEntry>& art);

}  // namespace mkdata
