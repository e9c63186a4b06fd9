#pragma once
// A sign's text on its art, opened by the server; dragged by its face, closed by a right click
// or Escape.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpFace.h"

class CSignGump : public CGump {
public:
    // The art's size; the text wrapped inside the art's content rectangle.
    CSignGump(int32_t x, int32_t y, int32_t art, uint32_t unused, const char* text,
              CRenderObj* owner);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override { drag.Begin(*this, x, y); }
    void OnLButtonUp(int32_t, int32_t) override { drag.End(*this); }
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override { drag.Move(*this, x, y); }
    bool IsSignGump() override { return true; }

    GumpDrag drag;
};
