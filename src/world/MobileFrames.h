#pragma once
// What the drawing and boxing of mobiles, the player and corpses share: loading one frame of
// an entry, the boxes around it and the hue of a worn item.
#include <cstdint>

#include "shell/Rect.h"
#include "world/AnimFrames.h"

class CItem;
class CRenderObj;

enum class FrameLoad { NoEntry, Beyond, NoFrame, Ok };

struct LoadedFrame {
    AnimEntry entry;
    AnimFrame frame;
    FrameLoad status = FrameLoad::NoEntry;
};

// Frame index of entry; the entry stays valid until the next data-file read.
LoadedFrame LoadAnimFrame(int32_t entryIndex, int32_t frame);

// The box of an object's own frame: its bottom not above the anchor.
Rect OwnFrameBox(const AnimFrame& frame, bool mirror, int32_t anchorX, int32_t anchorY);
// The box at the anchor point.
void SetPointBox(CRenderObj& object, int32_t anchorX, int32_t anchorY);
void SetBox(CRenderObj& object, const Rect& box);
void WidenBox(CRenderObj& object, const Rect& box);
// How many cells east a picture reaches past its own.
int32_t CellShiftOf(int32_t right, int32_t anchorX);

// A worn item's own hue; only its grey colours take it when its tile flags have 0x40000.
uint16_t WornHue(const CItem& item);
