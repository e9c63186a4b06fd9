#pragma once
// What the simple, bark and drag gumps call in other parts of the program: the mouse manager's
// pointer and the sound effects (by default the built parts, which tests replace with their own),
// and the paperdoll and the container gump, which plug themselves in later (their defaults do
// nothing and answer no). Each hook is named after the function it stands for.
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
    // CPaperdollGump::LayerAtPoint (-1 for none), and its highlighted layer (-1 clears it).
    int32_t (*paperdollLayerAtPoint)(CGump* paperdoll, int32_t x, int32_t y) =
        [](CGump*, int32_t, int32_t) -> int32_t { return -1; };
    void (*setPaperdollHighlight)(CGump* paperdoll, int32_t layer) = [](CGump*, int32_t) {};
    // CContainerGump::DropItem at a local point: true when the item went in.
    bool (*containerDropItem)(CGump* container, int32_t x,
                              int32_t y) = [](CGump*, int32_t, int32_t) { return false; };
};

extern SimpleGumpHooks g_SimpleGumpHooks;
