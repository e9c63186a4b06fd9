/*
 * Picks the mouse cursor by kind: 1 to 8 and 31 to 38 give cursor 0, other kinds 17; without a
 * mouse object nothing happens.
 */
#include "shell/CApp.h"
#include "shell/CMouse.h"

void CApp::SetCursorForKind(int kind) {
    constexpr int kPlainCursor = 0;
    constexpr int kTargetCursor = 17;
    const bool plain = (kind >= 1 && kind <= 8) || (kind >= 31 && kind <= 38);
    if (g_Mouse.Exists()) g_Mouse->SetCursor(plain ? kPlainCursor : kTargetCursor);
}
