#pragma once
// The pictures of the letters near the start: the open book with its page corners, the
// bulletin board with its line box and icon, the message view's heading, rule and buttons, the
// notice's board, the picture menu's frame, the text prompt's faces, and the item art of the
// board, its messages, the notice and the scribe's wares.
#include <cstdint>
#include <map>

#include "fixtures/PictureEntries.h"

namespace mkdata {

class Art;

// Gump art entries by gump id.
void AddLettersGumps(Art& art);
// Art entries at 0x4000 + graphic.
void AddLettersItems(std::map<uint32_t, PictureEntry>& art);

}  // namespace mkdata
