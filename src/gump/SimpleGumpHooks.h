#pragma once
// What the simple, bark and drag gumps call in parts of the program that plug themselves in
// later: the mouse manager's capture and pointer, the journal. Each hook is named after the
// function it stands for; the defaults do nothing and answer no.
#include <cstdint>

class CGump;

struct SimpleGumpHooks {
    // Makes the gump the mouse manager's capture gump (ControlHooks lets it go).
    void (*setMouseCapture)(CGump* gump) = [](CGump*) {};
    // CMouse::GetPosition.
    void (*pointerPosition)(int32_t& x, int32_t& y) = [](int32_t& x, int32_t& y) { x = y = 0; };
    // The bark's journal line: the journal's next-line kind before the call (1 plain, 2 the
    // speaker's name, 3 "You see: "), then CJournal::AddBarkLine(text, hue).
    uint8_t (*addBarkJournalLine)(const char* text, uint16_t hue) =
        [](const char*, uint16_t) -> uint8_t { return 1; };
};

extern SimpleGumpHooks g_SimpleGumpHooks;
