/*
 * Holds the one shared hook table, which starts with its defaults.
 */
#include "world/MapGumpHooks.h"

MapGumpHooks g_MapGumpHooks;
