#pragma once
// What the small gumps share: pictures made from gump art, drawing a face (one frame picture)
// clipped at the gump's screen position, the pixel and box hit tests of a face, text drawn
// into a picture, and the drag that follows the pointer.
#include <cstdint>
#include <memory>

#include "gump/Bitmap16.h"
#include "shell/Rect.h"
#include "world/RowPainters.h"

class CGump;

// A zeroed picture of the art's size with the art drawn into it, zero transparent; 0 x 0 when
// the art is missing.
std::unique_ptr<Bitmap16> ArtFace(int32_t art);
// The gump takes the face's size as its own (stride included).
void SizeToFace(CGump& gump, const Bitmap16& face);
// The art drawn through the painter at (x, y) into the picture, clipped to it.
void DrawArtInto(Bitmap16& picture, int32_t art, const RowPainter& painter, int32_t x, int32_t y);

// When the gump is visible and the picture's box at the gump's screen position overlaps the
// clip: the picture is copied within part (the intersection), zero pixels skipped, and true.
bool DrawFace(const CGump& gump, const Bitmap16* picture, const Rect& clip, Rect& part);
// The children from lastChild to firstChild, each with the clip.
void DrawChildren(CGump& gump, const Rect& clip);
// The face and then every child within the face's part: the panel of a dialog.
void DrawPanel(CGump& gump, const Bitmap16* picture, const Rect& clip);

// The local point lies in the picture and its pixel there is not 0.
bool FacePixelHit(const Bitmap16* picture, int32_t x, int32_t y);
// The local point lies in the picture's box.
bool FaceBoxHit(const Bitmap16* picture, int32_t x, int32_t y);

// Text drawn word-wrapped at (x, y) into the picture, limited to clip; nothing without fonts.
void DrawWrappedInto(Bitmap16& picture, int32_t x, int32_t y, int32_t font, uint16_t hue,
                     const char* text, int32_t wrapWidth, const Rect& clip);
// One line of text at (x, y), limited to the clip.
void DrawLineInto(Bitmap16& picture, int32_t x, int32_t y, int32_t font, uint16_t hue,
                  const char* text, const Rect& clip);
// The baseline of "Aq" in font 1, where the dialogs put their lines; 0 without the font.
int32_t DialogBaseline();

// The drag of a dialog by its face: pressing grabs it, moving follows the pointer, releasing
// lets the mouse go.
struct GumpDrag {
    void Begin(CGump& gump, int32_t x, int32_t y);
    void Move(CGump& gump, int32_t x, int32_t y) const;
    // Lets go of the mouse, which the gump held while it was dragged.
    void End(CGump& gump);

    uint32_t dragging = 0;
};
