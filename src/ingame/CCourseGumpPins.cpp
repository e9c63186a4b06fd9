// The course map under the mouse: adding pins, dragging them, the faint pin that shows where a
// click would insert one.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gump/CButtonGump.h"
#include "ingame/CCourseGump.h"
#include "shell/CApp.h"
#include "world/BitmapRoutines.h"
#include "world/CMapItem.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kPinArt = 5020;
// NearestLeg starts its search with this as the best distance and wants a smaller one, so 9 is
// near enough and 10 is not.
constexpr int64_t kLegReach = 10;
constexpr int32_t kLegBoxMargin = 9;

void PinArtSize(int32_t& w, int32_t& h) {
    w = h = 0;
    GetGumpSize(kPinArt, &w, &h);
}

// Walks the chain from its head and returns null past the end. An index below 0 gives the first
// pin, which is why BeginPinDrag also tests dragIndex > 0 when it looks for the pin before.
const MapPin* PinOf(const CMapItem* map, int32_t index) {
    const MapPin* p = map ? map->pins : nullptr;
    for (; p && index > 0; --index) p = p->next;
    return p;
}

}  // namespace

// Does not stop at the first match: later pins are drawn over earlier ones, so the last match is
// the one seen on top.
int32_t CCourseGump::PinAt(int32_t px, int32_t py) const {
    int32_t w = 0, h = 0;
    PinArtSize(w, h);
    int32_t found = -1, index = 0;
    CMapItem* map = Map();
    for (const MapPin* p = map ? map->pins : nullptr; p; p = p->next, ++index)
        if (std::abs(px - p->x) <= w / 2 && std::abs(py - p->y) <= h / 2) found = index;
    return found;
}

// For each leg it takes the distance from the point to the line through both pins, in 64 bits so
// that the products cannot overflow. With pins (100,100) and (200,100) and the point (150,107) the
// length is 100, the distance 7, the result 1 and the middle (150,100). When the result is 0,
// middle is left untouched.
int32_t CCourseGump::NearestLeg(int32_t px, int32_t py, bool inBox, Point& middle) const {
    CMapItem* map = Map();
    int32_t best = 0, k = 1;
    int64_t bestDistance = kLegReach;
    const int64_t x = px, y = py;
    for (const MapPin* a = map ? map->pins : nullptr; a && a->next; a = a->next, ++k) {
        const int64_t x1 = a->x, y1 = a->y, x2 = a->next->x, y2 = a->next->y;
        const int64_t length = static_cast<int64_t>(
            std::sqrt(static_cast<double>((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1))));
        // Two pins on the same spot have no direction, and the divisions below would divide by
        // zero.
        if (length == 0) continue;
        const int64_t distance = std::llabs(((y1 - y) * (x2 - x1) - (x1 - x) * (y2 - y1)) / length);
        // The foot of the point must lie on the leg, not beyond either end.
        if (std::llabs(((y1 - y2) * (y1 - y) + (x1 - x2) * (x1 - x)) / length) >= length) continue;
        // The two tests measure the foot's distance from the first and from the second pin; a foot
        // beyond one end is at least a full length from the other. On the leg from x 100 to 200, a
        // point at x 205 is 105 from the first pin and is passed over.
        if (std::llabs(((y2 - y) * (y2 - y1) + (x2 - x) * (x2 - x1)) / length) >= length) continue;
        if (inBox &&
            (x < std::min(x1, x2) - kLegBoxMargin || x > std::max(x1, x2) + kLegBoxMargin ||
             y < std::min(y1, y2) - kLegBoxMargin || y > std::max(y1, y2) + kLegBoxMargin))
            continue;
        // At equal distance the earlier leg wins.
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = k;
        middle = {static_cast<int32_t>((x1 + x2) / 2), static_cast<int32_t>((y1 + y2) / 2)};
    }
    return best;
}

