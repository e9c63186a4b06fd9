/*
 * Loads single animation frames with a status that tells how far the loading got, and holds the
 * box and hue arithmetic for mobiles. The frame may be used only when the status is Ok; with
 * Beyond or NoFrame the entry is still filled in.
 */
#include "world/MobileFrames.h"

#include <algorithm>

#include "world/CItem.h"

namespace {
constexpr uint32_t kTileFlagPartialHue = 0x40000;
}

LoadedFrame LoadAnimFrame(int32_t entryIndex, int32_t frame) {
    LoadedFrame loaded;
    loaded.entry = GetAnimEntry(entryIndex);
    if (!loaded.entry) return loaded;
    if (frame < 0 || static_cast<uint32_t>(frame) >= loaded.entry.FrameCount()) {
        loaded.status = FrameLoad::Beyond;
        return loaded;
    }
    loaded.status = loaded.entry.Frame(static_cast<uint32_t>(frame), loaded.frame)
                        ? FrameLoad::Ok
                        : FrameLoad::NoFrame;
    return loaded;
}

Rect OwnFrameBox(const AnimFrame& frame, bool mirror, int32_t anchorX, int32_t anchorY) {
    Rect box = AnimFrameBox(frame, mirror, anchorX, anchorY);
    // The box reaches down to the anchor even when the frame's pixels end above it.
    box.bottom = std::max(box.bottom, anchorY);
    return box;
}

void SetPointBox(CRenderObj& object, int32_t anchorX, int32_t anchorY) {
    SetBox(object, {anchorX, anchorY, anchorX, anchorY});
}

void SetBox(CRenderObj& object, const Rect& box) {
    object.left = box.left;
    object.top = box.top;
    object.right = box.right;
    object.bottom = box.bottom;
}

void WidenBox(CRenderObj& object, const Rect& box) {
    object.left = std::min(object.left, box.left);
    object.top = std::min(object.top, box.top);
    object.right = std::max(object.right, box.right);
    object.bottom = std::max(object.bottom, box.bottom);
}

int32_t CellShiftOf(int32_t right, int32_t anchorX) {
    // Counts whole 44-pixel cells: an edge 30 right of the anchor reaches 52 and gives 1, while 22
    // reaches exactly 44 and gives 0.
    int32_t reach = right - anchorX + 22;
    return reach > 44 ? reach / 44 : 0;
}

uint16_t WornHue(const CItem& item) {
    uint16_t hue = item.hue;
    if (item.GetTileFlags() & kTileFlagPartialHue) hue |= kHueGreyOnly;
    return hue;
}
