#pragma once
// The typed-text line along the bottom edge of the screen. The typed-text object owns the
// text; this gump only shows it, with the frame rate in front while the frame counter is on.
#include <cstdint>

#include "gump/CGump.h"

class CInputGump : public CGump {
public:
    // At (0, 480) with one empty frame, linked at top level, then SetText.
    CInputGump(const char* text, uint16_t hue, uint16_t font);

    // Brings the line to the front (keeping the focus) and renders it along the bottom edge,
    // as typed: the profanity filter is not applied.
    void SetText(const char* text, uint16_t hue, uint16_t font);

    bool IsInputGump() override { return true; }
    bool ClosesOnEscape() override { return false; }

private:
    uint32_t previousCall_ = 0;
    // The line with its frame rate; long enough for any typed line.
    char shown_[1100] = {};
};
