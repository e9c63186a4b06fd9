#pragma once
// The mouse and cursor manager, which is not built yet: what start-up, the frame tick, the main
// window, the presentation and the gumps call in it. Each hook is named after the function it
// stands for; the defaults do nothing, so the program runs without a software cursor until the
// manager plugs itself in, and tests record the calls.
#include <cstdint>

#include "platform/Clock.h"

struct MouseHooks {
    void (*prepareCursors)() = [] {};              // CMouse::PrepareCursors
    void (*enableDrawing)(bool on) = [](bool) {};  // CMouse::EnableDrawing
    void (*update)() = [] {};                      // CMouse::Update
    // CursorTimerProc, the callback of the 25 ms cursor timer; none: no timer is started.
    platform::TimerCallback cursorTimerProc = nullptr;
    // The drawing lock: enter and leave.
    void (*lockDrawing)() = [] {};
    void (*unlockDrawing)() = [] {};
    void (*drawIntoFrame)() = [] {};   // CMouse::DrawIntoFrame
    void (*eraseFromFrame)() = [] {};  // CMouse::EraseFromFrame
    void (*onLButtonDown)(int x, int y) = [](int, int) {};
    void (*onLButtonUp)(int x, int y) = [](int, int) {};
    void (*onRButtonDown)(int x, int y) = [](int, int) {};
    void (*onRButtonUp)(int x, int y) = [](int, int) {};
    void (*setCursor)(int32_t kind) = [](int32_t) {};  // CMouse::SetCursor
};

extern MouseHooks g_MouseHooks;
