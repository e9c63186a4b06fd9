#pragma once
// Drawing run-length art pictures into the blit target through a row painter. The target is
// set once per batch of blits; the pictures' 5-5-5 colours are written unconverted.
#include <cstdint>

#include "shell/Rect.h"
#include "world/ArtPicture.h"
#include "world/RowPainters.h"

// The destination of the sprite blits: its pixels, its row length in pixels and the index of
// its pixel (0, 0) (the world's dirty rectangles start at a ring position).
void SetBlitTarget(uint16_t* pixels, int32_t pitch, int32_t origin = 0);

// The target's pixel (x, y), for pictures drawn point by point or from other files; null while
// there is no target.
uint16_t* BlitTargetAt(int32_t x, int32_t y);

// The picture with its top-left at (x, y) of the target, limited to the clip rectangle, which
// the caller keeps inside the target. A land picture draws nothing.
void BlitRleSprite(const RowPainter& painter, const ArtPicture& picture, const Rect& clip,
                   int32_t x, int32_t y);

// The same for a picture that the caller has found to lie wholly inside the target.
void BlitRleSpriteUnclipped(const RowPainter& painter, const ArtPicture& picture, int32_t x,
                            int32_t y);
