/*
 * Defines the shared list ends, null until objects link themselves in.
 */
#include "world/ObjectLists.h"

ObjectLists g_ObjectLists;
