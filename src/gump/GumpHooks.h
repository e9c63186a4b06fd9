#pragma once
// What the gump framework calls in parts of the program that are not built yet: the macro key
// row's end of edit. Each hook is named after the function it stands for, does
// nothing and answers no until its part exists.
#include <cstdint>

class CGump;

struct GumpHooks {
    // --- gump classes of their own parts ---

    // --- finishing the input of a gump that loses the keyboard focus ---
    void (*redrawMacroKeyGump)(CGump* gump) = [](CGump*) {};
};

extern GumpHooks g_GumpHooks;
