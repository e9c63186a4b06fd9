#include "ingame/TextInputHooks.h"

TextInputHooks g_TextInputHooks;
