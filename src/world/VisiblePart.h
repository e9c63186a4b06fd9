#pragma once
// Which part of a picture placed somewhere lies inside a clip rectangle.
#include <cstdint>

#include "shell/Rect.h"

// The part of a w x h picture placed with its top-left at (x, y) that lies inside the clip,
// in the picture's own coordinates; empty when none does.
Rect VisiblePart(const Rect& clip, int32_t x, int32_t y, int32_t w, int32_t h);

// The clip limited to a width x height picture.
Rect ClipToPicture(const Rect& clip, int32_t width, int32_t height);
