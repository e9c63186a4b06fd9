#pragma once
// The gump art of the demo: every picture the front-end screens and the in-game windows ask for,
// drawn in one look (dark stone panels, bronze buttons, gold letters).
#include <cstdint>
#include <map>

#include "fixtures/PictureEntries.h"

namespace mkdata {

std::map<uint32_t, PictureEntry> GumpArt();

}  // namespace mkdata
