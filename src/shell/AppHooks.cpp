/*
 * Gives the hook a callable default, so it can be called without a null check.
 */
#include "shell/AppHooks.h"

AppWorldHooks g_AppWorldHooks = {
    .weatherUpdate = [] {},
};
