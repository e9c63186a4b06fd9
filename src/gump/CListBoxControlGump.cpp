/*
 * Builds a pop-up list row by row, tracks the item under the pointer and hands the chosen one to a
 * field. AddItem stores the items and fixes the size of the box; Redraw then paints it whole or
 * one row at a time. OnMouseMove records the pointer and the hovered item, OnIdle uses that
 * position to scroll, and OnLButtonUp applies the choice and deletes the list. Item indices count
 * from the first item, not from the first visible row.
 */
#include "gump/CListBoxControlGump.h"

#include <cstdio>
#include <cstring>

#include "gump/BackgroundPainters.h"
#include "gump/CInputControlGump.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kBackgroundArt = 5100;
constexpr int32_t kTopEdgeArt = 5101, kLeftEdgeArt = 5103, kCentreArt = 5104;
constexpr int32_t kRightEdgeArt = 5105, kBottomEdgeArt = 5107;
constexpr int32_t kHighlightArt = 5109;
constexpr int32_t kUpArrowArt = 5208, kDownArrowArt = 5209;
constexpr int32_t kScreenHeight = 480;
// A scrolling box keeps this much of the screen free below it.
constexpr int32_t kScrollingBottomRoom = 20;

int32_t ArtWidth(int32_t art) {
    int32_t w, h;
    GetGumpSize(static_cast<uint32_t>(art), &w, &h);
    return w;
}

int32_t ArtHeight(int32_t art) {
    int32_t w, h;
    GetGumpSize(static_cast<uint32_t>(art), &w, &h);
    return h;
}

}  // namespace

CListBoxControlGump::Edges CListBoxControlGump::EdgeSizes() {
    return {ArtWidth(kLeftEdgeArt), ArtWidth(kRightEdgeArt), ArtHeight(kTopEdgeArt),
            ArtHeight(kBottomEdgeArt)};
}

// The height starts as the two borders alone and AddItem adds the rows. The given width includes
// the side borders.
CListBoxControlGump::CListBoxControlGump(int32_t left, int32_t top, int32_t w, CGump*,
                                         uint16_t textFont, uint16_t textHue, int32_t rows)
    : scrolling(rows != 0), visibleRows(rows), font(textFont), hue(textHue) {
    name = "ListBoxControl gump";
    x = left;
    y = top;
    width = w;
    stride = w;
    Edges edges = EdgeSizes();
    height = edges.top + edges.bottom;
    visible = 0;
    AllocateFrames(1);
}

// With visibleRows 8, twenty items show 8 rows and five items show 5; without scrolling the result
// is the item count.
int32_t CListBoxControlGump::ShownRows() const {
    return scrolling && count > visibleRows ? visibleRows : count;
}

// A scrolling box 130 high may start no lower than 480 - 20 - 130 = 330. The test against 0 comes
// last, so a box taller than the screen keeps its top visible and runs off the bottom.
void CListBoxControlGump::KeepOnScreen() {
    int32_t lowest = (scrolling ? kScreenHeight - kScrollingBottomRoom : kScreenHeight) - height;
    if (y > lowest) y = lowest;
    if (y < 0) y = 0;
}

void CListBoxControlGump::AddItem(uint32_t id, const char* text) {
    if (count >= kMaxListBoxItems) return;
    ids[count] = id;
    std::snprintf(texts[count], kListBoxTextSize, "%s", text ? text : "");
    ++count;
    // Once a scrolling box has its full number of rows, further items are reached by scrolling and
    // add no height.
    if (!scrolling || count <= visibleRows) height += kListBoxRowHeight;
    KeepOnScreen();
    Edges edges = EdgeSizes();
    int32_t textWidth = 0, h, baseline;
    if (g_FontTable.Exists() &&
        g_FontTable->GetTextExtent(font, texts[count - 1], &textWidth, &h, &baseline)) {
        int32_t room = width - edges.left - edges.right;
        if (textWidth > room) {
            // The box widens around its middle: a text 11 pixels too wide moves the left side by 5
            // and adds 11 to the width.
            int32_t grow = textWidth - room;
            x -= grow / 2;
            width += grow;
            stride = width;
        }
    }
}

