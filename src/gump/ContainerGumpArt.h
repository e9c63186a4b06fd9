#pragma once
// Which gump art shows a container item, and where its contents go inside that art.
#include <cstdint>

#include "shell/Rect.h"

// The container gump id of a container item graphic; 9 for any graphic not in the table.
int32_t GetContainerGumpId(uint16_t graphic);
// The content rectangle of a container or sign gump art, in the art's own pixels.
void GetGumpContentRect(int32_t gumpId, Rect& out);
