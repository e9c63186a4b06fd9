#pragma once
// The hue table: 3000 ramps of 32 colours that recolour art at draw time, read from hues.mul
// and the colour-list text files, and the skin groups that character creation offers.
#include <cstddef>
#include <cstdint>

#include "shell/Global.h"

constexpr int32_t kHueCount = 3000;
constexpr int32_t kHueRampLength = 32;
constexpr int32_t kMaxSkinGroups = 34;
constexpr size_t kHuesFileSize = 265500;

// An entry as hues.mul stores it. Every colour is 5-5-5, whatever the screen's layout: the
// painters convert what they write.
struct HueEntry {
    uint16_t colours[kHueRampLength];
    uint16_t startColour;
    uint16_t endColour;
    char name[20];
};

// A hue argument resolved against the table; no ramp means no hue.
struct HueRef {
    const uint16_t* ramp = nullptr;
    bool greyOnly = false;
};

class CHues {
public:
    // Reads hues.mul and the colour lists from the program folder: construct after CApp.
    CHues();

    // Entry index 0 to 2999; null for any other. The one way into the table.
    const HueEntry* Entry(int32_t index) const;
    // A hue argument: 0 none, else the hue number (1-based) in the low 15 bits, and with bit
    // 0x8000 only grey pixels take the hue. A number past the table is no hue.
    HueRef Lookup(uint32_t hue) const;

    // Entry becomes a ramp from start toward end (5-5-5 colours): colour i lies i / 32 of the
    // way. An index outside the table is ignored.
    void SetHueRamp(int32_t entry, uint16_t start, uint16_t end, const char* name);

    HueEntry entries[kHueCount];
    // Groups of skinhue.txt: the count, and each group's first colour line, indexed from 1.
    int32_t skinGroupCount = 0;
    int32_t skinGroupStarts[kMaxSkinGroups + 1] = {};
};

extern Global<CHues> g_Hues;

// Fills the table from the bytes of a hues.mul; entries that the bytes do not hold whole are
// blank.
void ReadHuesFile(const uint8_t* bytes, size_t size, HueEntry (&entries)[kHueCount]);

// One "(%d,%d,%d)" colour line; each channel brought into 0 to 255. False when the line does
// not start that way.
bool ParseColourLine(const char* line, int32_t& r, int32_t& g, int32_t& b);
