/*
 * Walks two pixel buffers row by row, leaving the pixels of each row to a painter function.
 */
#include "gump/BlitRows.h"

void PaintRows(RowPaintFn paint, int32_t rows, int32_t count, uint16_t* destination,
               const uint16_t* source, int32_t destinationPitch, int32_t sourcePitch) {
    for (int32_t r = 0; r < rows; ++r) {
        paint(destination, source, count);
        // A pitch may exceed count, so a block inside a wider picture steps over the rest of each
        // row.
        destination += destinationPitch;
        source += sourcePitch;
    }
}

void BlitRows(int32_t rows, int32_t count, uint16_t* destination, const uint16_t* source,
              int32_t destinationPitch, int32_t sourcePitch) {
    // Frames already hold the screen's layout: the plain form copies them unconverted.
    PaintRows(BlitRowTransparent.rgb555, rows, count, destination, source, destinationPitch,
              sourcePitch);
}
