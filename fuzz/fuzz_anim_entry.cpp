// An anim.mul entry over any bytes: every frame it gives lies inside the entry, and drawing it,
// its shadow and testing its pixels (plain and mirrored, at the edges of the view) stay inside
// the back buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "world/AnimFrames.h"
#include "world/BackBufferRing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint16_t> frame(kRingSize);
    // A copy of exactly the input's size, so that any read past it is seen.
    std::vector<uint8_t> entryBytes(data, data + size);
    const AnimEntry entry = AnimEntry::From(entryBytes.data(), static_cast<uint32_t>(size));
    if (!entry) return 0;
    SetAnimTarget(frame.data(), kViewWidth);
    const Rect view{0, 0, kViewWidth, kViewHeight};
    for (uint32_t i = 0; i < entry.FrameCount() && i < 64; ++i) {
        AnimFrame f;
        if (!entry.Frame(i, f)) continue;
        if (f.runs < entryBytes.data() || f.runs + f.runBytes > entryBytes.data() + size)
            std::abort();
        for (bool mirror : {false, true}) {
            for (int32_t anchor : {-20, 320, 630}) {
                DrawAnimFrame(mirror, static_cast<uint16_t>(i * 977), anchor, anchor, view,
                              entry.Palette(), f);
                DrawShadow(mirror, anchor, anchor, view, f);
                GetAnimFramePixel(anchor + 1, anchor + 1, mirror, anchor, anchor, f);
            }
        }
    }
    return 0;
}
