#pragma once
// What the controls call in a part of the program that plugs itself in later: the journal text
// gump's view. The hook is named after what it stands for; the default answers no.
#include <cstdint>

class CGump;

// What a scroll thumb needs of the journal text gump that is its parent: its lines, the first
// one shown and how far into it the view starts, and the text area's left and right columns.
struct TextListView {
    int32_t lineCount = 0;
    int32_t firstVisible = 0;
    int32_t pixelOffset = 0;
    int32_t left = 0, right = 0;
    // Line i (0 <= i < lineCount) of the text list, zero-terminated.
    const char* (*line)(CGump* textList, int32_t i) = nullptr;
};

struct ControlHooks {
    // The journal text gump's lines and view; false when the gump is none.
    bool (*textListView)(CGump* textList, TextListView& view) = [](CGump*, TextListView&) {
        return false;
    };
};

extern ControlHooks g_ControlHooks;
