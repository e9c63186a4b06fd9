#pragma once
// Drawing the art of graphic effects into the blit target: static art as it is or turned by an
// angle, and gump art.
#include <cstdint>

#include "shell/Rect.h"
#include "world/ArtPicture.h"

// The size of an effect's art: gump art, or the static art of item graphic art; 0 x 0 when
// missing.
void EffectArtSize(uint16_t art, bool gumpArt, int32_t& width, int32_t& height);

// An attached effect: the static art of item graphic art with its top-left at the box's
// top-left less the view offset, limited to the clip. Attached effects are never turned.
void DrawEffectArt(uint16_t art, uint8_t angle, const Rect& box, const Rect& clip);

// Every point of r (art coordinates) whose target (destX + x - r.left, destY + y - r.top) lies
// in the clip takes the art's pixel at the point turned back by the angle about the art's
// centre, when that lies in the art and is not 0.
void DrawRotatedArt(const ArtPicture& art, const Rect& r, int32_t destX, int32_t destY,
                    uint8_t angle, const Rect& clip);

// Gump art with its top-left at (x, y), zero transparent, limited to the clip.
void DrawEffectGumpArt(uint32_t gumpId, int32_t x, int32_t y, const Rect& clip);
