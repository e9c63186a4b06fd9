#pragma once
// Running a macro: each of its actions in order. The window kinds of Open, Close, Minimize and
// Maximize are found and opened here.
#include <cstdint>

class CGump;

// The first top-level gump, front to back, that shows the window kind; null when none does.
CGump* FindGumpForMacro(int32_t kind);
// Opens the window of a kind, or asks the server for it.
void OpenGumpForMacro(int32_t kind);
