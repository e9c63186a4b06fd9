/*
 * Holds the shared hook set, which starts with TextGumpListView.
 */
#include "gump/ControlHooks.h"

ControlHooks g_ControlHooks;
