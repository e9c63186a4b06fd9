#pragma once
// What the shop and its bill share: a face of their gump art with a scroll thumb on the right,
// and the click state: a press, a first click waiting for the second, and the press that became
// a drag (moved 5 pixels, or held past the double-click time).
#include <cstdint>
#include <cstdlib>

class CGump;
class CThumbGump;

// The window's one frame (made by its class) of the art's size, and the thumb at (236, 66) with a
// track of the given length, placed at its start.
CThumbGump* MakeShopFace(CGump& window, int32_t art, int32_t thumbTrack);

struct ShopClick {
    static constexpr int32_t kDragDistance = 5;

    void Press(uint32_t now) {
        pressed = 1;
        if (phase == 1) {
            phase = 2;
        } else {
            phase = 1;
            time = now;
        }
    }
    // The pointer moved (dx, dy) from the grab point.
    void Move(int32_t dx, int32_t dy) {
        if (!pressed || phase == 0) return;
        if (std::abs(dx) >= kDragDistance || std::abs(dy) >= kDragDistance) {
            dragging = 1;
            phase = 0;
        }
    }
    void Idle(uint32_t now, uint32_t doubleClickTime) {
        if (phase != 1 || now - time <= doubleClickTime) return;
        phase = 0;
        if (pressed) dragging = 1;
    }
    // True for the release of a double click.
    bool Release() {
        pressed = 0;
        if (dragging) {
            dragging = 0;
            phase = 0;
            return false;
        }
        if (phase != 2) return false;
        phase = 0;
        return true;
    }

    uint32_t dragging = 0;
    uint32_t pressed = 0;
    uint32_t time = 0;
    uint32_t phase = 0;  // 0 none, 1 first click, 2 second click within the double-click time
};
