#pragma once
// What buttons and thumbs share: the right button goes on to the window they belong to, so
// that a right click on a control acts as one beside it (most windows close on it), and they
// note whether the pointer is over them, to draw their hover art.
#include <cstdint>

#include "gump/CGump.h"

class CHoverControl : public CGump {
public:
    void OnRButtonDown(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseLeave() override;

    uint32_t hovered = 0;
};
