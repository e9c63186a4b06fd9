#include "gump/SimpleGumpHooks.h"

SimpleGumpHooks g_SimpleGumpHooks;
