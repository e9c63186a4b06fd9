#include "shell/CApp.h"
#include "shell/MouseHooks.h"

void CApp::SetCursorForKind(int kind) {
    constexpr int kPlainCursor = 0;
    constexpr int kTargetCursor = 17;
    const bool plain = (kind >= 1 && kind <= 8) || (kind >= 31 && kind <= 38);
    g_MouseHooks.setCursor(plain ? kPlainCursor : kTargetCursor);
}
