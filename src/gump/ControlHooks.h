#pragma once
// What the controls call in parts of the program that plug themselves in later: the mouse
// manager's capture and the target cursor. Each hook is named after what it stands for; the
// defaults do nothing and answer no.
#include <cstdint>

struct ControlHooks {
    // Clears the mouse manager's capture gump (a control lets go of the mouse on release).
    void (*releaseMouseCapture)() = [] {};
    // The target cursor: whether it is armed, arming it for a mobile pick whose answer comes
    // back through CInputControlGump::OnTargetAnswer, and disarming it.
    bool (*isTargetArmed)() = [] { return false; };
    void (*armTarget)() = [] {};
    void (*disarmTarget)() = [] {};
};

extern ControlHooks g_ControlHooks;
