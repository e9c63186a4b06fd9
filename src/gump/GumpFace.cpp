/*
 * Builds 16-bit pictures from gump art and text, and copies them to the canvas where the gump
 * stands on screen. A panel draws its face first, then its children within the part of the face
 * that was visible. Hit tests read the same pictures in local coordinates. GumpDrag keeps the grab
 * point in the gump itself and only the dragging flag in its own state.
 */
#include "gump/GumpFace.h"

#include "gump/BlitRows.h"
#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "shell/CMouse.h"
#include "world/BackBufferRing.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kDialogFont = 1;

}  // namespace

std::unique_ptr<Bitmap16> ArtFace(int32_t art) {
    int32_t width = 0, height = 0;
    // A negative art would become a huge number in the cast, so it is left at size 0 and yields
    // the empty picture, never null.
    if (art >= 0) GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    if (width <= 0 || height <= 0) return std::make_unique<Bitmap16>(0, 0);
    auto picture = std::make_unique<Bitmap16>(width, height);
    DrawArtInto(*picture, art, BlitRowTransparent, 0, 0);
    return picture;
}

void SizeToFace(CGump& gump, const Bitmap16& face) {
    gump.width = gump.stride = face.width;
    gump.height = face.height;
}

void DrawArtInto(Bitmap16& picture, int32_t art, const RowPainter& painter, int32_t x, int32_t y) {
    if (art < 0) return;
    DrawGump(painter, static_cast<uint32_t>(art), x, y, picture.Pixels(), picture.width,
             picture.height);
}

// True means that the face overlaps the clip, even if the canvas gave no address and nothing was
// copied; DrawPanel then still visits the children.
bool DrawFace(const CGump& gump, const Bitmap16* picture, const Rect& clip, Rect& part) {
    if (!gump.visible || !picture) return false;
    int32_t left = 0, top = 0;
    CGump::LocalToScreen(&gump, left, top);
    Rect box{left, top, left + picture->width, top + picture->height};
    if (!RectsIntersect(box, clip)) return false;
    ClipRect(clip, box, part);
    CGumpManager* manager = CGumpManager::Live();
    uint16_t* destination = manager ? manager->Canvas().Pixels(part) : nullptr;
    if (destination) {
        // Skips the rows and columns cut off by the clip: a picture 100 wide at (50, 20) with a
        // part starting at (60, 25) begins at 5 * 100 + 10 = 510.
        const uint16_t* source =
            picture->Pixels() + (part.top - top) * picture->width + (part.left - left);
        BlitRows(part.bottom - part.top, part.right - part.left, destination, source, kViewWidth,
                 picture->width);
    }
    return true;
}

void DrawChildren(CGump& gump, const Rect& clip) {
    // Walking backwards draws the first child last, so it ends up on top of its siblings.
    for (CGump* child = gump.lastChild; child; child = child->prev) child->Draw(clip);
}

void DrawPanel(CGump& gump, const Bitmap16* picture, const Rect& clip) {
    Rect part;
    // Children get the part, not the clip, which keeps them inside the panel's box; a hidden panel
    // hides them too.
    if (DrawFace(gump, picture, clip, part)) DrawChildren(gump, part);
}

bool FaceBoxHit(const Bitmap16* picture, int32_t x, int32_t y) {
    return picture && x >= 0 && y >= 0 && x < picture->width && y < picture->height;
}

bool FacePixelHit(const Bitmap16* picture, int32_t x, int32_t y) {
    // The box test must come first, since it also guards the pixel read against a null picture and
    // an index outside it.
    return FaceBoxHit(picture, x, y) && picture->Pixels()[y * picture->width + x] != 0;
}

namespace {

// The clip held to the picture: text never reaches past a picture smaller than its area.
bool ClipToPicture(const Bitmap16& picture, const Rect& clip, Rect& held) {
    const Rect bounds{0, 0, picture.width, picture.height};
    if (!RectsIntersect(bounds, clip)) return false;
    ClipRect(bounds, clip, held);
    return true;
}

}  // namespace

void DrawWrappedInto(Bitmap16& picture, int32_t x, int32_t y, int32_t font, uint16_t hue,
                     const char* text, int32_t wrapWidth, const Rect& clip) {
    Rect held;
    if (!g_FontTable.Exists() || !text || !ClipToPicture(picture, clip, held)) return;
    g_FontTable->DrawTextWrapped(x, y, font, hue, text, wrapWidth, picture.Pixels(), picture.width,
                                 held, 0, 0);
}

void DrawLineInto(Bitmap16& picture, int32_t x, int32_t y, int32_t font, uint16_t hue,
                  const char* text, const Rect& clip) {
    Rect held;
    if (!g_FontTable.Exists() || !text || !ClipToPicture(picture, clip, held)) return;
    g_FontTable->DrawText(x, y, font, hue, text, picture.Pixels(), picture.width, held);
}

int32_t DialogBaseline() {
    int32_t width = 0, height = 0, baseline = 0;
    if (!g_FontTable.Exists() ||
        !g_FontTable->GetTextExtent(kDialogFont, "Aq", &width, &height, &baseline))
        return 0;
    return baseline;
}

void GumpDrag::Begin(CGump& gump, int32_t x, int32_t y) {
    // BringToFront may delete the gump, so grabX and grabY are written only if the reference still
    // holds.
    GumpRef<> self(&gump);
    gump.BringToFront(false);
    if (!self) return;
    dragging = 1;
    gump.grabX = x;
    gump.grabY = y;
}

void GumpDrag::Move(CGump& gump, int32_t x, int32_t y) const {
    // The grab point is not updated here, so x and y must be relative to the gump: grabbed at (10,
    // 10), a pointer at (14, 9) moves it by (4, -1).
    if (dragging) gump.MoveBy(x - gump.grabX, y - gump.grabY, true);
}

void GumpDrag::End(CGump& gump) {
    dragging = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(&gump);
}
