#include "world/WorldHooks.h"

WorldHooks g_WorldHooks;
