/*
 * Defines the shared hook table, whose weather callback does nothing until another is assigned.
 */
#include "world/WalkerHooks.h"

WalkerHooks g_WalkerHooks;
