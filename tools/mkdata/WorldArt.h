#pragma once
// The world's pictures: land tiles and their textures, the art of every static, house part and
// item, and the cursors.
#include <cstdint>
#include <map>

#include "fixtures/MapFiles.h"
#include "fixtures/PictureEntries.h"

namespace mkdata {

// art.mul entries: land tiles at their land ids, items at 0x4000 + graphic, the cursors.
std::map<uint32_t, PictureEntry> WorldArt();
// texmaps.mul entries by texture id.
std::map<int32_t, fixtures::TextureFixture> Textures();

}  // namespace mkdata
