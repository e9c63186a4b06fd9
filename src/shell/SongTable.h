#pragma once
// The songs of the music folder by index: 0 to 8 the peace playlist (8 the start-up song), 38
// to 40 the war playlist; the server may name any of them.
constexpr int kSongCount = 49;
constexpr int kPeaceSongs = 9;
constexpr int kFirstWarSong = 38, kLastWarSong = 40;

inline constexpr const char* kSongNames[kSongCount] = {
    "meadow.mid",   "harbour.mid",    "hearth.mid",    "orchard.mid",   "riverside.mid",
    "shepherd.mid", "lantern.mid",    "millwheel.mid", "eldmere.mid",   "tavern.mid",
    "market.mid",   "chapel.mid",     "forge.mid",     "library.mid",   "garden.mid",
    "festival.mid", "wedding.mid",    "lullaby.mid",   "pilgrim.mid",   "caravan.mid",
    "desert.mid",   "tundra.mid",     "marsh.mid",     "jungle.mid",    "highland.mid",
    "coast.mid",    "isles.mid",      "cavern.mid",    "mines.mid",     "ruins.mid",
    "crypt.mid",    "dungeon.mid",    "shrine.mid",    "tower.mid",     "castle.mid",
    "throne.mid",   "mourning.mid",   "victory.mid",   "skirmish.mid",  "siege.mid",
    "warband.mid",  "sorrow.mid",     "twilight.mid",  "starlight.mid", "moonrise.mid",
    "voyage.mid",   "homecoming.mid", "farewell.mid",  "credits.mid",
};
