/*
 * Defines the shared hook table, whose filter leaves text unchanged until another function is
 * assigned.
 */
#include "world/TextHooks.h"

TextHooks g_TextHooks;
