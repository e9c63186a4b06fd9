/*
 * Moves a thumb within limits fixed at construction and converts between its place and a position
 * in a range. Dragging goes from pointer to parent: the thumb moves first, then reports its offset
 * and the track's length. SetThumbPosition and SyncToTextList go the other way and place the thumb
 * without calling the parent.
 */
#include "gump/CThumbGump.h"

#include <algorithm>

#include "gump/ScreenArt.h"
#include "ingame/CJournal.h"
#include "ingame/CTextGump.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

// Where along a track of length trackEnd - trackStart + 1 a part out of a whole lies; the
// start when the whole is empty.
int32_t TrackPoint(int32_t trackStart, int32_t trackEnd, int64_t part, int64_t whole) {
    if (whole <= 0) return trackStart;
    // With a track from 36 to 228, part 10 of 40 gives 193 * 10 / 40 + 36 = 84. The full part
    // gives 229, which is cut to 228. The 64-bit product avoids overflow with long lists.
    int64_t point = (int64_t{trackEnd} - trackStart + 1) * part / whole + trackStart;
    return static_cast<int32_t>(std::min<int64_t>(point, trackEnd));
}

}  // namespace

CThumbGump::CThumbGump(int32_t x, int32_t y, bool vertical, int32_t trackEnd, CGump* /*parent*/,
                       int32_t art)
    : vertical(vertical ? 1 : 0) {
    name = "Thumb gump";
    this->x = restoreX = minimisedX = x;
    this->y = restoreY = minimisedY = y;
    AllocateFrames(1);
    gumpArtId = art;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    stride = width;
    // The limits of the other axis are equal, which keeps the thumb on its line. Along the track,
    // an end of 248 and a thumb 20 high give a maxY of 228.
    if (vertical) {
        minX = maxX = x;
        minY = y;
        maxY = trackEnd - height;
    } else {
        minY = maxY = y;
        minX = x;
        maxX = trackEnd - width;
    }
}

void CThumbGump::SetThumbPosition(int32_t position, int32_t range) {
    if (vertical)
        y = TrackPoint(minY, maxY, position, range);
    else
        x = TrackPoint(minX, maxX, position, range);
}

void CThumbGump::SyncToTextList() {
    if (!parent || !parent->IsTextGump() || !g_FontTable.Exists()) return;
    const auto* window = static_cast<const CTextGump*>(parent);
    const int32_t wrapWidth = window->textArea.right - window->textArea.left + 1;
    int64_t above = 0, total = 0;
    bool aboveView = true;
    // Adds up wrapped heights, so tall entries take more of the track. With three entries of 40,
    // the second on top and a rowOffset of 10, the thumb stands at 50 of 120.
    for (const JournalEntry* e = g_Journal.head; e; e = e->next) {
        if (e == window->topEntry) aboveView = false;
        int32_t w = 0, h = 0, baseline = 0;
        g_FontTable->GetWrappedTextExtent(0, e->text, wrapWidth, &w, &h, &baseline, 0);
        if (aboveView) above += h;
        total += h;
    }
    y = TrackPoint(minY, maxY, window->rowOffset + above, total);
}

bool CThumbGump::HitTest(int32_t localX, int32_t localY) {
    return localX >= 0 && localY >= 0 && localX < width && localY < height;
}

void CThumbGump::Draw(const Rect& clip) {
    if (!visible) return;
    int32_t left = 0, top = 0;
    LocalToScreen(this, left, top);
    // A hoverArt of 0 means there is none, and the normal art stays.
    int32_t art = hovered && hoverArt ? hoverArt : gumpArtId;
    if (art < 0) return;
    DrawArtOnScreen(BlitRowTransparent, static_cast<uint32_t>(art), left, top, clip);
}

void CThumbGump::PositionAndRange(int32_t& position, int32_t& range) const {
    position = vertical ? y - minY : x - minX;
    range = vertical ? maxY - minY : maxX - minX;
}

void CThumbGump::OnLButtonDown(int32_t localX, int32_t localY) {
    dragging = 1;
    grabX = localX;
    grabY = localY;
}

void CThumbGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (!dragging) return;
    // std::clamp needs ordered bounds; the inner max supplies them when the thumb is longer than
    // its track.
    int32_t newX = std::clamp(x + (localX - grabX), minX, std::max(minX, maxX));
    int32_t newY = std::clamp(y + (localY - grabY), minY, std::max(minY, maxY));
    MoveBy(newX - x, newY - y, true);
    int32_t position = 0, range = 0;
    PositionAndRange(position, range);
    if (parent) parent->OnThumbMove(position, range, this);
}

void CThumbGump::OnLButtonUp(int32_t, int32_t) {
    dragging = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    int32_t position = 0, range = 0;
    PositionAndRange(position, range);
    // Called last, with dragging cleared and the capture released, so the parent meets a finished
    // drag.
    if (parent) parent->OnThumbRelease(position, range, this);
}
