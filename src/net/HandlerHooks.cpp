/*
 * Defines the single hook table, which starts with the do-nothing defaults.
 */
#include "net/HandlerHooks.h"

HandlerHooks g_HandlerHooks;
