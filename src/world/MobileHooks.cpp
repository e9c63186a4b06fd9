/*
 * Defines the single hook table, whose members start as do-nothing defaults.
 */
#include "world/MobileHooks.h"

MobileHooks g_MobileHooks;
