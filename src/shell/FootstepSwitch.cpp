/*
 * Holds the footstep flag and flips it; two toggles restore the earlier state.
 */
#include "shell/FootstepSwitch.h"

bool g_FootstepSoundOn = true;

void ToggleFootstepSound() {
    g_FootstepSoundOn = !g_FootstepSoundOn;
}
