#pragma once
// What the simple, bark and drag gumps call in parts of the program that plug themselves in
// later: the mouse manager's capture and pointer, the world view's grab point. Each hook is named
// after the function it stands for; the defaults do nothing and answer no.
#include <cstdint>

class CGump;

struct SimpleGumpHooks {
    // Makes the gump the mouse manager's capture gump (ControlHooks lets it go).
    void (*setMouseCapture)(CGump* gump) = [](CGump*) {};
    // CMouse::GetPosition.
    void (*pointerPosition)(int32_t& x, int32_t& y) = [](int32_t& x, int32_t& y) { x = y = 0; };
    // The world view gump's grab point (the point last pressed in the world view), in screen
    // pixels; left unchanged while there is no world view.
    void (*worldViewGrabPoint)(int32_t& x, int32_t& y) = [](int32_t&, int32_t&) {};
};

extern SimpleGumpHooks g_SimpleGumpHooks;
