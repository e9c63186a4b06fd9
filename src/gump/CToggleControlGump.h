#pragma once
// A check box with a label: the box art at the left, the label to its right, all in the one
// frame picture. A click flips it and tells the parent window (OnChildChanged).
#include <cstdint>

#include "gump/CGump.h"

class CToggleControlGump : public CGump {
public:
    CToggleControlGump(int32_t x, int32_t y, CGump* parent, int32_t offArt, int32_t onArt,
                       int32_t font, uint16_t hue, const char* label, uint32_t state,
                       int32_t disabledOffArt, int32_t disabledOnArt);

    // Draws the box for the current state, hover and disabled flags.
    void SetState();

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseLeave() override;
    bool IsToggleControlGump() override { return true; }

    int32_t onArt = 0;  // the off art is gumpArtId
    int32_t disabledOffArt = 0, disabledOnArt = 0;
    int32_t hoverOffArt = 0, hoverOnArt = 0;  // 0: no hover look
    uint32_t pressed = 0;
    uint32_t hovered = 0;
    uint32_t state = 0;  // 0 off, 1 on
    uint32_t disabled = 0;

private:
    int32_t BoxArt() const;
};
