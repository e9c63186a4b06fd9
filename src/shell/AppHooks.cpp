#include "shell/AppHooks.h"

AppChatHooks g_AppChatHooks = {
    .loadMacros = [](CApp&) {},
    .deleteMacroList = [](MacroRecord*) {},
};
