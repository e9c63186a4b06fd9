/*
 * Defines the one shared hook table, which starts with the header's default function.
 */
#include "shell/DisplayHooks.h"

DisplayHooks g_DisplayHooks;
