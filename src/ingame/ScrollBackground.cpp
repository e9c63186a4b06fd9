/*
 * Builds a scroll of variable height from gump art: the top piece first, then the middle pieces in
 * rotation, and the bottom piece last, over the end of the middle.
 */
#include "ingame/ScrollBackground.h"

#include "shell/Rect.h"
#include "world/GumpBlitter.h"
#include "world/RowPainters.h"

void DrawScrollBackground(int32_t top, int32_t middleCount, Bitmap16& picture, int32_t y,
                          int32_t bottomMargin) {
    const Rect whole{0, 0, picture.width, picture.height};
    auto draw = [&](int32_t art, int32_t x, int32_t atY, const Rect& clip) {
        DrawGumpInRect(BlitRowTransparent, static_cast<uint32_t>(art), clip, x, atY,
                       picture.Pixels(), picture.width, picture.height);
    };
    int32_t topWidth, topHeight;
    GetGumpSize(static_cast<uint32_t>(top), &topWidth, &topHeight);
    draw(top, 0, y, whole);

    const int32_t bottom = top + middleCount + 1;
    int32_t bottomWidth, bottomHeight;
    GetGumpSize(static_cast<uint32_t>(bottom), &bottomWidth, &bottomHeight);
    const int32_t bottomY = picture.height - bottomHeight - bottomMargin;

    int32_t middleWidth, middleHeight;
    GetGumpSize(static_cast<uint32_t>(top + 1), &middleWidth, &middleHeight);
    if (middleWidth <= 0) return;
    // A middle narrower than the top is centred: widths 300 and 280 give x = 10. The bottom piece
    // uses the same x.
    const int32_t x = middleWidth < topWidth ? (topWidth - middleWidth) / 2 : 0;
    const Rect belowTop{0, topHeight, picture.width, bottomY + 1};
    // Each joint overlaps by one row: the middle starts on the top's last row, and the bottom is
    // drawn at bottomY - 1.
    int32_t rowY = y + topHeight - 1;
    for (int32_t piece = 0; middleCount > 0 && rowY < bottomY; piece = (piece + 1) % middleCount) {
        const int32_t art = top + 1 + piece;
        int32_t width, height;
        GetGumpSize(static_cast<uint32_t>(art), &width, &height);
        // A missing or empty piece would never move down: the middle ends there.
        if (height <= 0) break;
        // Only a piece that would run past bottomY is clipped, so it cannot show below the bottom
        // piece.
        draw(art, x, rowY, rowY + height > bottomY ? belowTop : whole);
        rowY += height;
    }
    draw(bottom, x, bottomY - 1, whole);
}
