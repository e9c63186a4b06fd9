#include "net/LoginWorldHooks.h"

LoginWorldHooks g_LoginWorldHooks;
