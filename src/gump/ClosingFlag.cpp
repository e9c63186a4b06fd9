/*
 * Defines the program-wide closing flag, which starts out false.
 */
#include "gump/ClosingFlag.h"

bool g_Closing = false;