// Repaints the whole band before the text, which erases an old highlight and lets one row be
// redrawn alone. The caller must pass an index within the shown rows and have a picture ready.
void CListBoxControlGump::DrawRow(int32_t index, const Edges& edges, int32_t baseline) {
    Bitmap16& picture = *frames[0].picture;
    // With firstShown 5, item 7 is row 2 and starts 30 pixels below the top border.
    int32_t row = index - firstShown;
    int32_t top = edges.top + kListBoxRowHeight * row;
    const Rect band{edges.left, top, width - edges.right, top + kListBoxRowHeight};
    int32_t centreW, centreH;
    GetGumpSize(kCentreArt, &centreW, &centreH);
    // A tile without size would never advance the loops.
    if (centreW > 0 && centreH > 0)
        for (int32_t py = band.top; py < band.bottom; py += centreH)
            for (int32_t px = band.left; px < band.right; px += centreW)
                DrawGumpInRect(BlitRowCopy, kCentreArt, band, px, py, picture.Pixels(),
                               picture.width, picture.height);
    if (index == hoverItem)
        HighlightBar(edges.left, top, band.right - band.left, kHighlightArt, picture);
    if (g_FontTable.Exists())
        g_FontTable->DrawTextEllipsis(edges.left, top + 1 + baseline, font, hue, texts[index],
                                      picture.Pixels(), picture.width, band);
}

void CListBoxControlGump::DrawArrows(const Edges&) {
    if (!scrolling) return;
    Bitmap16& picture = *frames[0].picture;
    int32_t w, h;
    if (firstShown > 0) {
        GetGumpSize(kUpArrowArt, &w, &h);
        DrawGump(BlitRowTransparent, kUpArrowArt, width - w, 0, picture.Pixels(), picture.width,
                 picture.height);
    }
    // With 20 items and 8 rows the down arrow disappears at firstShown 12, which is also where
    // OnIdle stops.
    if (firstShown + visibleRows < count) {
        GetGumpSize(kDownArrowArt, &w, &h);
        DrawGump(BlitRowTransparent, kDownArrowArt, width - w, height - h, picture.Pixels(),
                 picture.width, picture.height);
    }
}

void CListBoxControlGump::Redraw(int32_t index) {
    if (width <= 0 || height <= 0) return;
    auto& picture = frames[0].picture;
    if (!picture || picture->width != width || picture->height != height) {
        picture =
            std::make_unique<Bitmap16>(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
        // A new picture is blank, so a request for one row has to become a full redraw.
        index = -1;
    }
    Edges edges = EdgeSizes();
    int32_t w = 0, h = 0, baseline = 0;
    // One sample gives all rows the same baseline, whatever letters their own texts contain.
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(font, "Aq", &w, &h, &baseline);
    if (index >= 0) {
        if (index >= firstShown && index < firstShown + ShownRows() && index < count)
            DrawRow(index, edges, baseline);
        // The arrows go on last because a row's band may have painted over them.
        DrawArrows(edges);
        return;
    }
    std::fill(picture->Pixels(), picture->Pixels() + picture->PixelCount(), 0);
    DrawResizableBackground(kBackgroundArt, *picture, 0);
    for (int32_t i = firstShown; i < firstShown + ShownRows() && i < count; ++i)
        DrawRow(i, edges, baseline);
    DrawArrows(edges);
}

// The position is stored before the early return, since OnIdle needs it even when the hovered item
// stays the same.
void CListBoxControlGump::OnMouseMove(int32_t px, int32_t py) {
    pointerY = py;
    Edges edges = EdgeSizes();
    int32_t item = -1;
    if (px >= edges.left && px < width - edges.right && py >= edges.top &&
        py < height - edges.bottom) {
        // A pointer 32 pixels below the top border is in row 2, as 32 / 15 rounds down.
        int32_t row = (py - edges.top) / kListBoxRowHeight;
        if (row < ShownRows() && firstShown + row < count) item = firstShown + row;
    }
    if (item == hoverItem) return;
    int32_t old = hoverItem;
    // Set before both redraws, so the old row is painted without its highlight and the new one
    // with it.
    hoverItem = item;
    if (old >= 0) Redraw(old);
    if (item >= 0) Redraw(item);
}

// Moves one item per call while the pointer is held above or below the box, so the speed follows
// the rate of idle calls.
void CListBoxControlGump::OnIdle() {
    if (!scrolling) return;
    if (pointerY < 0 && firstShown > 0) {
        --firstShown;
    } else if (pointerY >= height && firstShown + visibleRows < count) {
        ++firstShown;
    } else {
        return;
    }
    Redraw(-1);
}

// Releasing outside the rows leaves hoverItem at -1 and closes the list without a change. Choosing
// the value the field already has does not notify the parent.
void CListBoxControlGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    CInputControlGump* field = targetField;
    if (field && hoverItem >= 0 && static_cast<int32_t>(ids[hoverItem]) != field->numberValue) {
        field->numberValue = static_cast<int32_t>(ids[hoverItem]);
        field->SetText(texts[hoverItem]);
        field->RenderText();
        if (field->parent) field->parent->OnChildChanged(field);
    }
    // No member may be used after this; the capture was released first, while the list still
    // existed.
    delete this;
}
