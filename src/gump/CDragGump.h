#pragma once
// The picture of the item that the player drags. It follows the pointer, marks the paperdoll
// slot that the item would go to and, on release, drops the item into the world, onto an
// object, into a container or onto a paperdoll by a message to the server. The player can walk
// with the right button meanwhile.
#include <cstdint>

#include "gump/CGump.h"

class CDragGump : public CGump {
public:
    // The picture of the world's dragged item under the pointer, linked at top level; it holds
    // the mouse capture.
    CDragGump();
    ~CDragGump() override;

    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonDown(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool ClosesOnEscape() override { return false; }
    bool IsDragGump() override { return true; }

    GumpRef<> targetPaperdoll;  // its free slot for the item is highlighted
    uint32_t rightButtonDown = 0;

private:
    // The drop at a screen point; true when it succeeded (the message went out).
    enum class Drop { kNothing, kFailed, kDone };
    Drop DropAt(int32_t screenX, int32_t screenY);
    Drop DropInWorld(int32_t screenX, int32_t screenY);
    Drop DropOnGround(CRenderObj* picked);
    Drop DropOnPaperdoll(CGump* paperdoll, int32_t screenX, int32_t screenY);
    void ForgetTargetPaperdoll();
    // The right button's press or release, handed on to the world view under the pointer.
    void PassRightButton(int32_t x, int32_t y, bool down);
    // The world view gump when it lies under the screen point, else null.
    CGump* WorldViewAt(int32_t screenX, int32_t screenY);
};

// The art standing for a dragged graphic: pile graphics by the amount, 0x4000 + graphic else.
uint32_t DragArtId(uint16_t graphic, uint16_t amount);