void CCourseGump::AddPin(int32_t px, int32_t py) {
    CMapItem* map = Map();
    if (!editMode || !map || map->pinCount >= kMaxCoursePins) return;
    Point middle;
    // Leg k ends at the pin with index k, so inserting at k puts the new pin between the two.
    // Between pins 1 and 2 the new one becomes number 2 and the old second pin number 3.
    if (const int32_t leg = NearestLeg(px, py, false, middle)) {
        SendPlot(kPinInsert, leg, middle.x, middle.y);
        map->EditPins(kPinInsert, leg, static_cast<uint16_t>(middle.x),
                      static_cast<uint16_t>(middle.y));
    } else {
        SendPlot(kPinAppend, 0, px, py);
        map->EditPins(kPinAppend, 0, static_cast<uint16_t>(px), static_cast<uint16_t>(py));
    }
    RenderMap();
}

// Lifts the selected pin out of the list and prepares the picture for the rubber bands. The
// neighbours are copied by value before the list changes, so the bands do not depend on its nodes.
void CCourseGump::BeginPinDrag(int32_t px, int32_t py) {
    CMapItem* map = Map();
    const MapPin* pin = PinOf(map, selectedPin);
    if (!editMode || !pin) return;
    dragIndex = selectedPin;
    selectedPin = -1;
    heldPin = {pin->x, pin->y};
    neighbourCount = 0;
    // Numbered as they are shown once the pin is out: the one before keeps its number, the
    // one after takes the dragged pin's.
    if (const MapPin* before = PinOf(map, dragIndex - 1); before && dragIndex > 0) {
        neighbours[neighbourCount] = {before->x, before->y};
        neighbourLabels[neighbourCount++] = static_cast<uint32_t>(dragIndex);
    }
    if (const MapPin* after = pin->next) {
        neighbours[neighbourCount] = {after->x, after->y};
        neighbourLabels[neighbourCount++] = static_cast<uint32_t>(dragIndex + 1);
    }
    // Changes the local list alone; the server hears of the drag when DropPin sends the outcome.
    map->EditPins(kPinRemove, dragIndex, 0, 0);
    // Removing an inner pin makes its neighbours adjacent, and their new leg must stay hidden. An
    // end pin leaves no such leg.
    if (neighbourCount == 2) {
        skipSegment = 1;
        skipFrom = dragIndex - 1;
    }
    ghostShown = 0;
    RenderMap();
    // The copy is taken after the redraw and before the first band, so it holds the picture
    // without bands that EraseBand restores from.
    std::copy_n(frames[0].picture->Pixels(), frames[0].picture->PixelCount(), backup->Pixels());
    if (Inside(px, py)) DrawBand(px, py);
}

// The pins are drawn again over the ends of the lines. The pointer's place is remembered because
// EraseBand has to retrace exactly the same lines.
void CCourseGump::DrawBand(int32_t px, int32_t py) {
    Bitmap16& picture = *frames[0].picture;
    for (int32_t i = 0; i < neighbourCount; ++i) {
        DrawBitmapLineBlend(px, py, neighbours[i].x, neighbours[i].y, picture);
        DrawCoursePin(picture, neighbours[i].x, neighbours[i].y,
                      static_cast<int32_t>(neighbourLabels[i]));
    }
    bandDrawn = 1;
    bandX = px;
    bandY = py;
}

void CCourseGump::EraseBand() {
    if (!bandDrawn) return;
    for (int32_t i = 0; i < neighbourCount; ++i)
        RestoreBitmapLine(bandX, bandY, neighbours[i].x, neighbours[i].y, *frames[0].picture,
                          *backup);
    bandDrawn = 0;
}

// Resets the drag state without touching the list or the picture; callers put the pin back before
// it and redraw after it.
void CCourseGump::ClearDrag() {
    skipSegment = 0;
    skipFrom = -1;
    bandDrawn = 0;
    neighbourCount = 0;
    selectedPin = -1;
    dragIndex = -1;
}

// The selection goes even when no drag is running, because a change from the server can shift the
// indices.
void CCourseGump::CancelPinDrag() {
    selectedPin = -1;
    if (dragIndex < 0) return;
    if (CMapItem* map = Map()) {
        const auto px = static_cast<uint16_t>(heldPin.x), py = static_cast<uint16_t>(heldPin.y);
        // The count is already one lower: of five pins the last has index 4 while pinCount is 4,
        // so it is appended.
        if (dragIndex >= map->pinCount)
            map->EditPins(kPinAppend, 0, px, py);
        else
            map->EditPins(kPinInsert, dragIndex, px, py);
    }
    ClearDrag();
}

