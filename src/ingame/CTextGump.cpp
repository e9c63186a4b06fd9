/*
 * Shows the journal as a scrolling list of wrapped entries. The position is a pair: topEntry, the
 * first entry drawn, and rowOffset, the number of its pixel rows hidden above the text area.
 * Arrows, track clicks and thumb moves change the pair, pin the view through the follow toggle and
 * repaint with Layout; while the view follows, a new line scrolls to the end instead. The entries
 * belong to the journal, so OnOldestDropped has to be called while the dropped entry can still be
 * read.
 */
#include "ingame/CTextGump.h"

#include <algorithm>
#include <cstdlib>

#include "gump/CButtonGump.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "ingame/CJournal.h"
#include "ingame/ScrollBackground.h"
#include "ingame/ScrollWindowSize.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"
#include "world/RowPainters.h"

namespace {

enum : int32_t {
    kThumbArt = 31,
    kScrollTop = 2080,
    kUpArrow = 2084,
    kDownArrow = 2085,
    kHeaderArt = 2090,
    kRuleArt = 2091,
    kFollowPressed = 2092,
    kMinimiseArt = 2093,
    kResizeArt = 2094,
    kResizeHover = 2095,
    kMinimisedArt = 2096,
};
constexpr int32_t kTextFont = 9;
constexpr int32_t kContinuationIndent = 2;
constexpr int32_t kScrollStep = 6;
constexpr int32_t kTrackPageEntries = 10;
constexpr int32_t kDragDistance = 5;
constexpr uint32_t kDoubleClickTime = 500;

int32_t ArtHeight(int32_t art) {
    int32_t width, height;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    return height;
}

// Adds 7 and clears the low three bits: 257 becomes 264, and 264 stays.
int32_t RoundUpTo8(int32_t n) {
    return (n + 7) & ~7;
}

// The cast is unchecked, so a callback that uses it may be given nothing but a CTextGump.
CTextGump* AsTextGump(CGump* gump) {
    return static_cast<CTextGump*>(gump);
}

void DrawArt(Bitmap16& picture, int32_t art, int32_t x, int32_t y) {
    DrawArtInto(picture, art, BlitRowTransparent, x, y);
}

}  // namespace

CTextGump::CTextGump(int32_t left, int32_t top) {
    name = "text gump";
    x = left;
    y = top;
    int32_t artWidth, artHeight;
    GetGumpSize(kScrollTop, &artWidth, &artHeight);
    width = stride = RoundUpTo8(artWidth);
    height = 300;
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = ArtFace(kMinimisedArt);
    GetGumpSize(kMinimisedArt, &minimisedWidth, &minimisedHeight);
    // Needs the final width and height, and has to come before ScrollToEnd, which measures entries
    // against the text area.
    SetTextArea();

    const int32_t h94 = ArtHeight(kResizeArt);
    thumb = new CThumbGump(256, 72, true, height - h94 - 56, this, kThumbArt);
    thumb->AddToParent(this);
    (new CButtonGump(137, 0, this, CButtonGump::kPush, 0, CGump::Minimize, kMinimiseArt,
                     kMinimiseArt, 0))
        ->AddToParent(this);
    auto* resize = new CButtonGump(137, height - h94 - 3, this, CButtonGump::kPush, 0, BeginResize,
                                   kResizeArt, kResizeArt, 0);
    resize->hoverArt = kResizeHover;
    resize->AddToParent(this);
    followToggle = new CButtonGump(233, height - h94 - 52, this, CButtonGump::kToggle, 0,
                                   OnFollowToggle, 0, kFollowPressed, 0);
    followToggle->AddToParent(this);
    (new CButtonGump(249, 56, this, CButtonGump::kAutoRepeat, 0, ScrollUp, kUpArrow, kUpArrow, 0))
        ->AddToParent(this);
    (new CButtonGump(249, height - h94 - 52, this, CButtonGump::kAutoRepeat, 0, ScrollDown,
                     kDownArrow, kDownArrow, 0))
        ->AddToParent(this);

    topEntry = g_Journal.head;
    ScrollToEnd();
    PlaceThumb();
    Layout();
}

