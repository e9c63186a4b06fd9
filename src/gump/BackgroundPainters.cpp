/*
 * Loads numbered gump pictures as pieces with their sizes and composes them into a Bitmap16.
 * Frames and bars go through Put, which skips zero pixels, and Repeat, which tiles within a clip.
 * The row highlight works differently: it changes pixels already in the picture, so it acts on
 * whatever was drawn before it.
 */
#include "gump/BackgroundPainters.h"

#include "world/GumpBlitter.h"
#include "world/PixelFormat.h"

namespace {

struct Piece {
    GumpPicture art;
    int32_t w = 0, h = 0;
};

Piece PieceOf(int32_t id) {
    Piece p;
    // A negative id would become a huge unsigned one, so it skips the load and keeps the empty
    // art.
    if (id >= 0) p.art = GetGump(static_cast<uint32_t>(id));
    p.w = p.art.Width();
    p.h = p.art.Height();
    return p;
}

void Put(const Piece& piece, const Rect& clip, int32_t x, int32_t y, Bitmap16& picture) {
    DrawGumpPicture(BlitRowTransparent, piece.art, clip, x, y, picture.Pixels(), picture.width,
                    picture.height);
}

// Copies of the piece from (x, y) in steps of its size across the clip (and down it, when
// down is set), the last ones cut by the clip. A piece without width or height is skipped,
// which would otherwise never get anywhere.
void Repeat(const Piece& piece, const Rect& clip, int32_t x, int32_t y, bool across, bool down,
            Bitmap16& picture) {
    if (piece.w <= 0 || piece.h <= 0 || clip.IsEmpty()) return;
    for (int32_t py = y; py < clip.bottom; py += piece.h) {
        // With a piece 10 wide, x 5 and clip.right 32, copies start at 5, 15 and 25, and the clip
        // cuts the last one.
        for (int32_t px = x; px < clip.right; px += piece.w) {
            Put(piece, clip, px, py, picture);
            if (!across) break;
        }
        if (!down) break;
    }
}

// Lightens the pixels of row span [x, x + count) of the picture row y, where mask (when set)
// is non-zero.
void Lighten(uint16_t* row, int32_t x, int32_t count, int32_t pictureWidth, const uint16_t* mask,
             const BlendMasks& blend) {
    for (int32_t i = 0; i < count; ++i) {
        int32_t px = x + i;
        // The mask is indexed by i, not px, so a bar hanging off the left edge stays aligned with
        // its mask.
        if (px < 0 || px >= pictureWidth || (mask && mask[i] == 0)) continue;
        row[px] = LightenHalf(row[px], blend);
    }
}

}  // namespace

void DrawResizableBackground(int32_t base, Bitmap16& picture, int32_t /*unused*/) {
    const int32_t W = picture.width, H = picture.height;
    Piece p[9];
    for (int32_t i = 0; i < 9; ++i) p[i] = PieceOf(base + i);
    const Rect all{0, 0, W, H};
    Put(p[0], all, 0, 0, picture);
    if (p[1].w == 0) return;
    // The clip ends where the right corner begins: with corners 10 wide and W 100, the top edge
    // fills 10 to 90. If the corners leave no room between them, nothing is drawn.
    Repeat(p[1], Rect{p[0].w, 0, W - p[2].w, H}, p[0].w, 0, true, false, picture);
    Put(p[2], all, W - p[2].w, 0, picture);
    Repeat(p[3], Rect{0, p[0].h, W, H - p[6].h}, 0, p[0].h, false, true, picture);
    Repeat(p[4], Rect{p[3].w, p[1].h, W - p[5].w, H - p[7].h}, p[3].w, p[1].h, true, true, picture);
    Repeat(p[5], Rect{0, p[2].h, W, H - p[8].h}, W - p[5].w, p[2].h, false, true, picture);
    Put(p[6], all, 0, H - p[6].h, picture);
    Repeat(p[7], Rect{p[6].w, 0, W - p[8].w, H}, p[6].w, H - p[7].h, true, false, picture);
    Put(p[8], all, W - p[8].w, H - p[8].h, picture);
}

void DrawThreePieceBar(int32_t base, Bitmap16& picture) {
    Piece left = PieceOf(base), middle = PieceOf(base + 1), right = PieceOf(base + 2);
    if (!left.art || !middle.art || !right.art) return;
    const int32_t W = picture.width;
    const Rect all{0, 0, W, picture.height};
    Put(left, all, 0, 0, picture);
    // The copies are clipped to the picture only, so the last may run under the right cap, which
    // is therefore drawn afterwards. The width test keeps the loop from standing still.
    if (middle.w > 0)
        for (int32_t x = left.w; x < W - right.w; x += middle.w) Put(middle, all, x, 0, picture);
    Put(right, all, W - right.w, 0, picture);
}

void HighlightBar(int32_t x, int32_t y, int32_t width, int32_t base, Bitmap16& picture) {
    Piece left = PieceOf(base), right = PieceOf(base + 1);
    const BlendMasks& blend = ScreenBlendMasks();
    // Negative when the ends together are wider than the bar; Lighten's loop then runs zero times.
    const int32_t middle = width - left.w - right.w;
    uint16_t leftRow[kMaxGumpWidth + kGumpLineSlack], rightRow[kMaxGumpWidth + kGumpLineSlack];
    for (int32_t r = 0; r < left.h; ++r) {
        int32_t py = y + r;
        if (py < 0 || py >= picture.height) continue;
        uint16_t* row = picture.Pixels() + py * picture.width;
        // The expanded row serves only as a mask; its colours are never drawn.
        left.art.ExpandRow(r, leftRow);
        Lighten(row, x, left.w, picture.width, leftRow, blend);
        Lighten(row, x + left.w, middle, picture.width, nullptr, blend);
        if (r < right.h) {
            right.art.ExpandRow(r, rightRow);
            Lighten(row, x + width - right.w, right.w, picture.width, rightRow, blend);
        }
    }
}
