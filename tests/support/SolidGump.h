#pragma once
// A plain gump of one colour, for tests that look at what the gump manager drew into a frame.
#include <memory>

#include "gump/CGump.h"

inline CGump* NewSolidGump(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour) {
    auto* gump = new CGump(x, y, nullptr, nullptr, 1, width, height);
    gump->stride = width;
    gump->frames[0].picture = std::make_unique<Bitmap16>(width, height);
    Bitmap16& picture = *gump->frames[0].picture;
    for (int32_t i = 0; i < picture.PixelCount(); ++i) picture.Pixels()[i] = colour;
    return gump;
}

// The same, linked in front of the top-level gumps.
inline CGump* AddSolidGump(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour) {
    CGump* gump = NewSolidGump(x, y, width, height, colour);
    gump->AddToParent(nullptr);
    return gump;
}