// right is the last column of text and is always odd. A width of 264 gives 215, and from the left
// edge at 38 that makes 178 columns to wrap in.
void CTextGump::SetTextArea() {
    int32_t right = width - 49;
    if (right % 2 == 0) right = width - 50;
    textArea = Rect{38, 68, right, height - 78};
}

// Measures with the same font, wrap width and indent that Layout draws with; if they differed,
// scroll positions would drift away from the painted rows. A null entry or a missing font table
// counts as 0 rows.
int32_t CTextGump::EntryHeight(const JournalEntry* entry) const {
    int32_t w = 0, h = 0, baseline = 0;
    if (!entry || !g_FontTable.Exists()) return 0;
    g_FontTable->GetWrappedTextExtent(kTextFont, entry->text, textArea.right - textArea.left + 1,
                                      &w, &h, &baseline, kContinuationIndent);
    return std::max(h, 0);
}

// Frame 0 of the toggle means following, and so does having no toggle yet. Pin sets frame 1
// directly, without running OnFollowToggle.
bool CTextGump::Follows() const {
    return !followToggle || followToggle->currentFrame == 0;
}

void CTextGump::Pin() {
    if (followToggle) followToggle->currentFrame = 1;
}

void CTextGump::PlaceThumb() {
    if (thumb) thumb->SyncToTextList();
}

void CTextGump::Layout() {
    Bitmap16& picture = *frames[0].picture;
    std::fill_n(picture.Pixels(), picture.PixelCount(), uint16_t{0});
    const int32_t h93 = ArtHeight(kMinimiseArt), h94 = ArtHeight(kResizeArt);
    DrawScrollBackground(kScrollTop, 2, picture, h93 - 1, h94);
    DrawArt(picture, kHeaderArt, 111, h93 + 10);
    DrawArt(picture, kRuleArt, 30, h93 + 34);
    DrawArt(picture, kRuleArt, 31, height - h94 - 48);

    if (!g_FontTable.Exists()) return;
    // right is inclusive in textArea but exclusive in the clip, hence the added column.
    const Rect clip{textArea.left, textArea.top, textArea.right + 1, textArea.bottom};
    const int32_t wrapWidth = textArea.right - textArea.left + 1;
    // Starts above the area by the hidden rows: with rowOffset 5 the first entry begins at row 63
    // and the clip cuts its first five rows.
    int32_t rowY = textArea.top - rowOffset;
    for (const JournalEntry* entry = topEntry; entry && rowY <= textArea.bottom;
         entry = entry->next) {
        g_FontTable->DrawTextWrapped(textArea.left, rowY, kTextFont,
                                     static_cast<uint16_t>(entry->hue), entry->text, wrapWidth,
                                     picture.Pixels(), picture.width, clip, kContinuationIndent, 0);
        rowY += EntryHeight(entry);
    }
}

// Walks back from the newest entry until the area is full. With 50 rows to fill and entries of 20
// rows, two entries leave 10, and the third gets rowOffset 19 - 10 = 9. If the journal runs out
// first, the view starts at the oldest entry.
void CTextGump::ScrollToEnd() {
    topEntry = g_Journal.tail;
    if (!topEntry) {
        rowOffset = 0;
        return;
    }
    // Inside the loop rowOffset holds the entry's height minus 1; it becomes a real offset only at
    // the returns.
    rowOffset = EntryHeight(topEntry) - 1;
    int32_t rowsToFill = textArea.bottom - textArea.top - 4;
    for (;;) {
        if (rowsToFill < rowOffset + 1) {
            rowOffset -= rowsToFill;
            return;
        }
        rowsToFill -= rowOffset + 1;
        if (!topEntry->previous) {
            rowOffset = 0;
            return;
        }
        topEntry = topEntry->previous;
        rowOffset = EntryHeight(topEntry) - 1;
    }
}

