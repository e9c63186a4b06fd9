/*
 * Shows a resize as four thin child gumps, one per side, that SizeTo repaints as the pointer
 * moves. The constructor builds them at full length, sizes the outline from the target's grab
 * point and takes the mouse capture, so moves and the release arrive here. The release hands the
 * current size to the target and deletes the outline.
 */
#include "gump/CResizeGump.h"

#include <algorithm>

#include "gump/CDumbGump.h"
#include "shell/CDisplay.h"
#include "shell/CMouse.h"
#include "world/BitmapRoutines.h"

namespace {

constexpr int32_t kEdgeThickness = 2;

// Rounds an odd number up: 101 becomes 102, 100 stays.
int32_t Even(int32_t v) {
    return v + (v & 1);
}

}  // namespace

CResizeGump::CResizeGump(int32_t left, int32_t top, int32_t w, int32_t h, int32_t minW,
                         int32_t minH, int32_t maxW, int32_t maxH, CGump* resized)
    : minWidth(Even(minW)),
      minHeight(minH),
      maxWidth(Even(maxW)),
      maxHeight(maxH),
      target(resized) {
    name = "resize gump";
    x = left;
    y = top;
    width = Even(maxW);
    height = maxH;
    // Both width limits are already even, so rounding after the clamp cannot pass them: with a
    // maximum of 200, 199 becomes 200.
    currentWidth = Even(std::min(std::max(w, minWidth), maxWidth));
    currentHeight = std::min(std::max(h, minHeight), maxHeight);

    struct Edge {
        int32_t x, y, width, height;
        ResizeEdge kind;
    };
    // Each edge is as long as the largest outline, so that SizeTo only repaints.
    const Edge edges[] = {
        {0, 0, maxWidth, kEdgeThickness, kEdgeTop},
        {currentWidth - kEdgeThickness, 0, kEdgeThickness, maxHeight, kEdgeRight},
        {0, currentHeight - kEdgeThickness, maxWidth, kEdgeThickness, kEdgeBottom},
        {0, 0, kEdgeThickness, maxHeight, kEdgeLeft},
    };
    for (const Edge& e : edges)
        (new CDumbGump(e.x, e.y, this, e.width, e.height, e.kind, nullptr, -1))->AddToParent(this);

    // Without a target the point is (0, 0), which the clamp turns into the smallest outline.
    SizeTo(resized ? resized->grabX : 0, resized ? resized->grabY : 0);
    if (g_Mouse.Exists()) g_Mouse->captureGump = this;
}

void CResizeGump::SizeTo(int32_t localX, int32_t localY) {
    currentWidth = Even(std::min(std::max(localX, minWidth), maxWidth));
    currentHeight = std::min(std::max(localY, minHeight), maxHeight);
    uint16_t white = CDisplay::MakeColor16(255, 255, 255);
    for (CGump* child = firstChild; child; child = child->next) {
        Bitmap16* picture = child->CurrentPicture();
        if (!picture) continue;
        // Wipes the previous white run, which would otherwise remain when the outline shrinks.
        std::fill_n(picture->Pixels(), picture->PixelCount(), uint16_t{0});
        switch (child->value) {
            case kEdgeTop:
                // The corners are inclusive, hence each - 1.
                FillBitmapRect(0, 0, currentWidth - 1, kEdgeThickness - 1, white, *picture);
                break;
            case kEdgeRight:
                // The right edge lies inside the outline: at width 120 it starts at x 118.
                child->x = currentWidth - kEdgeThickness;
                FillBitmapRect(0, 0, kEdgeThickness - 1, currentHeight - 1, white, *picture);
                break;
            case kEdgeBottom:
                child->y = currentHeight - kEdgeThickness;
                FillBitmapRect(0, 0, currentWidth - 1, kEdgeThickness - 1, white, *picture);
                break;
            case kEdgeLeft:
                FillBitmapRect(0, 0, kEdgeThickness - 1, currentHeight - 1, white, *picture);
                break;
            default:
                break;
        }
    }
}

void CResizeGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    // Resize runs the target's code, which may destroy this gump; self is then empty and the
    // second delete is skipped.
    GumpRef<> self(this);
    if (CGump* resized = target) resized->Resize(currentWidth, currentHeight);
    if (self) delete this;
}

// Just the edges cover the screen, so saving, restoring and drawing go to them and leave the
// interior alone.
void CResizeGump::SaveUnder(const Rect& clip) {
    for (CGump* child = firstChild; child; child = child->next) child->SaveUnder(clip);
}

void CResizeGump::RestoreUnder(const Rect& clip) {
    for (CGump* child = firstChild; child; child = child->next) child->RestoreUnder(clip);
}

void CResizeGump::Draw(const Rect& clip) {
    for (CGump* child = firstChild; child; child = child->next) child->Draw(clip);
}
