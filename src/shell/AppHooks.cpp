#include "shell/AppHooks.h"

AppWorldHooks g_AppWorldHooks = {
    .weatherUpdate = [] {},
    .createMultiPreview = [] {},
};

AppChatHooks g_AppChatHooks = {
    .loadMacros = [](CApp&) {},
    .deleteMacroList = [](MacroRecord*) {},
};