void CTextGump::OnJournalLine() {
    if (Follows()) ScrollToEnd();
    // Done for a pinned view too, because the list behind the thumb has changed even when the
    // position has not.
    PlaceThumb();
    Layout();
}

void CTextGump::OnOldestDropped(const JournalEntry* oldest) {
    // If no entry follows, topEntry becomes null, which Layout, ScrollBy and TrackClick accept.
    if (topEntry == oldest) topEntry = oldest->next;
}

// Crosses one entry boundary at most, so rows should stay small. With entries of 20 rows, offset
// 16 plus 6 is 22, which becomes offset 2 in the next entry; 6 rows back gives -4, which becomes
// 16 in the previous one.
void CTextGump::ScrollBy(int32_t rows) {
    Pin();
    if (topEntry) {
        rowOffset += rows;
        const int32_t h = EntryHeight(topEntry);
        if (rowOffset >= h) {
            if (topEntry->next) {
                rowOffset -= h;
                topEntry = topEntry->next;
            } else {
                // At the end the last row of the newest entry stays in view.
                rowOffset = h - 1;
            }
        } else if (rowOffset < 0) {
            if (topEntry->previous) {
                topEntry = topEntry->previous;
                rowOffset += EntryHeight(topEntry);
            } else {
                rowOffset = 0;
            }
        }
    }
    PlaceThumb();
    Layout();
}

void CTextGump::ScrollUp(CGump* gump) {
    AsTextGump(gump)->ScrollBy(-kScrollStep);
}

void CTextGump::ScrollDown(CGump* gump) {
    AsTextGump(gump)->ScrollBy(kScrollStep);
}

void CTextGump::OnFollowToggle(CGump* gump) {
    CTextGump* window = AsTextGump(gump);
    // Switching to pinned leaves the view where it is; only switching back to following jumps to
    // the end.
    if (!window->Follows()) return;
    window->ScrollToEnd();
    window->PlaceThumb();
    window->Layout();
}

void CTextGump::BeginResize(CGump* gump) {
    BeginScrollWindowResize(gump);
}

void CTextGump::Resize(int32_t, int32_t newHeight) {
    // The width is the scroll's own; a height from the resize frame or the desktop file is held
    // to the resize frame's limits.
    newHeight = HeldScrollWindowHeight(*this, newHeight);
    const int32_t dy = newHeight - height;
    // Children in the lower half keep their distance from the bottom edge: growing from 300 to 340
    // moves them down by 40, while the up arrow at 56 stays. The thumb itself stays too, and just
    // its lower limit moves.
    for (CGump* child = firstChild; child; child = child->next) {
        if (child == thumb)
            thumb->maxY += dy;
        else if (child == followToggle || child->y > height / 2)
            child->y += dy;
    }
    height = newHeight;
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    // Must precede ScrollToEnd and Layout, which both read the new text area.
    SetTextArea();
    if (Follows()) ScrollToEnd();
    PlaceThumb();
    Layout();
}

void CTextGump::TrackClick(int32_t clickX, int32_t clickY) {
    if (clickX < width - 48 || clickX > width - 25 || clickY < textArea.top ||
        clickY > textArea.bottom || !topEntry || !thumb)
        return;
    Pin();
    // The inner max keeps the bounds in order on a very short track, since std::clamp requires the
    // low bound not to exceed the high one.
    const int32_t target = std::clamp(clickY - 8, thumb->minY, std::max(thumb->minY, thumb->maxY));
    // A press above the thumb goes back up to ten entries, any other press goes forward as many.
    // OnIdle repeats this while the button is held, so the view pages on until the thumb reaches
    // the pointer.
    if (clickY - 8 < thumb->y) {
        JournalEntry* entry = topEntry;
        int32_t steps = 0;
        while (steps < kTrackPageEntries && entry->previous) {
            entry = entry->previous;
            ++steps;
        }
        // Fewer than ten steps means the oldest entry was reached, so the view goes to its very
        // first row.
        if (steps < kTrackPageEntries) rowOffset = 0;
        topEntry = entry;
        PlaceThumb();
        // The page stands if the thumb has not passed the point aimed at; otherwise the code at
        // the end puts the thumb there and takes the position from it.
        if (thumb->y >= target) {
            Layout();
            return;
        }
    } else {
        JournalEntry* entry = topEntry;
        int32_t steps = 0;
        while (steps < kTrackPageEntries && entry->next) {
            entry = entry->next;
            ++steps;
        }
        if (steps < kTrackPageEntries) rowOffset = EntryHeight(entry) - 1;
        topEntry = entry;
        PlaceThumb();
        if (thumb->y <= target) {
            Layout();
            return;
        }
    }
    thumb->y = target;
    OnThumbMove(thumb->y - thumb->minY, thumb->maxY - thumb->minY, thumb);
}

