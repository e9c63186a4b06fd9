#pragma once
// A question with a yes and a no button (the quit question). It is the modal gump while it
// exists; a right click or Escape does not close it.
#include <cstdint>

#include "gump/CButtonGump.h"
#include "gump/GumpFace.h"

class CYesNoGump : public CGump {
public:
    // Centred on the screen; not linked.
    CYesNoGump(const char* text, CButtonGump::Callback yes, CButtonGump::Callback no,
               uint32_t unused);
    ~CYesNoGump() override;

    void Draw(const Rect& clip) override { DrawPanel(*this, frames[0].picture.get(), clip); }
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override { drag.Begin(*this, x, y); }
    void OnLButtonUp(int32_t, int32_t) override { drag.End(*this); }
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override { drag.Move(*this, x, y); }
    bool ClosesOnEscape() override { return false; }

    GumpDrag drag;
};

// The text of the quit question: nine blanks after "Quit".
constexpr const char* kQuitQuestion = "Quit         Veldrun?";
