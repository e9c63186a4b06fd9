/*
 * Redraws the dirty parts of the world into the ring-shaped back buffer. The multi preview is
 * placed before the drawing and removed after it, and each rectangle is clipped to the view,
 * drawn, then lit from one set of spots gathered up front.
 */
#include "world/RedrawDirtyRects.h"
#include "world/CMultiPreview.h"

#include <algorithm>

#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CWorldView.h"
#include "world/DirtyRects.h"
#include "world/WorldLight.h"

int32_t RedrawDirtyRects() {
    PlaceMultiPreviewUnderPointer();
    static LightSpot spots[kMaxLightSpots];
    const int32_t spotCount = GatherLightSpots(spots);
    const int32_t count = g_DirtyList.count;
    const int32_t ringEnd = kRingSize - g_RingOffset;
    if (g_BackBufferPixels && g_WorldView.Exists()) {
        for (int32_t i = 0; i < count; ++i) {
            Rect r = g_DirtyList.rects[i];
            r.left = std::max(r.left, 0);
            r.top = std::max(r.top, 0);
            r.right = std::min(r.right, kViewWidth);
            r.bottom = std::min(r.bottom, kViewHeight);
            if (r.IsEmpty()) continue;
            // No rectangle crosses the ring's end: the whole of it lies on one side.
            const bool pastEnd = r.top * kViewWidth + r.left >= ringEnd;
            // Makes view index 0 land on the ring offset, wrapped: with offset 1000, index
            // kRingSize - 1000 maps to buffer index 0.
            g_WorldDrawOrigin = g_RingOffset - (pastEnd ? kRingSize : 0);
            g_WorldView->DrawRect(r);
            ApplyLightRect(r, spots, spotCount);
            g_WorldDrawOrigin = 0;
        }
    }
    // Emptied even when nothing could be drawn; count was read earlier for this reason.
    ClearDirtyRects();
    RemoveMultiPreviewParts();
    return count;
}