// Maps the thumb's place onto the summed height of all entries. With 400 rows in total, position
// 50 of 200 gives row 100; entries of 30 rows put that at offset 10 in the fourth. PlaceThumb is
// not called, as the thumb's place is the input here.
void CTextGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    Pin();
    JournalEntry* head = g_Journal.head;
    if (!head) return;
    // The range test also keeps the division below from dividing by zero.
    if (position <= 1 || range <= 0) {
        topEntry = head;
        rowOffset = 0;
    } else if (position >= range) {
        topEntry = g_Journal.tail;
        rowOffset = EntryHeight(topEntry) - 1;
    } else {
        int64_t total = 0;
        for (const JournalEntry* e = head; e; e = e->next) total += EntryHeight(e);
        int64_t row = total * position / range;
        JournalEntry* entry = head;
        for (int32_t h = EntryHeight(entry); row >= h && entry->next; h = EntryHeight(entry)) {
            row -= h;
            entry = entry->next;
        }
        topEntry = entry;
        rowOffset = static_cast<int32_t>(row);
    }
    Layout();
}

void CTextGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, frames[minimised ? 1 : 0].picture.get(), clip, part);
    if (!minimised) DrawChildren(*this, clip);
}

bool CTextGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[minimised ? 1 : 0].picture.get(), localX, localY);
}

void CTextGump::OnLButtonDown(int32_t localX, int32_t localY) {
    pressX = localX;
    pressY = localY;
    buttonHeld = 1;
    // Starting at 1 makes the first idle call act on the press; after that every second one does.
    idleCount = 1;
    BringToFront(true);
    // clickPhase is 1 after a first press and 2 after a second one that came before OnIdle let the
    // first expire.
    if (clickPhase == 0) {
        clickPhase = 1;
        firstClickTime = platform::TickCount();
    } else if (clickPhase == 1) {
        clickPhase = 2;
    }
}

void CTextGump::OnIdle() {
    // A first press held beyond the double-click time turns into a drag even if the pointer has
    // not moved.
    if (clickPhase == 1 && platform::TickCount() - firstClickTime > kDoubleClickTime) {
        clickPhase = 0;
        if (buttonHeld) dragging = 1;
    }
    if (!buttonHeld) return;
    if (++idleCount >= 2) {
        idleCount = 0;
        TrackClick(pressX, pressY);
    }
}

void CTextGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
    if (!buttonHeld) return;
    if (clickPhase == 1 &&
        (std::abs(localX - pressX) >= kDragDistance || std::abs(localY - pressY) >= kDragDistance))
        dragging = 1;
    // The coordinates are relative to the window, so moving it by the difference brings the
    // pressed point back under the pointer.
    if (dragging) MoveBy(localX - pressX, localY - pressY, true);
}

void CTextGump::OnLButtonUp(int32_t, int32_t) {
    buttonHeld = 0;
    // A release after a drag also ends the click sequence, so the next press counts as a first
    // one.
    if (dragging) {
        dragging = 0;
        clickPhase = 0;
    } else if (clickPhase == 2) {
        clickPhase = 0;
        if (minimised) CGump::Restore(this);
    }
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CTextGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}
