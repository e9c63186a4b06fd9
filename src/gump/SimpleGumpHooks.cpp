/*
 * Holds the shared hook table and its defaults; a negative sound id is dropped before the cast to
 * unsigned.
 */
#include "gump/SimpleGumpHooks.h"

#include "shell/CMouse.h"
#include "shell/CSoundSystem.h"

SimpleGumpHooks g_SimpleGumpHooks;

void MousePointerPosition(int32_t& x, int32_t& y) {
    x = y = 0;
    if (g_Mouse.Exists()) g_Mouse->GetPosition(x, y);
}

void PlaySoundEffect(int32_t id) {
    if (id >= 0) PlaySoundIfEnabled(static_cast<uint32_t>(id), 0, 0);
}
