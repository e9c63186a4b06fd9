#pragma once
// What the simple, bark and drag gumps call in other parts of the program: the mouse manager's
// pointer and the sound effects (by default the built parts, which tests replace with their own).
// Each hook is named after the function it stands for.
#include <cstdint>

class CGump;

// The built parts' answers: the pointer's position (0, 0 without a mouse manager) and a sound
// effect played when sound is on.
void MousePointerPosition(int32_t& x, int32_t& y);
void PlaySoundEffect(int32_t id);

struct SimpleGumpHooks {
    // CMouse::GetPosition.
    void (*pointerPosition)(int32_t& x, int32_t& y) = MousePointerPosition;
    // PlaySound (a sound effect by its id).
    void (*playSound)(int32_t id) = PlaySoundEffect;
};

extern SimpleGumpHooks g_SimpleGumpHooks;
