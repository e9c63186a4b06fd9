/*
 * Serves gumps whose whole look is the picture of frame 0. FramePicture yields that picture or
 * null, and drawing and hit testing both take null as nothing there. Drawing finds the gump's
 * screen position, cuts its box to the clip and copies what is left to the manager's canvas.
 */
#include "gump/ControlPicture.h"

#include "gump/BlitRows.h"
#include "gump/CGumpManager.h"
#include "shell/CMouse.h"
#include "world/BackBufferRing.h"

namespace {

const Bitmap16* FramePicture(const CGump& gump) {
    if (!gump.frames || gump.frameCount < 1) return nullptr;
    return gump.frames[0].picture.get();
}

}  // namespace

void DrawFramePicture(CGump& gump, const Rect& clip) {
    const Bitmap16* picture = FramePicture(gump);
    CGumpManager* manager = CGumpManager::Live();
    if (!gump.visible || !picture || !manager) return;
    int32_t left = 0, top = 0;
    CGump::LocalToScreen(&gump, left, top);
    Rect box{left, top, left + picture->width, top + picture->height};
    if (!RectsIntersect(box, clip)) return;
    Rect part;
    ClipRect(clip, box, part);
    uint16_t* destination = manager->Canvas().Pixels(part);
    if (!destination) return;
    // Skips the rows and columns that were cut off: a gump at left 100 clipped from 130 starts 30
    // pixels into each row.
    const uint16_t* source =
        picture->Pixels() + (part.top - top) * picture->width + (part.left - left);
    // The picture holds the screen's layout already: copied as it is.
    BlitRows(part.bottom - part.top, part.right - part.left, destination, source, kViewWidth,
             picture->width);
}

bool HitFramePicture(const CGump& gump, int32_t x, int32_t y) {
    const Bitmap16* picture = FramePicture(gump);
    return picture && x >= 0 && y >= 0 && x < picture->width && y < picture->height;
}

void PassRButtonUp(CGump& gump, int32_t x, int32_t y) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(&gump);
    // Comes last, so the gump is not used again after the parent's handler has run.
    if (gump.parent) gump.parent->OnRButtonUp(x, y);
}
