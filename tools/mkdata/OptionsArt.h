#pragma once
// The art of the options window (its tabs, check boxes, buttons, lists, volume bars and the
// macro editor's fields) and of the fighting-style window.
#include <string>

#include "GumpArt.h"

namespace mkdata {

void OptionsGumps(Art& art);

// The key names of the keyboard by scan code (keynames.txt), the demo's macros (macros.txt:
// F1 says "Hello", Alt+R opens the overview) and the first character's desktop (desktop.vn1).
void WriteMacroFiles(const std::string& folder);
inline constexpr const char* kDemoMacros =
    "F1 0 0 0\r\nSay Hello\r\n########\r\nR 0 1 0\r\nOpen Overview\r\n########\r\n";

}  // namespace mkdata
