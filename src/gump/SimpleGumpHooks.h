#pragma once
// What the simple, bark and drag gumps call in parts of the program that plug themselves in
// later: the mouse manager's pointer, the sound effects, the paperdoll and the container gump.
// Each hook is named after the function it stands for; the defaults do nothing and answer no.
#include <cstdint>

class CGump;

struct SimpleGumpHooks {
    // CMouse::GetPosition.
    void (*pointerPosition)(int32_t& x, int32_t& y) = [](int32_t& x, int32_t& y) { x = y = 0; };
    // PlaySound (a sound effect by its id).
    void (*playSound)(int32_t id) = [](int32_t) {};
    // CPaperdollGump::LayerAtPoint (-1 for none), and its highlighted layer (-1 clears it).
    int32_t (*paperdollLayerAtPoint)(CGump* paperdoll, int32_t x, int32_t y) =
        [](CGump*, int32_t, int32_t) -> int32_t { return -1; };
    void (*setPaperdollHighlight)(CGump* paperdoll, int32_t layer) = [](CGump*, int32_t) {};
    // CContainerGump::DropItem at a local point: true when the item went in.
    bool (*containerDropItem)(CGump* container, int32_t x,
                              int32_t y) = [](CGump*, int32_t, int32_t) { return false; };
};

extern SimpleGumpHooks g_SimpleGumpHooks;
