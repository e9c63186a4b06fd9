#pragma once
// The z cut: while the player stands below the land of its own tile (a cave or a dungeon),
// everything above the player's z + 16 is hidden and the view is drawn over black.
#include <cstdint>

// Compares the first land tile of the centre's cell with centre z + 16 and switches the cut.
void UpdateZCut(int32_t centreX, int32_t centreY, int32_t centreZ);
