#pragma once
// Gump art drawn straight into the back buffer by the controls that keep no picture of their
// own (buttons, thumbs).
#include <cstdint>

#include "shell/Rect.h"
#include "world/RowPainters.h"

// Draws the art with its top-left at screen (x, y) through the painter, limited to the clip
// and to the piece of the screen being drawn; nothing for a missing art.
void DrawArtOnScreen(const RowPainter& painter, uint32_t artId, int32_t x, int32_t y,
                     const Rect& clip);
