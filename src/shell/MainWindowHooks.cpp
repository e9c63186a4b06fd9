/*
 * Defines the shared hook table, which starts with the header's default answer of no.
 */
#include "shell/MainWindowHooks.h"

MainWindowHooks g_MainWindowHooks;
