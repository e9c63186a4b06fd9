#pragma once
// What the scroll thumb reads of the journal text gump that is its parent. The hook is named
// after what it stands for; its default is the journal text gump's own answer, and the thumb's
// tests give views of their own.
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

// The journal text gump's answer (ingame/CTextGump.h).
bool TextGumpListView(CGump* gump, TextListView& view);

struct ControlHooks {
    // The journal text gump's lines and view; false when the gump is none.
    bool (*textListView)(CGump* textList, TextListView& view) = TextGumpListView;
};

extern ControlHooks g_ControlHooks;
