/*
 * Defines the single hook table, whose members do nothing until replaced.
 */
#include "world/PictureHooks.h"

PictureHooks g_PictureHooks;
