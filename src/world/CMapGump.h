#pragma once
// The world view: one gump over the whole 640 x 480 client area behind every other gump, which
// turns the mouse into world actions. A click names an object (or shows a static's label), a
// double click uses, attacks or opens, a held drag picks up an item or pulls a mobile's status
// bar off it, Alt with a click follows a mobile, the right button walks towards the pointer, a
// right double click walks a found path, and any click while the target cursor is armed answers
// the target. Like every gump, its caller links it.
#include <cstdint>

#include "gump/CGump.h"

class CRenderObj;

class CMapGump : public CGump {
public:
    // Covers the client area; the double-click time is the desktop's (DesktopDoubleClickTime).
    CMapGump();

    // The world draws itself: there is nothing of this gump's own to save or draw.
    void SaveUnder(const Rect&) override {}
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonDown(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool AcceptsDrop() override { return true; }
    bool IsMapGump() override { return true; }
    bool ClosesOnEscape() override { return false; }

    uint32_t pressedSerial = 0;  // the dynamic object under the first click, 0 when none
    uint32_t dragging = 0;
    uint32_t leftDown = 0;
    uint32_t dragTried = 0;  // a drag was tried since the press: its release is no click
    uint32_t firstClickTime = 0;
    uint32_t leftState = 0;  // 0 idle, 1 one click waiting, 2 double click
    uint32_t rightDown = 0;
    uint32_t walkPending = 0;  // a right press that has not yet asked for a step
    uint32_t rightClickTime = 0;
    uint32_t rightState = 0;  // 0 idle, 1 one right click waiting, 2 right double click
    int32_t rightPressX = 0, rightPressY = 0;
    int32_t pointerX = 0, pointerY = 0;
    uint32_t doubleClickTime = 500;  // ms

private:
    void SingleClick(int32_t x, int32_t y);
    void DoubleClick(CRenderObj* picked);
    void DragFrom(int32_t x, int32_t y);
    void WalkPathTo(int32_t x, int32_t y);
};
