#pragma once
// The frame's redraw of the world: each dirty rectangle is drawn and lit, then the list is
// emptied.
#include <cstdint>

// Once a frame, unless the player is dead. Returns the number of rectangles drawn, for the
// gump manager.
int32_t RedrawDirtyRects();
