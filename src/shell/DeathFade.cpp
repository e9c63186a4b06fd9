/*
 * Lowers 16-bit pixels toward black in place, one step per call. The layout is chosen once per
 * call as a template argument, so the loop works with constant shifts.
 */
#include "shell/DeathFade.h"

int32_t g_DeathFadeCounter = 0;

namespace {

// Where the three five-bit components sit; green's field may be one bit wider than its
// component.
struct FadeLayout {
    int redShift;
    int greenShift;
    uint32_t greenField;
};

constexpr FadeLayout kLayout555{10, 5, 0x03E0};
constexpr FadeLayout kLayout565{11, 6, 0x07E0};

template <const FadeLayout& L>
void Darken(uint16_t* pixels, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i];
        uint32_t red = (p >> L.redShift) & 31;
        uint32_t green = (p >> L.greenShift) & 31;
        uint32_t blue = p & 31;
        // A component that is already 0 has 0 subtracted, so it cannot borrow from the field above
        // it.
        green -= green != 0;
        // Clearing the whole field first drops the sixth green bit in 5-6-5: a field of 63 counts
        // as 31, goes to 30 and is stored as 60.
        p = (p & ~L.greenField) | green << L.greenShift;
        p -= static_cast<uint32_t>(red != 0) << L.redShift;
        p -= blue != 0;
        pixels[i] = static_cast<uint16_t>(p);
    }
}

}  // namespace

void DarkenPixelsOneStep(uint16_t* pixels, int32_t count, bool is565) {
    if (is565)
        Darken<kLayout565>(pixels, count);
    else
        Darken<kLayout555>(pixels, count);
}
