/*
 * Defines the single hook table; lineOfSight starts as the map's own.
 */
#include "world/ObjectHooks.h"

ObjectHooks g_ObjectHooks;
