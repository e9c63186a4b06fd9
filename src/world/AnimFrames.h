#pragma once
// The body frames of anim.mul, one entry per (body, action, direction): a 256-colour 5-5-5
// palette, the frame count and offsets, and each frame's centre, size and pixel runs. Frames
// are drawn straight from the entry; every read is checked against the entry's length.
#include <cstdint>

#include "shell/Rect.h"

constexpr uint32_t kAnimIndexFile = 5;
constexpr uint32_t kAnimDataFile = 6;
constexpr int32_t kAnimActions = 35;
constexpr uint16_t kGhostHue = 946;
constexpr uint16_t kHueGreyOnly = 0x8000;

// The entry of body b, action a (0 to 34) and direction d.
int32_t AnimEntryIndex(uint32_t body, uint32_t action, uint32_t direction);
// Directions 0, 1 and 2 (north to east) show the frames of 6, 5 and 4 mirrored.
bool AnimMirrored(uint32_t direction);

// One frame: its header and its runs (up to the end of the entry).
struct AnimFrame {
    int16_t centreX = 0, centreY = 0;
    uint16_t width = 0, height = 0;
    const uint8_t* runs = nullptr;
    uint32_t runBytes = 0;
};

// The frame's box around an anchor (world-screen pixels): left and top inclusive.
Rect AnimFrameBox(const AnimFrame& frame, bool mirror, int32_t anchorX, int32_t anchorY);

class AnimEntry {
public:
    AnimEntry() = default;
    // Empty when the entry is too short for its palette, count and offset table.
    static AnimEntry From(const uint8_t* data, uint32_t length);

    explicit operator bool() const { return data_ != nullptr; }
    uint32_t FrameCount() const { return frameCount_; }
    const uint8_t* Palette() const { return data_; }
    // False for a frame past the count, a missing frame (offset 0) or a header outside the
    // entry.
    bool Frame(uint32_t index, AnimFrame& frame) const;

private:
    const uint8_t* data_ = nullptr;
    uint32_t length_ = 0;
    uint32_t frameCount_ = 0;
};

// The entry through the data-file layer; empty when missing or malformed. It lives until the
// next data-file read.
AnimEntry GetAnimEntry(int32_t index);

// The back buffer that body frames and shadows are drawn into, its row length and the index of
// its pixel (0, 0).
void SetAnimTarget(uint16_t* pixels, int32_t pitch, int32_t origin = 0);

// Draws a frame, anchor in world-screen pixels, inside the clip (back-buffer pixels, kept
// inside the target by the caller). Hue 0 draws the palette colours; a hue number recolours
// them, only the grey ones with bit 0x8000; a hue past the table draws them unhued.
void DrawAnimFrame(bool mirror, uint16_t hue, int32_t anchorX, int32_t anchorY, const Rect& clip,
                   const uint8_t* palette, const AnimFrame& frame);
// Darkens the frame's shadow: half height, slanted left by half its height.
void DrawShadow(bool mirror, int32_t anchorX, int32_t anchorY, const Rect& clip,
                const AnimFrame& frame);
// Whether a run of the frame covers world-screen point (x, y).
bool GetAnimFramePixel(int32_t x, int32_t y, bool mirror, int32_t anchorX, int32_t anchorY,
                       const AnimFrame& frame);
