#pragma once
// The pictures of the demo's magic: the spellbook window with its circle tabs, corners,
// bookmarks and a spell icon for every spell; the spellbook, map and lever items; the firebolt
// and the explosion it ends in, with the animation entries that run their frames.
#include <cstdint>
#include <map>

#include "Canvas.h"
#include "fixtures/TileDataFile.h"

namespace mkdata {

// The explosion the program plays where a flight at a mobile arrives; its frames follow it.
inline constexpr uint16_t kExplosionArt = 0x36CB;
inline constexpr int32_t kExplosionFrames = 9, kMissileFrames = 4;

// Gump art by id.
std::map<uint32_t, Canvas> MagicGumpArt();
// Art by art id (0x4000 + graphic for items and effects).
std::map<uint32_t, Canvas> MagicItemArt();
// animdata.mul entries by graphic: the firebolt's and the explosion's frames.
std::map<int, FixtureAnim> MagicAnimations();

}  // namespace mkdata
