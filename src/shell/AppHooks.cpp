#include "shell/AppHooks.h"

AppWorldHooks g_AppWorldHooks = {
    .followPathStep = [] {},
    .weatherUpdate = [] {},
    .createMultiPreview = [] {},
};

AppChatHooks g_AppChatHooks = {
    .loadMacros = [](CApp&) {},
    .deleteMacroList = [](MacroRecord*) {},
};
