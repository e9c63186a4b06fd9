/*
 * Steps one art along a row by its own width, which is checked first because a width of 0 would
 * never end the loop.
 */
#include "gump/TileArtRow.h"

#include "world/GumpBlitter.h"

void TileArtRow(int32_t x, int32_t y, int32_t art, Bitmap16& picture, const Rect& clip) {
    if (art < 0) return;
    uint32_t id = static_cast<uint32_t>(art);
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(id, &artWidth, &artHeight);
    if (artWidth <= 0) return;
    for (; x <= clip.right; x += artWidth) {
        // At x 90 with width 20 and right edge 100, 110 reaches the edge, so this copy is clipped.
        if (x + artWidth >= clip.right)
            DrawGumpInRect(BlitRowTransparent, id, clip, x, y, picture.Pixels(), picture.width,
                           picture.height);
        else
            DrawGump(BlitRowTransparent, id, x, y, picture.Pixels(), picture.width, picture.height);
    }
}
