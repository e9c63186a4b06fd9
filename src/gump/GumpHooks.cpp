/*
 * Defines the shared hook table, which starts with the header's defaults.
 */
#include "gump/GumpHooks.h"

GumpHooks g_GumpHooks;
