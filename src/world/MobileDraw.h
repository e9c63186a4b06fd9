#pragma once
// The drawing of mobiles and the player: anchor, counter and running of a body, and the
// picking of a body's frame.
#include <cstdint>

class CMobile;
class CRenderObj;

// What a body is drawn from: the player's anchor, counter and running come from the walker.
struct BodyView {
    int32_t anchorX = 0, anchorY = 0;
    int32_t counter = 0;
    bool running = false;
    bool player = false;
};

// Also stores the mobile's band start.
BodyView ViewOfBody(CMobile& mobile);

// Whether world-screen point (x, y) lies on a run of the frame that the mobile or corpse
// draws: its body, and for people their worn items.
bool BodyFrameHit(const CRenderObj& object, int32_t x, int32_t y);
