/*
 * Holds the shared hook whose default reads the login flow's flag.
 */
#include "net/LoginHooks.h"

LoginHooks g_LoginHooks;