void CCourseGump::DropPin(int32_t px, int32_t py) {
    CMapItem* map = Map();
    const int32_t n = dragIndex;
    if (map && Inside(px, py)) {
        SendPlot(kPinMove, n, px, py);
        const auto ux = static_cast<uint16_t>(px), uy = static_cast<uint16_t>(py);
        // Back in its place in the order; after the last pin that is the end of the list.
        if (n >= map->pinCount)
            map->EditPins(kPinAppend, 0, ux, uy);
        else
            map->EditPins(kPinInsert, n, ux, uy);
    } else {
        // The pin left the local list when the drag began, so just the server has to be told.
        SendPlot(kPinRemove, n, 0, 0);
    }
    ClearDrag();
    RenderMap();
}

void CCourseGump::HideGhost() {
    if (!ghostShown) return;
    ghostShown = 0;
    RenderMap();
}

void CCourseGump::OnLButtonDown(int32_t localX, int32_t localY) {
    if (!clicks.Press(*this, localX, localY)) return;
    if (editMode) selectedPin = PinAt(localX, localY);
}

// When the wait for a second click ends, a released button means a single click, which adds a pin;
// a button still held means a long press, which starts the pin drag.
void CCourseGump::OnIdle() {
    if (!clicks.FirstClickExpired()) return;
    if (!clicks.pressed)
        AddPin(grabX, grabY);
    else
        BeginPinDrag(grabX, grabY);
}

void CCourseGump::OnMouseMove(int32_t localX, int32_t localY) {
    // With no pin selected or dragged, the movement belongs to the window itself.
    if (selectedPin < 0 && dragIndex < 0) {
        if (g_App.Exists()) g_App->SetCursorForKind(0);
        clicks.MoveStartsDrag(*this, localX, localY);
        if (clicks.pressed) MoveBy(localX - grabX, localY - grabY, true);
        return;
    }
    // The old band goes first, while bandX and bandY still describe it.
    EraseBand();
    if (Inside(localX, localY)) {
        // The backup was made with the neighbours' leg left out, so the frame must return to that
        // state before a band is drawn. Outside the window the leg is shown, a preview of the
        // course without the pin.
        if (skipFrom >= 0 && !skipSegment) {
            skipSegment = 1;
            RenderMap();
        }
        DrawBand(localX, localY);
    } else if (skipSegment) {
        skipSegment = 0;
        RenderMap();
    }
    if (clicks.MoveStartsDrag(*this, localX, localY)) BeginPinDrag(localX, localY);
}

void CCourseGump::OnLButtonUp(int32_t localX, int32_t localY) {
    // Read before the release is handled, so that the call cannot change the answer.
    const bool dragged = clicks.dragging != 0;
    clicks.ReleaseIsDoubleClick();
    if (dragged && dragIndex >= 0) DropPin(localX, localY);
    // The selection is the press's: a press that started no drag leaves none behind.
    selectedPin = -1;
    ReleaseMouseCapture(this);
}

void CCourseGump::OnMouseOver(int32_t localX, int32_t localY) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
    CMapItem* map = Map();
    Point middle;
    // The faint pin appears just where a click would insert: not over a pin, nor when the list is
    // full.
    if (!editMode || !map || map->pinCount >= kMaxCoursePins || PinAt(localX, localY) >= 0 ||
        !NearestLeg(localX, localY, true, middle)) {
        HideGhost();
        return;
    }
    const bool moved = middle.x != ghostX || middle.y != ghostY;
    // An unchanged place needs no new picture, which saves a full redraw on each small movement.
    if (ghostShown && !moved) return;
    ghostX = static_cast<int16_t>(middle.x);
    ghostY = static_cast<int16_t>(middle.y);
    ghostShown = 1;
    RenderMap();
}
