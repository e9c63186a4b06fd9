/*
 * Defines the one shared hook table, filled by its member initialisers.
 */
#include "shell/MouseHooks.h"

MouseHooks g_MouseHooks;
