#pragma once
// What the macro editor's key rows and command rows share: one cleared picture of the row's
// size, drawn while visible with the row's children, hit within its box; a release lets the
// mouse go and a right release goes to the list, which closes the window.
#include <cstdint>

#include "gump/CGump.h"

class CMacroRowGump : public CGump {
public:
    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;

    uint32_t pressed = 0;

protected:
    CMacroRowGump(const char* rowName, int32_t x, int32_t y, int32_t width, int32_t height);
};
