#pragma once
// The two ways land is drawn: a flat tile as the 44 x 44 diamond of its land art, a stretched
// tile as two textured triangles shaded by the light levels of their corners. Both write 5-5-5
// pixels straight into the back buffer (rows 640 pixels apart, base already moved by the ring
// offset); the light pass runs over them afterwards. The grey forms pass every pixel through a
// greyscale table of 32768 entries (the display's) and are used while the player is dead.
#include <cstdint>

#include "shell/Rect.h"
#include "world/ArtPicture.h"
#include "world/BackBufferRing.h"

// The land or static art of id & 0x7FFF, or that of id 0 when it is missing; empty when that
// is missing too.
ArtPicture GetArtOrDefault(uint32_t artId);

// The diamond of a land art with its 44 x 44 box's top-left at (x, y), inside the clip.
void DrawLandTile(BackBufferTarget base, uint32_t landArtId, int32_t x, int32_t y,
                  const Rect& clip);
void DrawLandTileGrey(BackBufferTarget base, uint32_t landArtId, int32_t x, int32_t y,
                      const Rect& clip, const uint16_t* greyTable);

// A vertex of a stretched tile: its place in back-buffer pixels and its tag (1 top, 2 right,
// 3 bottom, 4 left), which picks the texture's corner.
struct LandVertex {
    int32_t x, y;
    uint8_t tag;
};

// A texture of texmaps.mul: (64 << sizeCode) squared 5-5-5 pixels; sizeCode is 0 or 1.
struct LandTexture {
    const uint16_t* pixels;
    uint32_t sizeCode;
};

// One textured triangle, each corner with its light level (0 to 31), inside the clip.
void DrawTexturedTriangle(BackBufferTarget base, const LandTexture& texture,
                          const LandVertex (&v)[3], const int32_t (&light)[3], const Rect& clip);
void DrawTexturedTriangleGrey(BackBufferTarget base, const LandTexture& texture,
                              const LandVertex (&v)[3], const int32_t (&light)[3], const Rect& clip,
                              const uint16_t* greyTable);
