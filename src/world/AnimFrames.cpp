/*
 * Locates, decodes and draws body frames stored as runs of palette indexes. A body, action and
 * direction give an entry index, the entry is checked and yields frames, and one run reader then
 * serves drawing, shadows and hit tests. Drawing goes into a target shared by both draw functions,
 * so SetAnimTarget must come first; with a null target they do nothing. The drawing functions
 * subtract the view offset from the anchor, while the frame box and the hit test stay in
 * world-screen pixels.
 */
#include "world/AnimFrames.h"
#include "world/ViewOffset.h"

#include <algorithm>

#include "shell/CDataFiles.h"
#include "world/CurrentHue.h"
#include "world/LittleEndian.h"

namespace {

constexpr uint32_t kPaletteBytes = 512;
constexpr uint32_t kFrameHeaderBytes = 8;
constexpr uint32_t kRunEnd = 0x7FFF7FFF;
// Five stored directions serve eight: 0, 1 and 2 share the offsets of 6, 5 and 4 and are told
// apart by mirroring.
constexpr uint8_t kDirectionOffsets[8] = {3, 2, 1, 0, 1, 2, 3, 4};

uint16_t* s_target = nullptr;
int32_t s_pitch = 0;
int64_t s_origin = 0;

// The target's pixel (x, y), its index formed first.
uint16_t* TargetAt(int32_t x, int32_t y) {
    // The sum is made in 64 bits, so a large row times the pitch does not overflow, and no pointer
    // outside the buffer is formed on the way.
    return s_target + (s_origin + int64_t{y} * s_pitch + x);
}

struct Run {
    int32_t x, y, count;
    const uint8_t* bytes;
};

// Walks the runs in order; stops at the end marker or where a run leaves the entry.
class RunReader {
public:
    explicit RunReader(const AnimFrame& frame)
        : at_(frame.runs), end_(frame.runs + frame.runBytes) {}
    // The run is usable only after a true result; a run that reaches past the entry has already
    // set its position and count.
    bool Next(Run& run) {
        if (end_ - at_ < 4) return false;
        uint32_t header = ReadLE32(at_);
        if (header == kRunEnd) return false;
        // The header packs signed x in the top ten bits, signed y in the next ten and the count in
        // the low twelve. Shifting the field to the top and back down extends its sign: 0xFF7D800C
        // gives x -3, y -40 and count 12.
        run.x = static_cast<int32_t>(header) >> 22;
        run.y = static_cast<int32_t>(header << 10) >> 22;
        run.count = static_cast<int32_t>(header & 0xFFF);
        // Compares with the bytes left, so no pointer past the end is formed.
        if (end_ - at_ - 4 < run.count) return false;
        run.bytes = at_ + 4;
        at_ += 4 + run.count;
        return true;
    }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

// The first column of a run, drawn or mirrored around base x.
int32_t RunStart(const Run& run, bool mirror, int32_t baseX) {
    // With base 100, x -3 and count 12, the plain run covers columns 97 to 108 and the mirrored
    // one 91 to 102.
    return mirror ? baseX - run.x - run.count : baseX + run.x;
}

bool IsGrey(uint16_t c) {
    uint16_t r = (c >> 10) & 31, g = (c >> 5) & 31, b = c & 31;
    return r == g && g == b;
}

}  // namespace

// The blocks follow each other: 200 bodies of 110 entries end at 22000, and 200 of 65 end at
// 35000. Body 400, action 4, direction 1 gives 35000 + 20 + 2 = 35022. The action is taken as
// given, so action 22 of body 0 gives the same entry as action 0 of body 1.
int32_t AnimEntryIndex(uint32_t body, uint32_t action, uint32_t direction) {
    int32_t rest = static_cast<int32_t>(action) * 5 + kDirectionOffsets[direction & 7];
    int32_t b = static_cast<int32_t>(body);
    if (b < 200) return b * 110 + rest;
    if (b < 400) return 22000 + (b - 200) * 65 + rest;
    return 35000 + (b - 400) * 175 + rest;
}

bool AnimMirrored(uint32_t direction) {
    return (direction & 0x7F) <= 2;
}

Rect AnimFrameBox(const AnimFrame& frame, bool mirror, int32_t anchorX, int32_t anchorY) {
    // Mirroring swaps the distances to the two sides. Width 40 and centre 15 at anchor 100 give 85
    // to 125 plain and 75 to 115 mirrored.
    int32_t left = anchorX - (mirror ? frame.width - frame.centreX : frame.centreX);
    int32_t bottom = anchorY - frame.centreY;
    return {left, bottom - frame.height, left + frame.width, bottom};
}

AnimEntry AnimEntry::From(const uint8_t* data, uint32_t length) {
    AnimEntry entry;
    if (!data || length < kPaletteBytes + 4) return entry;
    uint32_t count = ReadLE32(data + kPaletteBytes);
    // The length test above keeps this subtraction from wrapping, and dividing the room instead of
    // multiplying the count keeps a huge count from overflowing.
    if (count > (length - kPaletteBytes - 4) / 4) return entry;
    entry.data_ = data;
    entry.length_ = length;
    entry.frameCount_ = count;
    return entry;
}

bool AnimEntry::Frame(uint32_t index, AnimFrame& frame) const {
    if (!data_ || index >= frameCount_) return false;
    uint32_t offset = ReadLE32(data_ + kPaletteBytes + 4 + 4 * index);
    // Offsets count from the end of the palette. The order matters: the offset must be known to
    // lie within the length before it is subtracted.
    if (offset == 0 || offset > length_ - kPaletteBytes ||
        length_ - kPaletteBytes - offset < kFrameHeaderBytes)
        return false;
    const uint8_t* header = data_ + kPaletteBytes + offset;
    frame.centreX = static_cast<int16_t>(ReadLE16(header));
    frame.centreY = static_cast<int16_t>(ReadLE16(header + 2));
    frame.width = ReadLE16(header + 4);
    frame.height = ReadLE16(header + 6);
    frame.runs = header + kFrameHeaderBytes;
    frame.runBytes = length_ - kPaletteBytes - offset - kFrameHeaderBytes;
    return true;
}

AnimEntry GetAnimEntry(int32_t index) {
    if (index < 0 || !g_DataFiles.Exists()) return {};
    uint32_t length = 0, extra = 0;
    const uint8_t* data = g_DataFiles->GetEntry(kAnimIndexFile, kAnimDataFile,
                                                static_cast<uint32_t>(index), length, extra);
    return AnimEntry::From(data, length);
}

void SetAnimTarget(uint16_t* pixels, int32_t pitch, int32_t origin) {
    s_target = pixels;
    s_pitch = pitch;
    s_origin = origin;
}

void DrawAnimFrame(bool mirror, uint16_t hue, int32_t anchorX, int32_t anchorY, const Rect& clip,
                   const uint8_t* palette, const AnimFrame& frame) {
    if (!s_target || !palette) return;
    const int32_t bx = anchorX - g_ViewOffset.x, by = anchorY - g_ViewOffset.y;
    const uint16_t number = hue & 0x7FFF;
    // Hue numbers start at 1 and ramps at 0. Hue 0x83B2 is number 946 with the grey-only bit and
    // uses ramp 945.
    const uint16_t* ramp = number ? HueRampAt(number - 1) : nullptr;
    const bool greyOnly = hue & kHueGreyOnly;
    RunReader reader(frame);
    for (Run run; reader.Next(run);) {
        const int32_t y = by + run.y;
        // Relies on runs being stored from top to bottom: the first one below the clip ends the
        // frame.
        if (y >= clip.bottom) break;
        if (y < clip.top) continue;
        const int32_t x0 = RunStart(run, mirror, bx);
        const int32_t from = std::max(x0, clip.left), to = std::min(x0 + run.count, clip.right);
        if (from >= to) continue;
        uint16_t* out = TargetAt(from, y);
        for (int32_t x = from; x < to; ++x) {
            // A mirrored run is read from its last byte: with count 12, the leftmost column shows
            // byte 11.
            int32_t i = mirror ? run.count - 1 - (x - x0) : x - x0;
            uint16_t c = ReadLE16(palette + 2 * run.bytes[i]);
            // The top five-bit channel selects the ramp colour; in a grey pixel it equals the
            // other two.
            if (ramp && (!greyOnly || IsGrey(c))) c = ramp[(c >> 10) & 31];
            out[x - from] = c;
        }
    }
}

void DrawShadow(bool mirror, int32_t anchorX, int32_t anchorY, const Rect& clip,
                const AnimFrame& frame) {
    if (!s_target) return;
    const int32_t bx = anchorX - g_ViewOffset.x, by = anchorY - g_ViewOffset.y;
    RunReader reader(frame);
    for (Run run; reader.Next(run);) {
        const int32_t y = by + run.y / 2;
        if (y >= clip.bottom) break;
        // Rows -41 and -40 both halve to -20, so odd rows are skipped, or the same pixels would be
        // darkened twice.
        if (run.y & 1 || y < clip.top) continue;
        // The shift grows with the distance from the anchor: a run at y -40 starts 20 columns
        // further right.
        const int32_t x0 = RunStart(run, mirror, bx) - run.y / 2;
        const int32_t from = std::max(x0, clip.left), to = std::min(x0 + run.count, clip.right);
        if (from >= to) continue;
        uint16_t* out = TargetAt(from, y);
        // Halves each five-bit channel; the mask removes the bit that each shifts into its
        // neighbour. 0x7FFF becomes 0x3DEF.
        for (int32_t x = 0; x < to - from; ++x) out[x] = (out[x] >> 1) & 0x3DEF;
    }
}

bool GetAnimFramePixel(int32_t x, int32_t y, bool mirror, int32_t anchorX, int32_t anchorY,
                       const AnimFrame& frame) {
    RunReader reader(frame);
    for (Run run; reader.Next(run);) {
        const int32_t row = anchorY + run.y;
        // Rows only increase, so once past the point no later run can cover it.
        if (row > y) return false;
        if (row < y) continue;
        const int32_t x0 = RunStart(run, mirror, anchorX);
        if (x >= x0 && x < x0 + run.count) return true;
    }
    return false;
}
