#pragma once
// Whether an object is left out of drawing and picking, by class.
#include <cstdint>

#include "world/CRenderObj.h"

// Flat land: not in a cell, or above the z cut.
bool LandCulled(const CRenderObj& land);
// Stretched land: not in a cell, or with the z cut on both triangles' highest corners above it.
bool StretchedLandCulled(const CRenderObj& land, int32_t highestCornerA, int32_t highestCornerB);

// The part of the object test that comes before the translucency rule.
enum class ObjectCull { Culled, Drawn, Translucent };
// Statics, items, containers, corpses: not in a cell, no player, a land tile earlier in the list
// at or above the z cut, z at or above the cut, a roof while one is over the player, z at or
// above the roof, flag 0x10000. Translucent when flag 0x20000 is set: the answer is then the
// cached one unless the view recomputes it (TranslucentRecompute).
ObjectCull ObjectCullBeforeTranslucency(const CRenderObj& obj, uint32_t tileFlags,
                                        const CRenderObj* player);

// The translucency groups: graphics of one tree made of several pictures. -1 for none.
int32_t TranslucencyGroup(uint16_t graphic);
// The recomputed answer for a graphic in no group: its box overlaps the player's and it lies
// south of the player (x + y larger).
bool HidesPlayer(const CRenderObj& obj, const CRenderObj& player);
// For a graphic in a group: whether peer (another translucent object) turns obj translucent:
// same group, in a cell, overlapping the player, south of the player, at a map distance equal
// to the difference of the graphics, and on the same x + y as obj.
bool PeerHidesPlayer(const CRenderObj& obj, uint16_t graphic, const CRenderObj& peer,
                     uint16_t peerGraphic, const CRenderObj& player);

// Mobiles but the player: not in a cell, at or above the roof, a land tile earlier in the list
// above the z cut, or each of the five cells (x, y), (x + 1, y + 1), (x + 1, y), (x, y + 1),
// (x + 2, y + 2) holds a roof or floor (0x10000000 or 0x200) 20 or more above it.
bool MobileCulled(const CRenderObj& mobile);
