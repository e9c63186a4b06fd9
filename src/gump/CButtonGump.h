#pragma once
// The buttons of every window: a push, toggle or auto-repeat button drawn from gump art, or an
// invisible rectangular hot spot. On release (or on press and repeat, for auto-repeat) it calls
// its callback with its parent and may write its value into the parent's value field.
#include <cstdint>

#include "gump/CHoverControl.h"

class CButtonGump : public CHoverControl {
public:
    enum Type : uint32_t { kPush = 0, kToggle = 1, kAutoRepeat = 2 };
    // Called with the button's parent; it may delete the parent and with it the button.
    using Callback = void (*)(CGump* parent);

    // An art button: its size from the art, or from the pressed art when art is 0.
    CButtonGump(int32_t x, int32_t y, CGump* parent, uint32_t type, int32_t initialFrame,
                Callback callback, int32_t art, int32_t pressedArt, uint32_t mode);
    // A hot spot over (x1, y1)-(x2, y2) inclusive, its width rounded up to an even number.
    CButtonGump(int32_t x1, int32_t y1, int32_t x2, int32_t y2, CGump* parent, uint32_t type,
                int32_t initialFrame, Callback callback, uint32_t mode);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool IsButtonGump() override { return true; }

    uint32_t type = kPush;
    int32_t repeatCountdown = 0;
    uint32_t buttonValue = 0;
    int32_t pressedArt = 0;
    int32_t hoverArt = 0;
    uint32_t hasValue = 0;
    uint32_t disabled = 0;
    // The parent's minimised state (0 or 1) in which the button takes hits.
    uint32_t mode = 0;
    uint32_t showFrames = 0;  // draw the frame pictures (buttons with drawn text)
    uint32_t pixelHitTest = 1;
    Callback callback = nullptr;
    uint32_t pressed = 0;

private:
    CButtonGump(int32_t x, int32_t y, uint32_t type, int32_t initialFrame, Callback callback,
                uint32_t mode);
    // Writes the value into the parent when it carries one, then calls back; false when the
    // button was deleted meanwhile.
    bool Fire();
    void DrawArt(int32_t art, const Rect& clip);
    // A hot spot (or a button without normal art) hits with its whole box.
    bool IsHotSpot() const { return gumpArtId <= 0; }
};

// The mode of a button gump (IsButtonGump), for the hit test of its parent's face.
uint32_t ButtonMode(const CGump* button);
