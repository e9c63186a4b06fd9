#pragma once
// What the front-end screens share: a face copied from one gump art, drawn opaque under their
// controls (placed in screen coordinates), a box hit test, a press that brings the screen to
// the front and a release that lets the mouse go. Escape never closes them.
#include <cstdint>

#include "gump/CButtonGump.h"
#include "gump/CGump.h"

class CFrontEndGump : public CGump {
public:
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    bool IsTransparent() override { return false; }
    bool ClosesOnEscape() override { return false; }

protected:
    // At screen (x, y), the art's size, one frame holding a copy of the art.
    CFrontEndGump(int32_t x, int32_t y, int32_t art);
    // A push button at screen (x, y) with its normal, pressed and pointer-over art, linked.
    CButtonGump* AddButton(int32_t x, int32_t y, int32_t art, int32_t pressedArt, int32_t hoverArt,
                           CButtonGump::Callback callback);
};
