/*
 * Defines the one shared hook table, filled by its member initialisers.
 */
#include "shell/SoundHooks.h"

SoundHooks g_SoundHooks;
