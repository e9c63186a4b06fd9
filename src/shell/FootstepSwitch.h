#pragma once
// The footstep switch: whether walking mobiles make their step sounds (on at start). A window
// command toggles it; the mobile animation reads it before it plays a step.

extern bool g_FootstepSoundOn;

void ToggleFootstepSound();
