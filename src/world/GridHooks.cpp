/*
 * Defines the one shared hook table, filled with the default functions.
 */
#include "world/GridHooks.h"

GridHooks g_GridHooks;
