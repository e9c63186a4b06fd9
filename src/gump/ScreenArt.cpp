/*
 * Clips one art to the part that shows and paints it through the canvas; without a live manager or
 * any overlap nothing is drawn.
 */
#include "gump/ScreenArt.h"

#include "gump/CGumpManager.h"
#include "world/BackBufferRing.h"
#include "world/GumpBlitter.h"

void DrawArtOnScreen(const RowPainter& painter, uint32_t artId, int32_t x, int32_t y,
                     const Rect& clip) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    GumpPicture picture = GetGump(artId);
    if (!picture) return;
    Rect box{x, y, x + picture.Width(), y + picture.Height()};
    if (!RectsIntersect(box, clip)) return;
    Rect part;
    ClipRect(clip, box, part);
    uint16_t* destination = manager->Canvas().Pixels(part);
    if (!destination) return;
    // The destination starts at the part's corner; rows lie a screen width apart.
    int32_t rows = part.bottom - part.top;
    // Positions count from the part's corner: art at x 10 with the part starting at 25 is drawn at
    // -15.
    DrawGumpPicture(painter, picture, Rect{0, 0, part.right - part.left, rows}, x - part.left,
                    y - part.top, destination, kViewWidth, rows);
}
