#pragma once
// A plain picture that never takes the pointer: backdrops and decorations of the front-end
// screens and the options gump, the edges of the resize frame, the weather particles.
#include <cstdint>

#include "gump/CGump.h"

class CDumbGump : public CGump {
public:
    // One frame of width x height, cleared; pixels (width x height, or null) copied in, then
    // the art (-1: none) drawn opaque at (0, 0). parent is not used: the caller links it.
    CDumbGump(int32_t x, int32_t y, CGump* parent, int32_t width, int32_t height, uint32_t value,
              const uint16_t* pixels, int32_t art);

    // The picture, zero transparent; the children are not drawn.
    void Draw(const Rect& clip) override;
    bool HitTest(int32_t, int32_t) override { return false; }
    bool ClosesOnEscape() override { return false; }

    Bitmap16* Picture() const { return frames[0].picture.get(); }

    int32_t life = 0;              // weather particle: ticks left
    int32_t stepX = 0, stepY = 0;  // weather particle: pixels moved left and down per tick
};
