#pragma once
// The command of a used scroll: sent at once, or after the player picks a place or a mobile
// with the target cursor.
#include <cstdint>

class CRenderObj;

enum ScrollTargetType : int32_t {
    kScrollAtOnce = 0,
    kScrollPlace = 1,
    kScrollMobile = 2,
};

// Keeps the word, the type and the scroll; type 0 sends at once, types 1 and 2 arm the target
// cursor with SendScrollCommand as its answer; other types do nothing more.
void BeginScrollCommand(const char* word, int32_t type, uint32_t scrollSerial);
// Sends the kept command for what was picked (null for nothing) and disarms the cursor.
void SendScrollCommand(CRenderObj* picked);
