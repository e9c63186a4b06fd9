#include "shell/AppHooks.h"

AppWorldHooks g_AppWorldHooks = {
    .weatherUpdate = [] {},
};

AppChatHooks g_AppChatHooks = {
    .loadMacros = [](CApp&) {},
    .deleteMacroList = [](MacroRecord*) {},
};
