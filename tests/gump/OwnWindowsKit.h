#pragma once
// The player made and released for a test, and the gump art of the player's own windows that
// the gump factory and the desktop file make: the journal and the status gump.
#include <cstdint>
#include <map>

#include "SimpleGumpTestKit.h"
#include "world/CPlayer.h"
#include "world/ObjectLists.h"

// The player's mobile, made for a test and released after it.
inline void MakePlayer(uint32_t serial, uint16_t body = 400) {
    g_Player = new CPlayer(serial, body, 0);
}
inline void ReleaseWorldObjects() {
    for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
        g_ObjectLists.newestObject->Release();
    g_ObjectLists = ObjectLists{};
    g_Player = nullptr;
}

// The journal's art: the scroll's top is 270 wide (the window 272, 300 high), h93 = 12,
// h94 = 10; the thumb is 12 x 16 and the minimised picture 60 x 20.
inline void AddJournalArt(std::map<uint32_t, PictureEntry>& art) {
    art[31] = SolidArt(12, 16, 5);
    art[2080] = SolidArt(270, 40, 1);
    art[2081] = SolidArt(250, 30, 2);
    art[2082] = SolidArt(250, 30, 3);
    art[2083] = SolidArt(270, 40, 4);
    for (uint32_t id : {2084u, 2085u, 2092u, 2095u}) art[id] = SolidArt(16, 16, 6);
    art[2090] = SolidArt(40, 10, 7);
    art[2091] = SolidArt(200, 4, 7);
    art[2093] = SolidArt(16, 12, 6);
    art[2094] = SolidArt(16, 10, 6);
    art[2096] = SolidArt(60, 20, 8);
}

// The journal's art and the status gump's: 272 x 140 open, the player's bar 160 x 50, another
// mobile's 150 x 50.
inline void AddOwnWindowArt(std::map<uint32_t, PictureEntry>& art) {
    AddJournalArt(art);
    art[2050] = SolidArt(270, 140, 9);
    art[2051] = SolidArt(160, 50, 10);
    art[2052] = SolidArt(150, 50, 11);
    art[2053] = SolidArt(109, 11, 12);
    art[2054] = SolidArt(109, 11, 13);
    art[2055] = SolidArt(160, 50, 14);
}
