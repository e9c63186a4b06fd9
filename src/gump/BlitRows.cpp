#include "gump/BlitRows.h"

#include "world/RowPainters.h"

void BlitRows(int32_t rows, int32_t count, uint16_t* destination, const uint16_t* source,
              int32_t destinationPitch, int32_t sourcePitch) {
    // Frames already hold the screen's layout: the plain form copies them unconverted.
    for (int32_t r = 0; r < rows; ++r) {
        BlitRowTransparent.rgb555(destination, source, count);
        destination += destinationPitch;
        source += sourcePitch;
    }
}
